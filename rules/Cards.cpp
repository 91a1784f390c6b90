#include "Cards.h"

namespace quintavo {

namespace {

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
        const int n = random.Uniform(1, highest);
        if (n >= 1 && n < static_cast<int>(cards.size()) && cards.test(n)) {
            cards.reset(n);
            return n;
        }
    }
}

std::string_view CardCode(int card) {
    if (card < 1 || card > kDeckSize) return {};
    return kCodes[card];
}

std::string PictureOf(int card) {
    if (card >= 1 && card <= 52) return "Image" + std::to_string(card);
    if (card == kJolly) return "JOLLY";
    if (card == kBadJolly) return "JOLLYBAD";
    return "BASE";
}

}  // namespace quintavo
