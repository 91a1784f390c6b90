// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/Cards.h"

namespace quintavo::testing {

// Card number of a code such as "DQ" (queen of diamonds) or "W" (the jolly).
inline int CardOfCode(std::string_view code) {
    for (int n = 1; n <= kDeckSize; ++n) {
        if (CardCode(n) == code) return n;
    }
    throw std::invalid_argument("no card has the code " + std::string(code));
}

}  // namespace quintavo::testing
