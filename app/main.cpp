// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/Program.h"
#include "app/Startup.h"
#include "odds/cli/Args.h"

namespace {

constexpr const char* kHelp =
    "Usage: quintavo [OPTION]\n"
    "Quintavo, a video poker game with a jolly, a magic number, a jackpot and a\n"
    "double-up game. With no option it opens its first window, where the magic\n"
    "number is picked; the whole game is then played with the mouse or the keys.\n"
    "\n"
    "Options:\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Any other argument is refused (exit status 2). Without a display the game\n"
    "says so in one line and ends with status 3; when the system refuses it\n"
    "memory or a thread (a limit such as ulimit -v), with status 1. The exact\n"
    "odds of the game are given by quintavo-odds.\n";

// Answered before QApplication exists, so they need no display.
int CommandLine(int argc, char* argv[]) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if (argc == 2 && (help || version)) {
        std::fputs(help ? kHelp : "quintavo " QUINTAVO_VERSION "\n", stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    const char* bad = help || version ? argv[2] : argv[1];
    std::fprintf(stderr, "quintavo: unexpected argument %s; see quintavo --help\n", quintavo::odds::cli::Quote(bad).c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return CommandLine(argc, argv);
    quintavo::BeforeApplication();
    QApplication app(argc, argv);
    quintavo::ApplicationMade();
    quintavo::Program::SetUpApplication(app);
    quintavo::Program program;
    return program.Run();
}
