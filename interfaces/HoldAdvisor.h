// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>

#include "rules/TableState.h"

namespace quintavo {

// What the hint key asks: the dealt hand and what the draw is played for.
struct HoldQuestion {
    std::array<int, kSlots> cards{};  // card numbers in slot order
    int magicNumber = 0;
    Points bet = 1;
    Points jackpot = 0;  // the pool as it will stand at the draw
};

// Answers which slots to keep. The answer may come at once, inside Advise,
// or later on the same thread (the first answer may need preparation); it
// may never come if the advisor is destroyed first.
class HoldAdvisor {
public:
    using Answer = std::function<void(const std::array<bool, kSlots>& keep)>;
    virtual ~HoldAdvisor() = default;
    virtual void Advise(const HoldQuestion& question, Answer answer) = 0;
};

}  // namespace quintavo
