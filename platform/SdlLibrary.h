// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// SDL2_mixer and SDL2, with the dozens of codec and audio libraries they
// bring, are loaded when the first SDL or mixer function is called, not when
// the program starts: the chooser needs no sound. The sound board makes that
// first call on its worker thread at the first cue.

// True once the library is loaded; false before, or when it cannot be.
bool SdlMixerLoaded();

}  // namespace quintavo
