#include "odds/CardNotation.h"

#include <cctype>

#include "rules/Cards.h"

namespace quintavo::odds {

namespace {

constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HDCS";  // card numbers 1..13 hearts, then diamonds, clubs, spades

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::optional<int> ParseCard(std::string_view text, bool badJolly) {
    const std::string t = Upper(text);
    if (t == "W" || t == "JK") return kJolly;
    if (badJolly && t == "BJ") return kBadJolly;
    std::string_view rank, suit;
    if (t.size() == 2) {
        rank = std::string_view(t).substr(0, 1);
        suit = std::string_view(t).substr(1, 1);
    } else if (t.size() == 3 && t.compare(0, 2, "10") == 0) {
        rank = "T";
        suit = std::string_view(t).substr(2, 1);
    } else {
        return std::nullopt;
    }
    const auto r = kRanks.find(rank);
    const auto s = kSuits.find(suit);
    if (r == std::string_view::npos || s == std::string_view::npos) return std::nullopt;
    return static_cast<int>(s * 13 + r + 1);
}

std::string CardName(int card) {
    if (card == kJolly) return "W";
    if (card == kBadJolly) return "BJ";
    if (card < 1 || card > 52) return "?";
    return {kRanks[(card - 1) % 13], kSuits[(card - 1) / 13]};
}

}  // namespace quintavo::odds
