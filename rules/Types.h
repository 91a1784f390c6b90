// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace quintavo {

// All amounts are whole points. 64 bits so that no run, however long, overflows the credit.
using Points = std::int64_t;

}  // namespace quintavo
