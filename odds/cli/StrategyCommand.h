// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace quintavo::odds::cli {

// The strategy command's part of --help.
extern const char* const kStrategyHelp;

// quintavo-odds strategy: a chart for a game, measured exactly. Throws
// UsageError on bad input.
int StrategyCommand(const std::vector<std::string>& args);

}  // namespace quintavo::odds::cli
