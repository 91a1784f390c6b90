// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

#include "interfaces/Clock.h"

namespace quintavo {

// The game's clock: repeating QTimers with Qt::PreciseTimer, on the GUI thread.
std::unique_ptr<Clock> MakeQtClock();

}  // namespace quintavo
