// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's advisor: nothing at start, the engine prepared off the GUI
// thread at the first question, the answer delivered on the GUI thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "odds/Odds.h"
#include "odds/Risk.h"
#include "platform/OddsAdvisor.h"

namespace quintavo {
namespace {

using Keep = std::array<bool, kSlots>;

// Threads of this process now.
int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST(OddsAdvisor, FirstAnswerComesOnTheGuiThreadLaterOnesAtOnce) {
    OddsAdvisor advisor;
    EXPECT_FALSE(advisor.Ready());
    const HoldQuestion question{{1, 50, kJolly, 6, 48}, 7, 3, 250};
    std::optional<Keep> first;
    std::optional<Keep> superseded;
    advisor.Advise(question, [&](const Keep&) { superseded = Keep{}; });
    advisor.Advise(question, [&](const Keep& keep) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        first = keep;
    });
    EXPECT_FALSE(first);  // preparing
    // A worker thread is waited for here, not a timer of the game.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.has_value(); }, 120'000));
    EXPECT_FALSE(superseded);  // only the latest question waiting is answered
    EXPECT_TRUE(advisor.Ready());

    const unsigned best = odds::Analyzer(odds::GameDeck(), odds::GamePays(), 7)
                              .BestHold(question.cards, odds::Stake{question.bet, question.jackpot});
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ((*first)[slot], ((best >> slot) & 1u) != 0) << slot;

    std::optional<Keep> second;
    advisor.Advise(question, [&](const Keep& keep) { second = keep; });
    ASSERT_TRUE(second);  // no event loop needed
    EXPECT_EQ(*second, *first);
}

// The warm-up prepares in the background; a question meanwhile waits for
// that same preparation, and both hear of its end on the GUI thread.
TEST(OddsAdvisor, PreparesForTheCoachAndAnswersTheHintFromTheSameEngine) {
    OddsAdvisor advisor;
    const HoldQuestion hand{{1, 50, kJolly, 6, 48}, 7, 3, 250};
    EXPECT_FALSE(advisor.Ready(7));
    EXPECT_FALSE(advisor.Figures(hand));
    int ready = 0;
    advisor.Prepare(7, true, [&] {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++ready;
    });
    std::optional<Keep> answer;
    advisor.Advise(hand, [&](const Keep& keep) { answer = keep; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 120'000));
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(advisor.Ready(7));
    // The figures are those of the engine of 7, for the hand's bet and pool.
    const std::optional<HandFigures> figures = advisor.Figures(hand);
    ASSERT_TRUE(figures);
    const odds::HandOdds o =
        odds::Analyzer(odds::GameDeck(), odds::GamePays(), 7).Analyze(hand.cards, odds::Stake{hand.bet, hand.jackpot});
    const std::vector<unsigned> ranked = o.Ranked();
    for (int i = 0; i < kHoldCount; ++i) {
        const HoldFigures& f = figures->ranked[i];
        const odds::HoldOdds& hold = o.holds[ranked[i]];
        EXPECT_EQ(f.mask, ranked[i]) << i;
        EXPECT_EQ(f.expected, hold.Expected()) << i;
        EXPECT_EQ(f.asGoodAsBest, odds::CompareExpected(hold, o.holds[o.best]) == 0) << i;
        for (int l = 0; l < kLineCount; ++l) EXPECT_EQ(f.lineChance[l], hold.Probability(LineAt(l))) << i;
    }
    EXPECT_EQ(figures->Best().mask, o.best);
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_EQ((*answer)[slot], ((o.best >> slot) & 1u) != 0) << slot;
    EXPECT_FALSE(advisor.Ready(6));
    EXPECT_FALSE(advisor.Figures(HoldQuestion{hand.cards, 6, 3, 250}));
    advisor.Prepare(7, true, [&] { ++ready; });  // ready already: nothing to do, nobody to tell
    QCoreApplication::processEvents();
    EXPECT_EQ(ready, 1);
}

// The risk comes on the GUI thread with the figures of odds/Risk.h for the
// same question; of two asked while the worker is busy, the later is answered.
TEST(OddsAdvisor, AnswersTheRiskWithTheEnginesFiguresOnTheGuiThread) {
    OddsAdvisor advisor;
    std::optional<RiskAnswer> ignored;
    advisor.AskRisk({7, 10, 2, 0}, [&](const RiskAnswer& a) { ignored = a; });
    EXPECT_FALSE(ignored) << "not asked of an engine that is not prepared";
    bool ready = false;
    advisor.Prepare(7, false, [&] { ready = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ready; }, 120'000));

    std::vector<RiskAnswer> answers;
    const auto keep = [&](const RiskAnswer& a) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        answers.push_back(a);
    };
    advisor.AskRisk({7, 10, 2, 0}, keep);
    advisor.AskRisk({7, 10, 3, 0}, keep);  // waits
    advisor.AskRisk({7, 12, 3, 0}, keep);  // takes the waiting one's place
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 300'000));
    EXPECT_EQ(answers[0].ask, (RiskAsk{7, 10, 2, 0}));
    EXPECT_EQ(answers[1].ask, (RiskAsk{7, 12, 3, 0}));

    const odds::PayoutTables tables(std::make_shared<const odds::Analyzer>(odds::GameDeck(), odds::GamePays(), 7));
    const std::vector<odds::HandPayouts> payouts = *tables.ForBets(odds::kRiskBets, Points{0});
    for (const RiskAnswer& a : answers) {
        odds::RiskQuestion q;
        q.credit = a.ask.credit;
        q.bet = a.ask.bet;
        const odds::RiskTable t = *odds::RiskOfBets(payouts, q);
        EXPECT_EQ(a.hands, q.hands);
        EXPECT_EQ(a.safest, t.safest);
        ASSERT_EQ(a.bets.size(), t.bets.size());
        for (std::size_t i = 0; i < t.bets.size(); ++i) {
            EXPECT_EQ(a.bets[i].bet, t.bets[i].bet);
            EXPECT_EQ(a.bets[i].endWithin, t.bets[i].endWithin.Figure()) << i;
            EXPECT_EQ(a.bets[i].endBeforeDouble, t.bets[i].endBeforeDouble.Figure()) << i;
        }
    }
}

// Gone while preparing, for a hint or in the background: the preparation
// is stopped and waited for, and what it brings is dropped.
TEST(OddsAdvisor, GoesAwayCleanlyWhilePreparing) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "hint");
        bool answered = false, ready = false;
        const int threadsBefore = ThreadCount();
        {
            OddsAdvisor advisor;
            if (background)
                advisor.Prepare(6, true, [&] { ready = true; });
            else
                advisor.Advise(HoldQuestion{{1, 2, 3, 4, 5}, 2, 1, 0}, [&](const Keep&) { answered = true; });
        }
        EXPECT_LE(ThreadCount(), threadsBefore) << "a worker outlives its advisor";
        // Another preparation from nothing, to its end: the first has had as
        // long to finish and to find its advisor gone.
        OddsAdvisor next;
        bool nextReady = false;
        next.Prepare(6, false, [&] { nextReady = true; });
        QTRY_VERIFY_WITH_TIMEOUT(nextReady, 60'000);
        QCoreApplication::processEvents();
        EXPECT_FALSE(answered);
        EXPECT_FALSE(ready);
    }
}

// A preparation of any length, standing for the engine's: it ends when asked
// to stop, or after a minute.
struct EndlessPreparation {
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};  // by the stop, not by the minute

    OddsAdvisor::Preparation Run(std::shared_ptr<EndlessPreparation> self) {
        return [self](int, std::stop_token stop) -> std::shared_ptr<const odds::Analyzer> {
            self->started = true;
            std::mutex mutex;
            std::condition_variable_any wake;
            std::unique_lock lock(mutex);
            wake.wait_for(lock, stop, std::chrono::minutes(1), [] { return false; });
            self->stopped = stop.stop_requested();
            return nullptr;
        };
    }
};

// Destroyed while it prepares, for a hint or in the background, the advisor
// stops the preparation and is gone once its thread is: the game's end waits
// for no preparation, and no thread runs on past it.
TEST(OddsAdvisor, DestroyedWhilePreparingStopsItsWorkerAndLeavesNoThread) {
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "hint");
        const auto preparation = std::make_shared<EndlessPreparation>();
        bool told = false;
        const int threadsBefore = ThreadCount();
        {
            OddsAdvisor advisor(preparation->Run(preparation));
            if (background)
                advisor.Prepare(4, true, [&] { told = true; });
            else
                advisor.Advise(HoldQuestion{{1, 2, 3, 4, 5}, 4, 1, 0}, [&](const Keep&) { told = true; });
            // The worker thread is waited for here, not a timer of the game.
            ASSERT_TRUE(QTest::qWaitFor([&] { return preparation->started.load(); }, 60'000));
            EXPECT_GT(ThreadCount(), threadsBefore);
        }
        EXPECT_TRUE(preparation->stopped) << "the advisor went without stopping its worker";
        EXPECT_EQ(preparation.use_count(), 1) << "the worker still holds its preparation";
        EXPECT_LE(ThreadCount(), threadsBefore);
        QCoreApplication::processEvents();
        EXPECT_FALSE(told);
    }
}

}  // namespace
}  // namespace quintavo
