#pragma once
#include <functional>
#include <memory>

#include "app/platform/Sound.h"

namespace quintavo {

// A sound board made on its first use: until the table first asks for a cue,
// no audio library is loaded and no device opened, so the chooser comes up
// without waiting for them. The end handler given before is handed on.
class DeferredSound final : public Sound {
public:
    using Factory = std::function<std::unique_ptr<Sound>()>;
    explicit DeferredSound(Factory make);
    ~DeferredSound() override;

    void PlayEffect(Cue cue) override;
    void StopEffect() override;
    bool Open(Cue media) override;
    void Play(Cue media, bool notify) override;
    void Pause(Cue media) override;
    void Stop(Cue media) override;
    void Close(Cue media) override;
    void SetEndHandler(EndHandler handler) override;

    // The board, made now if not yet; null until made for Made.
    Sound& Board();
    Sound* Made() const { return board_.get(); }

private:
    Factory make_;
    EndHandler handler_;
    std::unique_ptr<Sound> board_;
};

}  // namespace quintavo
