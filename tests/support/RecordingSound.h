// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "interfaces/Sound.h"

namespace quintavo::testing {

// Records every call in order, as "effect betSound", "stop effect",
// "open play3", "play play3 notify", "pause play1", "stop play1", "close play3".
class RecordingSound final : public Sound {
public:
    void PlayEffect(Cue cue) override;
    void StopEffect() override;
    bool Open(Cue media) override;
    void Play(Cue media, bool notify) override;
    void Pause(Cue media) override;
    void Stop(Cue media) override;
    void Close(Cue media) override;
    // Delivers the end notification of a media cue, as the player would at its end.
    void FinishMedia(Cue media) { MediaEnded.Emit(media); }

    std::vector<std::string> events;
    // Effect cues only, in order.
    std::vector<std::string> Effects() const;
    void Clear() { events.clear(); }
};

}  // namespace quintavo::testing
