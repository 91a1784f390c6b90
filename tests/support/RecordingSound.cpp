// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSound.h"

#include "interfaces/SoundCues.h"

namespace quintavo::testing {

// Each call appends one line of text to `events`, in call order, such as "effect <cue name>" here.
void RecordingSound::PlayEffect(Cue cue) { events.push_back("effect " + std::string(CueName(cue))); }
void RecordingSound::StopEffect() { events.push_back("stop effect"); }
// Opening always reports success, so code under test never takes its failure path.
bool RecordingSound::Open(Cue media) { events.push_back("open " + std::string(CueName(media))); return true; }
void RecordingSound::Play(Cue media, bool notify) {
    // " notify" is appended only when notification was asked for.
    events.push_back("play " + std::string(CueName(media)) + (notify ? " notify" : ""));
}
void RecordingSound::Pause(Cue media) { events.push_back("pause " + std::string(CueName(media))); }
void RecordingSound::Stop(Cue media) { events.push_back("stop " + std::string(CueName(media))); }
void RecordingSound::Close(Cue media) { events.push_back("close " + std::string(CueName(media))); }

// Keeps only entries beginning "effect ", with that 7-character prefix removed, in order. "stop
// effect" does not begin with it and is left out.
std::vector<std::string> RecordingSound::Effects() const {
    std::vector<std::string> out;
    for (const auto& e : events)
        if (e.rfind("effect ", 0) == 0) out.push_back(e.substr(7));
    return out;
}

}  // namespace quintavo::testing
