// SPDX-License-Identifier: GPL-3.0-or-later
// What the subcommands print with: columns that stay under their headings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "odds/cli/Output.h"

namespace quintavo::odds::cli {
namespace {

// A strategy table whose second line's name is far longer than the others:
// its figures push the columns along for every row, not only its own.
TEST(Columns, ALongCellWidensItsColumnForEveryRow) {
    const std::string longName(90, 'x');
    const std::string table = Columns({{"#", "Line", "Value", "Deals %"},
                                       {"1", "Two pairs", "4.0000", "0.3312"},
                                       {"10", longName, "2369.2308", "0.0005"},
                                       {"60", "Nothing: draw five new cards", "0.8515", "11.8056"}},
                                      "rlrr");
    const std::string gap(90 - 4, ' ');
    EXPECT_EQ(table,
              " #  Line" + gap + "      Value  Deals %\n"
              " 1  Two pairs" + std::string(90 - 9, ' ') + "     4.0000   0.3312\n"
              "10  " + longName + "  2369.2308   0.0005\n"
              "60  Nothing: draw five new cards" + std::string(90 - 28, ' ') + "     0.8515  11.8056\n");
}

TEST(Columns, CountsCharactersNotBytesAndLeavesNoTrailingSpace) {
    // A suit sign is three bytes and one column; the default puts the first column left.
    EXPECT_EQ(Columns({{"Hand", "Value"}, {"A\u2665 K\u2665", "1.5"}, {"W", ""}}),
              "Hand   Value\n"
              "A\u2665 K\u2665    1.5\n"
              "W\n");
}

TEST(Fixed, RoundsToTheGivenPlaces) {
    EXPECT_EQ(Fixed(309.8748354L, 6), "309.874835");
    EXPECT_EQ(Fixed(0.00005L, 4), "0.0001");
    EXPECT_EQ(Fixed(-0.5L, 0), "-0");
}

}  // namespace
}  // namespace quintavo::odds::cli
