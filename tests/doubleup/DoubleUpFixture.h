// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/FakePanelSaver.h"
#include "doubleup/DoubleUpFlow.h"
#include "rules/Bet.h"
#include "table/TableFlow.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::testing {

// Double-up card numbers by what they do (hearts unless noted).
namespace card {
inline constexpr int Two = 2, Three = 3, Four = 4, Five = 5, Six = 6;       // LOW
inline constexpr int Seven = 7, SevenClubs = 33;                             // NEUTRAL
inline constexpr int Nine = 9, Ten = 10, Queen = 12, King = 13, AceSpades = 40;
inline constexpr int Jolly = 53, BadJolly = 54;
}  // namespace card

// A real table and the double-up over it, in virtual time.
class DoubleUpTest : public ::testing::Test {
protected:
    ManualClock clock;
    RecordingSound sound;
    ScriptedRandom random;
    FakeErrorBox errors;
    FakePanelSaver saver;
    TableFlow table{clock, sound, random, errors, saver};
    DoubleUpFlow flow{clock, sound, random, table};

    int closes = 0;
    int broughtToFront = 0;
    int tableChanges = 0;
    std::vector<std::string> closingOrder;  // hooks seen at the closing, in order

    void SetUp() override {
        table.OpenDoubleUp = [this] { flow.FormShow(); };
        table.Changed = [this] { ++tableChanges; };
        flow.Close = [this] {
            ++closes;
            closingOrder.push_back("close");
        };
        flow.BringTableToFront = [this] {
            ++broughtToFront;
            closingOrder.push_back("front");
        };
        table.FormShow();
    }

    TableState& T() { return table.State(); }
    const DoubleUpView& V() const { return flow.View(); }

    // The table as a finished hand leaves it with a lit line: take and double offered.
    void WinOnTable(Line line, Points bet, Points credit, std::optional<Points> payout = std::nullopt) {
        TableState& s = T();
        s.Credit = credit;
        s.Bet() = bet;
        RaiseBet(s);
        LowerBet(s);
        if (payout) s.PayoutOf(line) = *payout;
        s.LitLine = line;
        s.TakeEnabled = true;
        s.DoubleEnabled = true;
        s.DealEnabled = false;
        s.BetEnabled = false;
        s.DrawShown = false;
        s.DrawEnabled = false;
        s.CardsEnabled = false;
        s.SlotCaption.fill(SlotWord::Change);
    }

    // The double button on the table, with the five double-up cards fixed.
    void Double(std::initializer_list<int> cards) {
        random.Script(cards);
        sound.Clear();
        table.StartDoubleUp();
        ASSERT_TRUE(flow.IsOpen());
    }

    void Wait(int ms) { clock.Advance(Millis(ms)); }
    // Runs a stake out to the end of its collection.
    void RunOut() { clock.RunUntilIdle(); }
};

}  // namespace quintavo::testing
