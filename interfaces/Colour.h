// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace quintavo {

// The game's palette, by the names its screens were drawn with: what a
// flow's view says a caption or a row is painted in, and what the screens
// paint their fixed texts in.
enum class Colour { Red, Yellow, Lime, Black, Aqua, White };

// 0xRRGGBB of a colour.
constexpr std::uint32_t Rgb(Colour c) {
    switch (c) {
        case Colour::Red: return 0xFF0000;
        case Colour::Yellow: return 0xFFFF00;
        case Colour::Lime: return 0x00FF00;
        case Colour::Black: return 0x000000;
        case Colour::Aqua: return 0x00FFFF;
        case Colour::White: return 0xFFFFFF;
    }
    return 0;
}

}  // namespace quintavo
