// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks an English text of the rules or the odds for the translators without
// Qt: lupdate reads these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (see
// platform/CMakeLists.txt), and the screens translate the text under its
// context. The _N_ form marks a text whose count picks a plural form.
#define QUINTAVO_TRANSLATE_NOOP(context, text) text
#define QUINTAVO_TRANSLATE_N_NOOP(context, text) text
