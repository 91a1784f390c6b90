// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

namespace quintavo::odds {

// Runs `work` on the calling thread and on up to `count` - 1 more threads at
// once, and returns when every one has returned. A thread the system refuses
// (a limit on memory or processes) is done without: `work` must take its
// tasks from a shared queue, so that fewer threads only take longer. Each
// thread's `work` must catch its own exceptions; one thrown on the calling
// thread comes out after the others have joined.
void RunOnWorkers(unsigned count, const std::function<void()>& work);

}  // namespace quintavo::odds
