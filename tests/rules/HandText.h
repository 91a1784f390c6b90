#pragma once
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/Cards.h"
#include "rules/TableState.h"

namespace quintavo::testing {

// Card number of a code such as "DQ" or "W", by search over the deck.
inline int CardOfCode(std::string_view code) {
    for (int n = 1; n <= kDeckSize; ++n) {
        if (CardCode(n) == code) return n;
    }
    throw std::invalid_argument("no card has the code " + std::string(code));
}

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
