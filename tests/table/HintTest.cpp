// SPDX-License-Identifier: GPL-3.0-or-later
// Key H: the advisor's best hold, set through the same operation as a click
// on a card, and only where such a click would be taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "odds/Odds.h"
#include "tests/rules/HandText.h"
#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {
namespace {

using Keep = std::array<bool, kSlots>;

Keep KeepOf(unsigned mask) {
    Keep keep{};
    for (int slot = 0; slot < kSlots; ++slot) keep[slot] = (mask >> slot) & 1u;
    return keep;
}

// Answers at once, from the real engine.
class EngineAdvisor final : public HoldAdvisor {
public:
    void Advise(const HoldQuestion& q, Answer answer) override {
        ++asked;
        answer(KeepOf(Engine(q.magicNumber).BestHold(q.cards, odds::Stake{q.bet, q.jackpot})));
    }
    static const odds::Analyzer& Engine(int magic) {
        static std::map<int, std::unique_ptr<odds::Analyzer>> engines;
        auto& engine = engines[magic];
        if (!engine) engine = std::make_unique<odds::Analyzer>(odds::GameDeck(), odds::GamePays(), magic);
        return *engine;
    }
    int asked = 0;
};

// Keeps the questions; the test answers when it likes, as a preparing engine would.
class LateAdvisor final : public HoldAdvisor {
public:
    void Advise(const HoldQuestion& q, Answer answer) override {
        questions.push_back(q);
        answers.push_back(std::move(answer));
    }
    std::vector<HoldQuestion> questions;
    std::vector<Answer> answers;
};

class HintTest : public TableFlowTest {
protected:
    std::vector<bool> Held() const { return std::vector<bool>(s.SlotHeld.begin(), s.SlotHeld.end()); }
    std::vector<std::string> CaptionsOf(const Keep& keep) const {
        std::vector<std::string> out;
        for (const bool k : keep) out.push_back(k ? "HOLD" : "CHANGE");
        return out;
    }
    LateAdvisor late;
};

TEST_F(HintTest, AfterTheDealTheBestHoldIsMarkedAsIfClicked) {
    EngineAdvisor engine;
    flow.SetAdvisor(&engine);
    Show(7);
    s.Jackpot = 200;
    Deal({"AC", "JP", "W", "LC", "NP"});
    After(610);
    Hold({3, 4});  // the player's own choice first
    const Keep best = KeepOf(EngineAdvisor::Engine(7).BestHold(s.SlotCard, odds::Stake{1, s.Jackpot}));
    ASSERT_NE(Keep({false, false, false, true, true}), best);

    sound.Clear();
    flow.ShowHint();
    EXPECT_EQ(Captions(), CaptionsOf(best));
    EXPECT_EQ(Held(), std::vector<bool>(best.begin(), best.end()));
    // One ChangeSound for each slot that had to change, as clicks would play.
    int changed = 0;
    for (int slot = 0; slot < kSlots; ++slot) changed += best[slot] != (slot >= 3);
    EXPECT_EQ(sound.Effects(), Events(changed, "ChangeSound"));

    sound.Clear();
    flow.ShowHint();  // already marked: nothing to click
    EXPECT_TRUE(sound.events.empty());
    EXPECT_EQ(Captions(), CaptionsOf(best));
    EXPECT_EQ(engine.asked, 2);

    // The draw keeps what the hint marked.
    const auto dealt = s.SlotCard;
    Draw({"BC", "BQ", "BF", "BP", "EC"});
    for (int slot = 0; slot < kSlots; ++slot) {
        if (best[slot]) {
            EXPECT_EQ(s.SlotCard[slot], dealt[slot]) << slot;
        }
    }
}

TEST_F(HintTest, IgnoredBeforeTheDealAfterTheDrawAndAfterGameOver) {
    flow.SetAdvisor(&late);
    Show();
    flow.ShowHint();
    EXPECT_TRUE(late.questions.empty());
    EXPECT_EQ(Captions(), std::vector<std::string>(5, "DRAW"));

    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    After(610);
    Draw({"AC", "AQ", "AF", "AP", "KC"});
    flow.ShowHint();  // while the drawn cards are revealed
    After(620);
    flow.ShowHint();  // and once the hand is over
    EXPECT_TRUE(late.questions.empty());
    EXPECT_EQ(Captions(), std::vector<std::string>(5, "CHANGE"));

    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    After(610);
    flow.GameOver();
    flow.ShowHint();
    EXPECT_TRUE(late.questions.empty());
    EXPECT_THAT(s.SlotHeld, ::testing::Each(false));
}

TEST_F(HintTest, IgnoredUnderTheJackpotBanner) {
    flow.SetAdvisor(&late);
    Show(9);
    s.Jackpot = 3;
    Deal({"KC", "KQ", "KF", "KP", "BC"});
    After(611);
    ASSERT_TRUE(flow.View().JackpotBannerShown);
    flow.ShowHint();
    EXPECT_TRUE(late.questions.empty());
    clock.RunUntilIdle();  // the pay-out is over: the cards are the player's again
    ASSERT_FALSE(flow.View().JackpotBannerShown);
    flow.ShowHint();
    ASSERT_EQ(late.questions.size(), 1u);
    EXPECT_EQ(late.questions[0].jackpot, 0);  // paid out at the check
}

TEST_F(HintTest, ALateAnswerAppliesOnlyToItsHandBeforeTheDraw) {
    flow.SetAdvisor(&late);
    Show(4);
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    flow.ShowHint();  // asked while the cards are still being turned
    After(300);
    late.answers[0](KeepOf(0b00011));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"HOLD", "HOLD", "CHANGE", "CHANGE", "CHANGE"}));

    flow.ShowHint();
    After(310);
    Draw({"AC", "AQ", "HC", "LP", "NQ"});
    const auto captions = Captions();
    late.answers[1](KeepOf(0b11100));  // comes after the draw: too late
    EXPECT_EQ(Captions(), captions);
    EXPECT_EQ(s.SlotHeld, (std::array<bool, kSlots>{true, true, false, false, false}));
    After(620);
    ASSERT_TRUE(flow.View().DealEnabled);  // a pair of tens: no win

    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    flow.ShowHint();
    After(610);
    Draw({"BQ", "EF", "HC", "LP", "NQ"});
    After(620);
    Deal({"TC", "TQ", "BC", "EQ", "HP"});  // a new hand: the answer for the last one must not land here
    late.answers[2](KeepOf(0b11111));
    EXPECT_EQ(Captions(), std::vector<std::string>(5, "CHANGE"));
    EXPECT_THAT(s.SlotHeld, ::testing::Each(false));
}

TEST_F(HintTest, TheQuestionCarriesBetMagicNumberAndThePoolAtTheDraw) {
    flow.SetAdvisor(&late);
    Show(6);
    flow.StepBet();
    flow.StepBet();  // bet 3
    s.Jackpot = 40;
    Deal({"AC", "JP", "DC", "W", "NP"});
    flow.ShowHint();  // the jolly is not shown yet; its reveal will feed the pool
    After(610);
    flow.ShowHint();
    ASSERT_EQ(late.questions.size(), 2u);
    for (const HoldQuestion& q : late.questions) {
        EXPECT_EQ(q.cards, HandOf("AC JP DC W NP"));
        EXPECT_EQ(q.magicNumber, 6);
        EXPECT_EQ(q.bet, 3);
        EXPECT_EQ(q.jackpot, 140);
    }
}

}  // namespace
}  // namespace quintavo::testing
