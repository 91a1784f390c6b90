#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "app/platform/DataPaths.h"

// Widgets, pixmaps and the sound board's queued notifications need a GUI application.
int main(int argc, char** argv) {
    // A copy of this program placed in another folder answers where it finds
    // the music, byte for byte (DataPathsTest runs it from a folder whose name is not UTF-8).
    if (argc == 2 && std::strcmp(argv[1], "--print-music-path") == 0) {
        const std::string path = quintavo::DataPaths().ResolveNative("Sounds\\07.wav").native();
        std::fwrite(path.data(), 1, path.size(), stdout);
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
