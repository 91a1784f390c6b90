// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/Cards.h"
#include "rules/TableState.h"
#include "tests/support/CardCodes.h"

namespace quintavo::testing {

// "AC DQ W TF TP" -> the five card numbers in slot order.
inline std::array<int, kSlots> HandOf(const std::string& codes) {
    std::array<int, kSlots> cards{};
    std::istringstream in(codes);
    std::string code;
    for (int& card : cards) {
        in >> code;
        card = CardOfCode(code);
    }
    return cards;
}

}  // namespace quintavo::testing
