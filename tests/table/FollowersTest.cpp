// SPDX-License-Identifier: GPL-3.0-or-later
// Several followers of one table (the coach, a practice window, a record of
// mistakes): each hears the whole hand, any of them may hold the draw back,
// and one that goes leaves the others following.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {
namespace {

// Writes down every signal of the hand, and refuses the draw when told to.
class Follower {
public:
    explicit Follower(TableFlow& table) {
        const auto note = [this](const char* what) { return [this, what] { heard.push_back(what); }; };
        following_.push_back(table.TableShown.Connect(note("shown")));
        following_.push_back(table.Dealt.Connect(note("dealt")));
        following_.push_back(table.DealRevealed.Connect(note("revealed")));
        following_.push_back(table.HoldsChanged.Connect(note("holds")));
        following_.push_back(table.DrawAsked.Connect([this](Veto& veto) {
            heard.push_back("asked");
            if (refuse) veto.Refuse();
        }));
        following_.push_back(table.Drawing.Connect(note("drawing")));
        following_.push_back(table.HandFinished.Connect(note("finished")));
        following_.push_back(table.JackpotStarted.Connect(
            [this](Points pool) { heard.push_back("jackpot " + std::to_string(pool)); }));
        following_.push_back(table.HandSettled.Connect(note("settled")));
        following_.push_back(table.GameEnded.Connect(note("ended")));
    }

    Events heard;
    bool refuse = false;

private:
    std::vector<Connection> following_;
};

class FollowersTest : public TableFlowTest {
protected:
    Follower coach{flow};
    std::unique_ptr<Follower> practice = std::make_unique<Follower>(flow);
};

TEST_F(FollowersTest, EveryFollowerHearsTheWholeHand) {
    Show();
    s.Jackpot = 300;
    Deal({"KC", "KQ", "KF", "KP", "BC"});  // four kings: the check pays the jackpot
    After(610);
    clock.RunUntilIdle();
    Hold({0});
    Draw({"TC", "TQ", "BC", "EQ", "HP"});
    After(620);
    const Events hand{"shown", "dealt", "revealed", "jackpot 300", "holds", "asked", "drawing", "finished", "settled"};
    EXPECT_EQ(coach.heard, hand);
    EXPECT_EQ(practice->heard, hand);

    flow.GameOver();
    EXPECT_EQ(coach.heard.back(), "ended");
    EXPECT_EQ(practice->heard.back(), "ended");
}

// Any follower may hold the draw back; every one is asked all the same, and
// none hears a draw that did not happen.
TEST_F(FollowersTest, AnyFollowerHoldsTheDrawBack) {
    Show();
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    After(610);
    for (Follower* refusing : {&coach, practice.get()}) {
        SCOPED_TRACE(refusing == &coach ? "the first" : "the second");
        coach.heard.clear();
        practice->heard.clear();
        refusing->refuse = true;
        const TableState before = s;
        const auto sounds = sound.events.size();
        flow.DrawCards();
        EXPECT_EQ(coach.heard, Events{"asked"});
        EXPECT_EQ(practice->heard, Events{"asked"});
        EXPECT_EQ(s.SlotCard, before.SlotCard);
        EXPECT_TRUE(flow.View().DrawShown && flow.View().DrawEnabled);
        EXPECT_EQ(sound.events.size(), sounds) << "nothing of the draw sounds";
        refusing->refuse = false;
    }
    coach.heard.clear();
    practice->heard.clear();
    Draw({"JC", "DQ", "KF", "AP", "GC"});
    EXPECT_EQ(coach.heard, (Events{"asked", "drawing"}));
    EXPECT_EQ(practice->heard, (Events{"asked", "drawing"}));
    EXPECT_FALSE(flow.View().DrawShown);
}

TEST_F(FollowersTest, AFollowerThatGoesLeavesTheOthersFollowing) {
    Show();
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    practice->refuse = true;
    practice.reset();  // its window closed mid-hand
    After(610);
    Draw({"JC", "DQ", "KF", "AP", "GC"});  // nothing
    After(620);
    EXPECT_EQ(coach.heard, (Events{"shown", "dealt", "revealed", "asked", "drawing", "finished", "settled"}));
}

}  // namespace
}  // namespace quintavo::testing
