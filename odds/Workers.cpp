// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/Workers.h"

#include <thread>
#include <vector>

namespace quintavo::odds {

// Starts up to count - 1 helper threads running `work` and then runs `work` on the calling thread.
// A local guard joins every helper that started, whether the calling thread returns or throws.
void RunOnWorkers(unsigned count, const std::function<void()>& work) {
    std::vector<std::thread> helpers;
    if (count > 1) helpers.reserve(count - 1);
    struct JoinAll {
        std::vector<std::thread>& threads;
        ~JoinAll() {
            for (auto& t : threads) t.join();
        }
    } joinAll{helpers};
    for (unsigned i = 1; i < count; ++i) {
        // When a thread cannot be started, the loop stops and no further starts are tried; the
        // helpers already running still count toward the work.
        try {
            helpers.emplace_back(work);
        } catch (...) {
            break;  // std::system_error: no more threads to be had
        }
    }
    work();
}

}  // namespace quintavo::odds
