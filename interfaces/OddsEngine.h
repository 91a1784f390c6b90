// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>

namespace quintavo {

namespace odds {
class Analyzer;
}

// The exact-odds engine of one magic number, prepared once. Preparing takes a
// few hundred milliseconds, so it happens away from the caller's thread; a
// prepared engine answers a hand in microseconds and may be used inline.
class OddsEngine {
public:
    virtual ~OddsEngine() = default;
    // The engine for this magic number, or null while it is not prepared.
    virtual std::shared_ptr<const odds::Analyzer> Engine(int magicNumber) const = 0;
    // Starts preparing it unless it is ready or under way; `ready` is called
    // later on the caller's thread once it is (not if it failed, nor after
    // the engine is destroyed). `background`: at the lowest priority, for a
    // preparation nobody waits for yet.
    virtual void Prepare(int magicNumber, bool background, std::function<void()> ready) = 0;
};

}  // namespace quintavo
