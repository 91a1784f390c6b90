// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <cstdint>
#include <vector>

#include "odds/Strategy.h"
#include "rules/Paytable.h"
#include "rules/TableState.h"

// The words that rules/ and odds/ give in English, marked for the
// translators, in the game's language (GameLanguage and the catalogue
// installed for it); in English they are the rules' own texts.
namespace quintavo {

// A paytable line's name: "Jacks or Better", "Buben oder besser".
QString PaytableName(Line line);
// A slot's caption: "DRAW", "CHANGE", "HOLD".
QString SlotCaption(SlotWord word);
// A card as a screen reader says it: "queen of diamonds", "donna di quadri";
// the jolly and the bad jolly by name; empty for kNoCard.
QString CardName(int card);

// A chart line's name, rendered from its phrases (odds::WordsOf) through the
// translated templates: the English one is odds::NameOf's, word for word.
QString ChartLineName(const odds::Pattern& pattern);
QString ChartWordsText(const std::vector<odds::Words>& words);

// A figure as the game's language writes it: as the program always wrote it
// in English ("1100"), with the locale's grouping in the others ("1.100").
QString GameNumber(std::int64_t value);

}  // namespace quintavo
