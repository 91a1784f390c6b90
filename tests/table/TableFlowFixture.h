// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include "tests/support/TableRig.h"

namespace quintavo::testing {

// The table's flow alone, by the names its tests use.
class TableFlowTest : public ::testing::Test, public TableRig {
public:
    TableFlow& flow = table;
    TableState& s = table.State();
};

}  // namespace quintavo::testing
