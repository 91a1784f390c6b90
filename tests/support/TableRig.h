// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "doubleup/DoubleUpFlow.h"
#include "interfaces/Signal.h"
#include "rules/Bet.h"
#include "rules/Cards.h"
#include "table/TableFlow.h"
#include "tests/support/CardCodes.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/FakePanelSaver.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::testing {

using Codes = std::vector<std::string_view>;  // the codes live in string literals
using Events = std::vector<std::string>;

// The table's and the double-up's flows over the platform's fakes, in virtual
// time: what the tests of the flows, the forms and the coach play on. Nothing
// is wired between the two flows until OpenDoubleUpOnDouble.
class TableRig {
public:
    TableRig() = default;
    // Deals from this seed once the script runs out.
    explicit TableRig(std::uint64_t seed) : random(seed) {}

    ManualClock clock;
    RecordingSound sound;
    ScriptedRandom random;
    FakeErrorBox errors;
    FakePanelSaver saver;
    TableFlow table{clock, sound, random, errors, saver};
    DoubleUpFlow doubleUp{clock, sound, random, table};

    // As the program: the double button opens the double-up, by its flow or
    // by what `open` does instead (show its screen).
    void OpenDoubleUpOnDouble(std::function<void()> open = {}) {
        if (!open) open = [this] { doubleUp.FormShow(); };
        opening_ = table.OpenDoubleUp.Connect(std::move(open));
    }

    void Show(int magicNumber = 9) {
        table.State().ChosenMagicNumber = magicNumber;
        table.FormShow();
    }
    void After(int ms) { clock.Advance(Millis(ms)); }

    // ---- the hand

    // The cards the next deal or draw takes ("KC": king of hearts), in slot order.
    void Script(const Codes& codes) {
        for (auto code : codes) random.Script({CardOfCode(code)});
    }
    void Deal(const Codes& codes) {
        Script(codes);
        table.DealHand();
    }
    void Draw(const Codes& codes) {
        Script(codes);
        table.DrawCards();
    }
    void Hold(std::initializer_list<int> held) {
        for (int slot : held) table.ToggleSlot(slot);
    }
    // Deal, let the dealt hand be checked (and any jackpot paid), hold every
    // card and draw; returns with the end of the hand just run.
    void PlayHeldHand(const Codes& hand) {
        Deal(hand);
        After(610);
        clock.RunUntilIdle();
        Hold({0, 1, 2, 3, 4});
        Draw({"TC", "TQ", "TF", "TP", "IP"});  // taken and put aside
        After(620);
    }

    // ---- what the table shows and plays

    Events Since(std::size_t from) const { return Events(sound.events.begin() + from, sound.events.end()); }
    Events MediaSince(std::size_t from) const {
        Events out;
        for (const auto& e : Since(from))
            if (e.rfind("effect ", 0) != 0 && e != "stop effect") out.push_back(e);
        return out;
    }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (const auto& slot : table.View().Slots) out.push_back(slot.Picture());
        return out;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& slot : table.View().Slots) out.push_back(slot.Caption());
        return out;
    }
    Points Payout(Line line) const { return table.View().Paytable[Index(line)].Payout; }

    // ---- the double-up

    // The table as a finished hand leaves it with a lit line: take and double offered.
    void WinOnTable(Line line, Points bet, Points credit, std::optional<Points> payout = std::nullopt) {
        TableState& s = table.State();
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
        ASSERT_TRUE(doubleUp.IsOpen());
    }
    // Runs the timers out: a count-up, a pay-out, a stake's collection.
    void RunOut() { clock.RunUntilIdle(); }

private:
    Connection opening_;
};

}  // namespace quintavo::testing
