// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "odds/Strategy.h"

// The charts of docs/strategy, compiled in: the game shows a hand's line
// without building a chart. Made by the same run that writes each document
// (quintavo-odds strategy --magic N --markdown --keys FILE); the documents'
// tests check that they are still what the builder makes.
namespace quintavo::odds {

// The 60-line chart of magic number 2..9; nullptr for any other number.
const Chart* CommittedChart(int magicNumber);

}  // namespace quintavo::odds
