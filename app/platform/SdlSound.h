#pragma once
#include <QObject>

#include <memory>
#include <optional>
#include <string>

#include "app/platform/Sound.h"

namespace quintavo {

class DataPaths;
class ErrorBox;

// The sound board over SDL2_mixer. Channel 0 is the one effect channel; each
// media cue has a channel of its own, so media mix with each other and the
// effects. Without an audio device everything plays nothing, silently.
// One instance at a time: SDL's audio device and its end callback are global.
// Sound files are read by the board itself, and only regular files of at most
// kMaxSoundFileBytes: the mixer would wait forever on a FIFO and read a device
// such as /dev/zero until memory runs out.
inline constexpr long long kMaxSoundFileBytes = 64LL * 1024 * 1024;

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
    void SetEndHandler(EndHandler handler) override;

    // What the players are doing, for tests and diagnostics.
    bool AudioAvailable() const;
    std::optional<Cue> CurrentEffect() const;  // the effect sounding on the effect channel
    bool IsOpen(Cue media) const;
    bool IsPlaying(Cue media) const;           // sounding, not paused
    bool IsPaused(Cue media) const;
    int ChannelOf(Cue media) const;            // the mixer channel of a media cue

private:
    struct Impl;
    void Finished(int channel, unsigned generation);
    std::unique_ptr<Impl> impl_;
};

}  // namespace quintavo
