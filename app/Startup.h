// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// The game's exit statuses beyond 0 (ended) and 2 (a refused argument).
inline constexpr int kCannotGoOnStatus = 1;  // the system refused a thread or memory
inline constexpr int kNoDisplayStatus = 3;   // no display could be opened

// What stands between the game and a hang or an abort where the system says
// no. From BeforeApplication until ApplicationMade, Qt's messages are held
// back, and a fatal one (Qt found no display) becomes one line and
// kNoDisplayStatus. From then on, a thread Qt could not start (it would wait
// for it for ever) or memory that could not be had ends the game with one
// line and kCannotGoOnStatus.
void BeforeApplication();
// Passes on the messages held back, and starts the threads Qt's image
// scaling waits for, for good: later paints then need no thread the system
// could refuse.
void ApplicationMade();

}  // namespace quintavo
