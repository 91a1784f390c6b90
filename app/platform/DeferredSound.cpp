/*
 * A Sound board is made by its factory and then forwarded every call. PlayEffect, Open and Play
 * make the board when it is missing, while StopEffect, Pause, Stop and Close only reach a board
 * that already exists. The end handler is kept, so a board made later still receives it.
 */
#include "app/platform/DeferredSound.h"


namespace quintavo {

DeferredSound::DeferredSound(Factory make) : make_(std::move(make)) {}

DeferredSound::~DeferredSound() = default;

Sound& DeferredSound::Board() {
    if (!board_) {
        board_ = make_();
        // A handler set before the board existed is handed to it here, once.
        if (handler_) board_->SetEndHandler(handler_);
    }
    return *board_;
}

void DeferredSound::PlayEffect(Cue cue) { Board().PlayEffect(cue); }
void DeferredSound::StopEffect() {
    if (board_) board_->StopEffect();  // nothing can sound before the board exists
}
bool DeferredSound::Open(Cue media) { return Board().Open(media); }
void DeferredSound::Play(Cue media, bool notify) { Board().Play(media, notify); }
void DeferredSound::Pause(Cue media) {
    if (board_) board_->Pause(media);
}
void DeferredSound::Stop(Cue media) {
    if (board_) board_->Stop(media);
}
void DeferredSound::Close(Cue media) {
    if (board_) board_->Close(media);
}

void DeferredSound::SetEndHandler(EndHandler handler) {
    // A copy is kept before the move, so a board made afterwards gets the handler too.
    handler_ = handler;
    if (board_) board_->SetEndHandler(std::move(handler));
}

}  // namespace quintavo
