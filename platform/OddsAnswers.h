// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "interfaces/HoldAdvisor.h"
#include "interfaces/OddsEngine.h"

namespace quintavo {

namespace odds {
class Analyzer;
}

// A prepared engine's answers to the hint's and the coach's questions, in
// the interfaces' own types. Plain C++: the tests' fake engine answers with
// them too.
std::array<bool, kSlots> BestHoldOf(const odds::Analyzer& engine, const HoldQuestion& hand);
HandFigures FiguresOf(const odds::Analyzer& engine, const HoldQuestion& hand);

}  // namespace quintavo
