// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/Program.h"
#include "app/Startup.h"
#include "odds/cli/Args.h"
#include "platform/Language.h"

namespace {

// The help is marked for translation under the context "CommandLine", the same context Translated
// looks it up with.
constexpr const char* kHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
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
    "odds of the game are given by quintavo-odds.\n");
// %1 is replaced by hand in a std::string, so the argument's bytes are never decoded.
constexpr const char* kUnexpected = QT_TRANSLATE_NOOP("CommandLine", "quintavo: unexpected argument %1; see quintavo --help");

std::string Translated(const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); }

// Answered before QApplication exists, so they need no display.
int CommandLine(int argc, char* argv[]) {
    // argv[1] exists, because main calls this only when argc > 1.
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    const bool version = std::strcmp(argv[1], "--version") == 0;
    if (argc == 2 && (help || version)) {
        std::fputs(help ? Translated(kHelp).c_str() : "quintavo " QUINTAVO_VERSION "\n", stdout);
        // If stdout cannot be written, the exit status is 1 even for the help.
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    // A help or version flag followed by more words names the second word: "quintavo -h x" reports
    // x and exits with status 2.
    const char* bad = help || version ? argv[2] : argv[1];
    // The argument's own bytes, whatever their encoding, in the translated sentence.
    std::string message = Translated(kUnexpected);
    const std::size_t at = message.find("%1");
    // If a translation has no %1, the sentence is printed without the argument.
    if (at != std::string::npos) message.replace(at, 2, quintavo::odds::cli::Quote(bad));
    std::fprintf(stderr, "%s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Any argument at all takes this path, which needs no display.
    if (argc > 1) {
        // No display, but the user's language.
        QCoreApplication core(argc, argv);
        quintavo::UseSystemLanguage(core);
        return CommandLine(argc, argv);
    }
    quintavo::BeforeApplication();
    QApplication app(argc, argv);
    quintavo::ApplicationMade();
    quintavo::Program::SetUpApplication(app);
    quintavo::Program program;
    return program.Run();
}
