// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace quintavo::odds::cli {

// The risk command's part of --help.
extern const char* const kRiskHelp;

// quintavo-odds risk: the chance that the game ends, for every bet. Throws
// UsageError on bad input.
int RiskCommand(const std::vector<std::string>& args);

}  // namespace quintavo::odds::cli
