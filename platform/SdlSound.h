// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/Sound.h"

namespace quintavo {

class DataPaths;
class ErrorBox;

// Sound files are read by the board itself, and only regular files of at most
// kMaxSoundFileBytes: the mixer would wait forever on a FIFO and read a device
// such as /dev/zero until memory runs out.
inline constexpr long long kMaxSoundFileBytes = 64LL * 1024 * 1024;
// A sound may last at most three minutes (the game's longest, the music, lasts
// 21 s). Held in the mixer's format, 44.1 kHz 16-bit stereo, that is
// kMaxDecodedSoundBytes, about 31.8 MB. The length is taken from the WAV header
// before anything is decoded: a small file at 1 Hz would otherwise decode to
// gigabytes. No step of the decoding may hold more than kMaxSoundFileBytes either.
inline constexpr int kMaxSoundSeconds = 180;
inline constexpr long long kMaxDecodedSoundBytes = kMaxSoundSeconds * 44100LL * 2 * 2;

// The sound board over SDL2_mixer. Channel 0 is the one effect channel; each
// media cue has a channel of its own, so media mix with each other and the
// effects. Without an audio device everything plays nothing, silently.
//
// Nothing is loaded before the first cue: then a worker thread loads the
// library and opens the device, and reads and decodes each file when its cue
// is first asked for, so that no cue waits on the GUI thread for the disk or
// the decoder. A cue asked for while its file is still being decoded starts
// when it is ready, unless stopped, closed or cut by another meanwhile. An
// effect is decoded once and kept for the run; one whose file cannot be
// played stays silent for the run without being read again. Only WAV files
// are taken.
//
// One instance at a time: SDL's audio device and its end callback are global.
class SdlSound final : public QObject, public Sound {
    Q_OBJECT
public:
    SdlSound(ErrorBox& errors, const DataPaths& paths);
    ~SdlSound() override;

    void PlayEffect(Cue cue) override;
    void StopEffect() override;
    bool Open(Cue media) override;
    void Play(Cue media, bool notify) override;
    void Pause(Cue media) override;
    void Stop(Cue media) override;
    void Close(Cue media) override;

    // Starts what the first cue starts: the library and the device.
    void StartAudio();

    // What the players are doing, for tests and diagnostics.
    bool Started() const;                      // the library and device asked for (a cue came)
    bool Loading() const;                      // the device or a file is still on its way
    bool AudioAvailable() const;               // a device is open
    std::size_t HeldBytes() const;             // decoded sound the board holds
    std::optional<Cue> CurrentEffect() const;  // the effect sounding on the effect channel
    bool IsOpen(Cue media) const;
    bool IsPlaying(Cue media) const;           // sounding, not paused
    bool IsPaused(Cue media) const;
    int ChannelOf(Cue media) const;            // the mixer channel of a media cue

private:
    struct Impl;
    void Finished(int channel, unsigned generation);
    void Collect();
    std::unique_ptr<Impl> impl_;
};

// The line the game writes when it plays without sound; reason may be empty.
std::string NoAudioDeviceMessage(std::string_view reason);

}  // namespace quintavo
