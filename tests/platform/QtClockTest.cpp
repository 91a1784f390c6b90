#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/platform/QtClock.h"

namespace quintavo {
namespace {

// Only zero-interval timers here: they tick at the next pass of the event loop,
// so nothing waits for real time.

TEST(QtClock, TicksRepeatedlyWhileRunningAndNotAfterStop) {
    auto clock = MakeQtClock();
    int ticks = 0;
    auto timer = clock->CreateTimer(Millis(0), [&] { ++ticks; });
    EXPECT_FALSE(timer->Running());
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);

    timer->Start();
    EXPECT_TRUE(timer->Running());
    for (int i = 0; i < 100 && ticks < 2; ++i) QCoreApplication::processEvents();
    EXPECT_GE(ticks, 2);  // repeating, not single-shot

    timer->Stop();
    EXPECT_FALSE(timer->Running());
    const int stoppedAt = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(QtClock, AHandlerMayStopOrDestroyItsOwnTimer) {
    auto clock = MakeQtClock();
    int stops = 0, destroys = 0;
    std::unique_ptr<Timer> stopping, destroying;
    stopping = clock->CreateTimer(Millis(0), [&] { ++stops; stopping->Stop(); });
    destroying = clock->CreateTimer(Millis(0), [&] { ++destroys; destroying.reset(); });
    stopping->Start();
    destroying->Start();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(stopping->Running());
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(destroying, nullptr);
}

}  // namespace
}  // namespace quintavo
