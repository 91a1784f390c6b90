// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "TestWav.h"
#include "platform/DataPaths.h"
#include "platform/Language.h"
#include "platform/SdlLibrary.h"
#include "platform/SdlSound.h"
#include "tests/support/FakeErrorBox.h"

namespace {

int FirstCue(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const quintavo::DataPaths paths({folder.path()}, folder.path());
    quintavo::testing::FakeErrorBox errors;
    quintavo::SdlSound sound(errors, paths);
    const quintavo::Connection endings = sound.MediaEnded.Connect([](quintavo::Cue) {});
    sound.StopEffect();
    sound.Close(quintavo::Cue::play1);
    std::printf("before the first cue: %s\n", quintavo::SdlMixerLoaded() ? "loaded" : "not loaded");
    sound.PlayEffect(quintavo::Cue::betSound);
    quintavo::testing::WaitFor([&] { return !sound.Loading(); });
    std::printf("after: %s\n", quintavo::SdlMixerLoaded() ? "loaded" : "not loaded");
    return 0;
}

}  // namespace

// Widgets, pixmaps and the sound board's queued notifications need a GUI application.
int main(int argc, char** argv) {
    // A copy of this program placed in another folder answers where it finds
    // the music, byte for byte (DataPathsTest runs it from a folder whose name is not UTF-8).
    // A fresh process answers which language its environment chooses
    // (LanguageTest): the system locale is read once per process.
    if (argc == 2 && std::strcmp(argv[1], "--print-system-language") == 0) {
        std::fputs(qPrintable(quintavo::SystemLanguage()), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--print-music-path") == 0) {
        const std::string path = quintavo::DataPaths().ResolveNative("Sounds\\07.wav").native();
        std::fwrite(path.data(), 1, path.size(), stdout);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // A fresh process made with a sound board answers whether the sound
    // library is loaded before and after the first cue (SdlSoundTest).
    if (argc == 2 && std::strcmp(argv[1], "--first-cue") == 0) return FirstCue(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
