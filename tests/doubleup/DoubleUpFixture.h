// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TableRig.h"

namespace quintavo::testing {

// Double-up card numbers by what they do (hearts unless noted).
namespace card {
inline constexpr int Two = 2, Three = 3, Four = 4, Five = 5, Six = 6;       // LOW
inline constexpr int Seven = 7, SevenClubs = 33;                             // NEUTRAL
inline constexpr int Nine = 9, Ten = 10, Queen = 12, King = 13, AceSpades = 40;
inline constexpr int Jolly = 53, BadJolly = 54;
}  // namespace card

// The double-up over a real table, opened by the double button, by the names
// its tests use; what the double-up asks of the screen and the program is counted.
class DoubleUpTest : public ::testing::Test, public TableRig {
protected:
    DoubleUpFlow& flow = doubleUp;

    int closes = 0;
    int broughtToFront = 0;
    int tableChanges = 0;
    std::vector<std::string> closingOrder;  // signals seen at the closing, in order
    Connection counted[3] = {
        table.Changed.Connect([this] { ++tableChanges; }),
        flow.Close.Connect([this] {
            ++closes;
            closingOrder.push_back("close");
        }),
        flow.BringTableToFront.Connect([this] {
            ++broughtToFront;
            closingOrder.push_back("front");
        }),
    };

    void SetUp() override {
        OpenDoubleUpOnDouble();
        table.FormShow();
    }

    TableState& T() { return table.State(); }
    const DoubleUpView& V() const { return flow.View(); }
    void Wait(int ms) { After(ms); }
};

}  // namespace quintavo::testing
