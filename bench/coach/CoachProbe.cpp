// SPDX-License-Identifier: GPL-3.0-or-later
// The game as bench_coach_window starts it, for its peak memory: the table idle for
// the engine's warm-up, then ten hands (each taken if won); its peak memory
// and its memory at the end.
// Never installed, never run by the player.
//   quintavo_coach_probe closed   the coach never opened
//   quintavo_coach_probe open     the coach open from the table's first showing
#include <sys/resource.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "table/TableFlow.h"
#include "bench/app/EventLoop.h"

using quintavo::RunEventLoopFor;
using quintavo::RunUntil;

namespace {

using Clock = std::chrono::steady_clock;

// Resident memory now, from the kernel's own account.
long RssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool open = argc > 1 && std::strcmp(argv[1], "open") == 0;
    QApplication app(argc, argv);
    quintavo::Program::SetUpApplication(app);
    quintavo::Program program;
    quintavo::TableFlow& table = program.Table();
    program.Start();
    program.MagicNumber().ChooseMagicNumber(5);
    if (open) program.ToggleCoach();
    RunEventLoopFor(3000);  // idle: the warm-up prepares the engine
    for (int hand = 0; hand < 10 && !table.GameIsOver(); ++hand) {
        table.DealHand();
        RunEventLoopFor(800);
        table.DrawCards();
        RunEventLoopFor(800);
        if (table.View().TakeEnabled) table.TakeWin();
        if (!RunUntil([&] { return table.View().DealEnabled || table.GameIsOver(); })) return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("maxrss_kb %ld\nrss_end_kb %ld\n", usage.ru_maxrss, RssKb());
    return 0;
}
