// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "TestWav.h"
#include "platform/QtErrorBox.h"

namespace quintavo {
namespace {

using testing::WaitFor;

int BoxesOnScreen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) && w->isVisible()) ++n;
    return n;
}

// A box raised inside a step of the game waits for that step to end, comes
// over the window in front once it is on screen, one box at a time, and the
// game's timers go on meanwhile.
TEST(QtErrorBox, ABoxRaisedInAHandlerComesAfterItOverTheWindowInFront) {
    QtErrorBox errors;
    QWidget chooser, table;
    chooser.show();
    const Connection front = errors.CurrentWindow.Connect([&](QWidget*& w) { w = &table; });

    bool handlerEnded = false;
    int boxesDuringHandler = -1;
    QTimer::singleShot(0, [&] {
        table.show();  // the table's first showing raises the music's message
        errors.ShowError("Quintavo", "The sound file Sounds/07.wav cannot be opened.");
        errors.ShowError("Quintavo", "The picture could not be saved.");
        boxesDuringHandler = BoxesOnScreen();
        handlerEnded = true;
    });
    ASSERT_TRUE(WaitFor([&] { return errors.Showing() != nullptr; }));
    EXPECT_TRUE(handlerEnded);
    EXPECT_EQ(boxesDuringHandler, 0);

    QMessageBox* box = errors.Showing();
    EXPECT_EQ(box->parentWidget(), &table);
    EXPECT_TRUE(table.windowHandle()->isExposed()) << "the box comes once the table is on screen";
    EXPECT_EQ(box->windowTitle(), "Quintavo");
    EXPECT_EQ(box->text(), "The sound file Sounds/07.wav cannot be opened.");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(BoxesOnScreen(), 1) << "one at a time";

    // The game's timers tick while the box is up: no nested loop holds them.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    ASSERT_TRUE(WaitFor([&] { return ticks >= 3; }));
    EXPECT_EQ(errors.Showing(), box);

    box->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(WaitFor([&] { return errors.Showing() && errors.Showing() != box; }));
    EXPECT_EQ(errors.Showing()->text(), "The picture could not be saved.");
    errors.Showing()->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(WaitFor([&] { return !errors.Showing() && BoxesOnScreen() == 0; }));
    EXPECT_EQ(errors.Pending(), 0);
}

TEST(QtErrorBox, WithoutAWindowInFrontTheActiveOrAnyVisibleWindowTakesTheBox) {
    QtErrorBox errors;
    QWidget only;
    only.show();
    errors.ShowError("Quintavo", "message");
    ASSERT_TRUE(WaitFor([&] { return errors.Showing() != nullptr; }));
    EXPECT_EQ(errors.Showing()->parentWidget(), &only);
    errors.Showing()->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(WaitFor([&] { return !errors.Showing(); }));
}

}  // namespace
}  // namespace quintavo
