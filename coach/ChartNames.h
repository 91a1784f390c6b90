// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include "odds/Strategy.h"

namespace quintavo {

// A chart line's name in the game's language: the odds' phrases, each
// template through the translations (context "ChartPhrase").
QString ChartLineName(const odds::Pattern& line);

// The English template listed for the translation tools, by phrase index.
const char* ChartPhraseListed(int phrase);

}  // namespace quintavo
