// SPDX-License-Identifier: GPL-3.0-or-later
#include "Magic.h"

#include "Evaluation.h"

namespace quintavo {

char MagicLetter(int chosenMagicNumber) {
    constexpr std::array<char, 8> kLetters{'B', 'E', 'G', 'H', 'I', 'L', 'M', 'N'};
    if (chosenMagicNumber < 2 || chosenMagicNumber > 9) return '\0';
    return kLetters[chosenMagicNumber - 2];
}

int MagicCount(const TableState& s) {
    const char letter = MagicLetter(s.ChosenMagicNumber);
    if (letter == '\0') return 0;
    return CountOf(CountLetters(s.HandCodes), letter);
}

int MagicMarkFor(std::optional<Line> lit, int magicCount) {
    if (!lit || magicCount < 1 || magicCount > kMaxMagicCount) return 0;
    // Bit c set when a count of c starts a mark on that line.
    constexpr std::array<unsigned, kLineCount> kCountsThatMark{
        0b10010,  // Five of a Kind: 1, 4
        0b00000,  // Royal Flush: none
        0b00010,  // Straight Flush: 1
        0b11010,  // Four of a Kind: 1, 3, 4
        0b01100,  // Full House: 2, 3
        0b00010,  // Flush: 1
        0b00010,  // Straight: 1
        0b01110,  // Three of a Kind: 1, 2, 3
        0b00110,  // Two Pairs: 1, 2
        0b00010,  // Jacks or Better: 1
    };
    return (kCountsThatMark[Index(*lit)] >> magicCount) & 1u ? magicCount : 0;
}

void ApplyMagicBonus(TableState& s) {
    if (!s.LitLine) return;
    s.PayoutOf(*s.LitLine) *= MagicFactor(*s.LitLine, MagicCount(s));  // once, with the full factor
}

std::bitset<4> MarksOfLine(Line line) {
    constexpr std::array<unsigned long, kLineCount> kMarks{
        0b1000,  // Five of a Kind: MagicAni4
        0b0000,  // Royal Flush: none
        0b0001,  // Straight Flush: MagicAni1
        0b1101,  // Four of a Kind: MagicAni1, MagicAni3, MagicAni4
        0b0110,  // Full House: MagicAni2, MagicAni3
        0b0001,  // Flush: MagicAni1
        0b0001,  // Straight: MagicAni1
        0b0111,  // Three of a Kind: MagicAni1, MagicAni2, MagicAni3
        0b0011,  // Two Pairs: MagicAni1, MagicAni2
        0b0001,  // Jacks or Better: MagicAni1
    };
    return std::bitset<4>(kMarks[Index(line)]);
}

bool CountUpStep(TableState& s, Line line) {
    s.LitLine = line;
    Points& payout = s.PayoutOf(line);
    // Counting an empty payout would hand out a point that was never won and
    // then never reach 0.
    if (payout <= 0) return true;
    s.Credit += 1;
    payout -= 1;
    return payout == 0;
}

int CreditBand(Points credit) {
    if (credit < 100) return 1;
    if (credit < 300) return 2;
    if (credit < 700) return 3;
    return 4;
}

}  // namespace quintavo
