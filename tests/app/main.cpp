// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Program.h"

int main(int argc, char** argv) {
    // Never a real display or sound device.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each variable is set only when empty, so a value already given in the environment is kept.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    ::testing::InitGoogleTest(&argc, argv);
    // Google Test has already removed its own flags from argc and argv, so Qt sees only the rest.
    QApplication app(argc, argv);
    quintavo::Program::SetUpApplication(app);
    return RUN_ALL_TESTS();
}
