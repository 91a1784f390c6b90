#pragma once

namespace quintavo {

// SDL2_mixer and SDL2, with the dozens of codec and audio libraries they
// bring, are loaded when the first SDL or mixer function is called, not when
// the program starts: the chooser needs no sound. This starts that loading on
// a worker thread, so that it is done by the time the table asks for sound.
void PreloadSdlMixer();

// True once the library is loaded; false before, or when it cannot be.
bool SdlMixerLoaded();

}  // namespace quintavo
