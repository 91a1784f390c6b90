// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cards.h"

#include "Translatable.h"

namespace quintavo {

namespace {

// Indexed by card number: entry 0 is the empty code that kNoCard reads, and card n reads
// kCodes[n]. The codes run 13 to a suit in the card order of Cards.h, with the jolly last, so
// reordering them would misname cards.
constexpr std::array<std::string_view, kDeckSize + 1> kCodes{
    "",
    "AC", "BC", "EC", "GC", "HC", "IC", "LC", "MC", "NC", "TC", "JC", "DC", "KC",
    "AQ", "BQ", "EQ", "GQ", "HQ", "IQ", "LQ", "MQ", "NQ", "TQ", "JQ", "DQ", "KQ",
    "AF", "BF", "EF", "GF", "HF", "IF", "LF", "MF", "NF", "TF", "JF", "DF", "KF",
    "AP", "BP", "EP", "GP", "HP", "IP", "LP", "MP", "NP", "TP", "JP", "DP", "KP",
    "W",
};

}  // namespace

CardSet FullSet(int highest) {
    // kBits is 55, one bit per number 0..54. Clamping highest to 54 keeps bit 0, kNoCard, out of
    // the result. For highest 5: all 55 bits shifted right by 50 leave bits 0..4, and shifting
    // left by 1 gives bits 1..5.
    constexpr int kBits = static_cast<int>(CardSet().size());
    if (highest < 1) return {};
    if (highest > kBits - 1) highest = kBits - 1;
    // Bits 1..highest, without a loop: the deck is refilled at every deal.
    return (CardSet().set() >> (kBits - highest)) << 1;
}

int TakeCard(CardSet& cards, RandomSource& random, int highest) {
    // Only numbers the draw can hit count: a set holding nothing in 1..highest
    // would otherwise never end the rejection loop.
    if ((cards & FullSet(highest)).none()) return kNoCard;
    for (;;) {
        // The bounds check keeps test() from throwing std::out_of_range when highest reaches past
        // the set's 55 bits. Such a draw, or a card already taken, is simply drawn again.
        const int n = random.Uniform(1, highest);
        if (n >= 1 && n < static_cast<int>(cards.size()) && cards.test(n)) {
            cards.reset(n);
            return n;
        }
    }
}

HandCode CardCode(int card) {
    // Only 1..53 have codes, so the bad jolly (54) reads as empty too.
    if (card < 1 || card > kDeckSize) return {};
    return HandCode(kCodes[card]);
}

std::string PictureOf(int card) {
    // Card 7 gives "Image7", with no leading zero. Any number outside 1..54, kNoCard among them,
    // gives the face-down "BASE".
    if (card >= 1 && card <= 52) return "Image" + std::to_string(card);
    if (card == kJolly) return "JOLLY";
    if (card == kBadJolly) return "JOLLYBAD";
    return std::string(kCardBackPicture);
}

int CardOfPicture(std::string_view picture) {
    if (picture == "JOLLY") return kJolly;
    if (picture == "JOLLYBAD") return kBadJolly;
    constexpr std::string_view kPrefix = "Image";
    // Only one or two digits after the prefix are parsed, so "Image" alone and "Image123" are
    // rejected before any digit is read.
    if (!picture.starts_with(kPrefix) || picture.size() == kPrefix.size() || picture.size() > kPrefix.size() + 2)
        return kNoCard;
    int card = 0;
    for (char digit : picture.substr(kPrefix.size())) {
        if (digit < '0' || digit > '9') return kNoCard;
        card = card * 10 + (digit - '0');
    }
    // "Image07" is no store name.
    return card >= 1 && card <= 52 && PictureOf(card) == picture ? card : kNoCard;
}

namespace {

// Ordered by RankIndex, 0 the ace to 12 the king.
constexpr std::array<const char*, 13> kRankWords{
    QUINTAVO_TRANSLATE_NOOP("Card", "ace"),
    QUINTAVO_TRANSLATE_NOOP("Card", "two"),
    QUINTAVO_TRANSLATE_NOOP("Card", "three"),
    QUINTAVO_TRANSLATE_NOOP("Card", "four"),
    QUINTAVO_TRANSLATE_NOOP("Card", "five"),
    QUINTAVO_TRANSLATE_NOOP("Card", "six"),
    QUINTAVO_TRANSLATE_NOOP("Card", "seven"),
    QUINTAVO_TRANSLATE_NOOP("Card", "eight"),
    QUINTAVO_TRANSLATE_NOOP("Card", "nine"),
    QUINTAVO_TRANSLATE_NOOP("Card", "ten"),
    QUINTAVO_TRANSLATE_NOOP("Card", "jack"),
    QUINTAVO_TRANSLATE_NOOP("Card", "queen"),
    QUINTAVO_TRANSLATE_NOOP("Card", "king"),
};
// Ordered by SuitIndex, the same order as kSuitSigns.
constexpr std::array<const char*, 4> kSuitWords{
    QUINTAVO_TRANSLATE_NOOP("Card", "hearts"),
    QUINTAVO_TRANSLATE_NOOP("Card", "diamonds"),
    QUINTAVO_TRANSLATE_NOOP("Card", "clubs"),
    QUINTAVO_TRANSLATE_NOOP("Card", "spades"),
};

}  // namespace

// Both jollies are tested before the 1..52 bound, since 53 and 54 lie outside it. Card 25:
// RankIndex 24 % 13 = 11 gives "queen", and SuitIndex 24 / 13 = 1 gives "diamonds".
CardWords CardWordsOf(int card) {
    if (card == kJolly) return {QUINTAVO_TRANSLATE_NOOP("Card", "jolly"), nullptr};
    if (card == kBadJolly) return {QUINTAVO_TRANSLATE_NOOP("Card", "bad jolly"), nullptr};
    if (card < 1 || card > 52) return {};
    return {kRankWords[RankIndex(card)], kSuitWords[SuitIndex(card)]};
}

// A null rank means a number with no words, giving an empty string. A null suit means a jolly,
// named alone. Card 25 gives "queen of diamonds".
std::string CardInWords(int card) {
    const CardWords words = CardWordsOf(card);
    if (!words.rank) return {};
    if (!words.suit) return words.rank;
    return std::string(words.rank) + " of " + words.suit;
}

// Card 49: RankIndex 48 % 13 = 9 gives "10", and SuitIndex 48 / 13 = 3 gives the spade sign, so
// the result is "10" followed by that sign.
std::string CardInSigns(int card) {
    static constexpr std::array<std::string_view, 13> kRanks{"A", "2", "3", "4", "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K"};
    if (card == kJolly) return "W";
    if (card == kBadJolly) return "BJ";
    if (card < 1 || card > 52) return {};
    return std::string(kRanks[RankIndex(card)]) + std::string(kSuitSigns[SuitIndex(card)]);
}

}  // namespace quintavo
