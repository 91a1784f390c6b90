// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "interfaces/Signal.h"

namespace quintavo {

// Every sound cue of the game, named as the players that play them.
enum class Cue {
    // table effects
    betSound, ChangeSound, DrawSound, CreditSound, doublesound, lostsound, rabbit, foto,
    // table media players
    play1, play2, play3, play4, play5, play6, Magicsound,
    // double-up effects
    Vinciradd, PerdiRadd, Tryagain, MagicSound, BJolly, half, tecno,
};

// The sound board the flows talk to.
// Effects share one channel for the whole program: playing any effect halts
// the one before, and StopEffect silences whichever plays. Effects marked
// looped in the cue table repeat until stopped. A missing effect file is silent.
// Media players each have their own channel and mix with everything else.
class Sound {
public:
    virtual ~Sound() = default;

    virtual void PlayEffect(Cue cue) = 0;
    virtual void StopEffect() = 0;

    // Media player: Open closes first if open; a file that cannot be opened is
    // reported in the error box and the player stays closed.
    virtual bool Open(Cue media) = 0;
    // Plays from the current position (from the start when at the end);
    // notify asks for the end notification of this play.
    virtual void Play(Cue media, bool notify) = 0;
    // Pauses a playing piece, resumes a paused one, in place.
    virtual void Pause(Cue media) = 0;
    virtual void Stop(Cue media) = 0;  // no notification
    virtual void Close(Cue media) = 0;

    // Emitted on the GUI thread when a play that asked for it ends.
    Signal<Cue> MediaEnded;
};

}  // namespace quintavo
