// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quintavo {

// True when the embedded pictures are linked into this program, so that
// ":/store/Image1.jpg" and the other resource paths can be opened.
bool PicturesLinked();

}  // namespace quintavo
