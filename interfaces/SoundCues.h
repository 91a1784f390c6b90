// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

#include "Sound.h"

namespace quintavo {

// Which of the sound board's two kinds of player a cue goes to; every row of kCues names one.
enum class Player { Effect, Media };

// One row of kCues; name is the Cue enumerator spelled exactly as written, which CueName hands
// back.
struct CueInfo {
    Cue cue;
    std::string_view name;  // "betSound"
    std::string_view file;  // as stored: "Settings\\win.dll"
    Player player;
    bool looped;            // effects only; the music loops by replay at its end
};

// One row per Cue enumerator, 22 for 22. Magicsound and MagicSound name the same file, one on a
// media player and one as an effect, and only CreditSound and tecno loop.
inline constexpr std::array<CueInfo, 22> kCues{{
    {Cue::betSound, "betSound", "Settings\\win.dll", Player::Effect, false},
    {Cue::ChangeSound, "ChangeSound", "Settings\\log.dll", Player::Effect, false},
    {Cue::DrawSound, "DrawSound", "Settings\\info.dat", Player::Effect, false},
    {Cue::CreditSound, "CreditSound", "Settings\\sexy.dll", Player::Effect, true},
    {Cue::doublesound, "doublesound", "Settings\\luck.dll", Player::Effect, false},
    {Cue::lostsound, "lostsound", "Settings\\out.db", Player::Effect, false},
    {Cue::rabbit, "rabbit", "Settings\\play.pcu", Player::Effect, false},
    {Cue::foto, "foto", "Settings\\phorm.int", Player::Effect, false},
    {Cue::play1, "play1", "Sounds\\07.wav", Player::Media, false},
    {Cue::play2, "play2", "Sounds\\02.wav", Player::Media, false},
    {Cue::play3, "play3", "Sounds\\01.wav", Player::Media, false},
    {Cue::play4, "play4", "Sounds\\03.wav", Player::Media, false},
    {Cue::play5, "play5", "Sounds\\04.wav", Player::Media, false},
    {Cue::play6, "play6", "Sounds\\05.wav", Player::Media, false},
    {Cue::Magicsound, "Magicsound", "Sounds\\06.wav", Player::Media, false},
    {Cue::Vinciradd, "Vinciradd", "Settings\\key.ulb", Player::Effect, false},
    {Cue::PerdiRadd, "PerdiRadd", "Settings\\lost.int", Player::Effect, false},
    {Cue::Tryagain, "Tryagain", "Settings\\max.pcx", Player::Effect, false},
    {Cue::MagicSound, "MagicSound", "Sounds\\06.wav", Player::Effect, false},
    {Cue::BJolly, "BJolly", "Settings\\intro.dll", Player::Effect, false},
    {Cue::half, "half", "Settings\\las.mdb", Player::Effect, false},
    {Cue::tecno, "tecno", "Settings\\card.dat", Player::Effect, true},
}};

// A linear search that does not rely on the rows following the enum's order; being constexpr, a
// cue's name or file can be fixed at compile time.
constexpr const CueInfo& InfoOf(Cue cue) {
    for (const auto& info : kCues)
        if (info.cue == cue) return info;
    // A cue left out of kCues would get betSound's row here rather than an error.
    return kCues[0];  // unreachable: every cue is in the table
}
// For example, CueName(Cue::play3) is "play3"; the file plays no part.
constexpr std::string_view CueName(Cue cue) { return InfoOf(cue).name; }

}  // namespace quintavo
