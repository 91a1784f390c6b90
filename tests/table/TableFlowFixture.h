// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class TableFlowTest : public ::testing::Test {
protected:
    ManualClock clock;
    RecordingSound sound;
    ScriptedRandom random;
    FakeErrorBox errors;
    FakePanelSaver saver;
    TableFlow flow{clock, sound, random, errors, saver};
    TableState& s = flow.State();

    void Show(int magicNumber = 9) {
        s.ChosenMagicNumber = magicNumber;
        flow.FormShow();
    }
    // The cards the next deal or draw takes, in slot order.
    void Script(const Codes& codes) {
        for (auto code : codes) random.Script({CardOfCode(code)});
    }
    void Deal(const Codes& codes) {
        Script(codes);
        flow.DealHand();
    }
    void Draw(const Codes& codes) {
        Script(codes);
        flow.DrawCards();
    }
    void After(int ms) { clock.Advance(Millis(ms)); }
    void Hold(std::initializer_list<int> slots) {
        for (int slot : slots) flow.ToggleSlot(slot);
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
    Events Since(std::size_t from) const { return Events(sound.events.begin() + from, sound.events.end()); }
    Events MediaSince(std::size_t from) const {
        Events out;
        for (const auto& e : Since(from))
            if (e.rfind("effect ", 0) != 0 && e != "stop effect") out.push_back(e);
        return out;
    }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (const auto& slot : flow.View().Slots) out.push_back(slot.Picture());
        return out;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& slot : flow.View().Slots) out.push_back(slot.Caption());
        return out;
    }
    Points Payout(Line line) const { return flow.View().Paytable[Index(line)].Payout; }
};

}  // namespace quintavo::testing
