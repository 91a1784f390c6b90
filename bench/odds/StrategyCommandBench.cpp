// SPDX-License-Identifier: GPL-3.0-or-later
// The strategy command as a person runs it: `quintavo-odds strategy` for a
// chart of each tier (60, 40, 20 and 10 lines), the Jacks or Better chart
// and the whole document, each on one core (every run pinned to the same
// CPU). Each run is paired back to back with two yardsticks on that CPU:
// `quintavo-odds return --magic 7`, the exact pass over every deal that any
// chart starts from, and the exhaustive evaluation of all 2 869 685 hands
// (HandCategories, timed in this process). The medians of the pairs'
// ratios are the figures: the machine may be shared and noisy, a ratio
// taken run against run is not. The seconds and the run's peak memory are
// printed beside them.
//
//   bench_strategy_command [--pairs N] [--program PATH]
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/Paired.h"
#include "odds/Odds.h"

namespace {

using quintavo::bench::JoinWords;
using quintavo::bench::Median;
using quintavo::bench::ProgramRun;
using quintavo::bench::TimeProgram;

struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> reference;
};

}  // namespace

int main(int argc, char** argv) {
    quintavo::bench::PairedOptions options{
        3, (std::filesystem::canonical("/proc/self/exe").parent_path() / "quintavo-odds").string(), {}};
    if (!quintavo::bench::ParsePairedOptions(argc, argv, options, false)) return 2;
    const int pairs = options.pairs;
    const std::string& program = options.program;
    if (access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "bench_strategy_command: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        return 2;
    }
    const int cpu = quintavo::bench::FirstAllowedCpu();

    const std::vector<std::string> magic7{"return", "--magic", "7"};
    const std::vector<Case> cases{
        {"chart of 60 lines, magic 7", {"strategy", "--magic", "7"}, magic7},
        {"chart of 40 lines, magic 7", {"strategy", "--magic", "7", "--lines", "40"}, magic7},
        {"chart of 20 lines, magic 7", {"strategy", "--magic", "7", "--lines", "20"}, magic7},
        {"chart of 10 lines, magic 7", {"strategy", "--magic", "7", "--lines", "10"}, magic7},
        {"the document (every tier), magic 7", {"strategy", "--magic", "7", "--markdown"}, magic7},
        // `return` knows only this game: its pass is the yardstick for the other game too.
        {"chart of Jacks or Better 9/6", {"strategy", "--game", "jacks-or-better-9-6"}, magic7},
        {"the whole game's exact pass, magic 7", magic7, magic7},
    };
    // This process on the same CPU, for the evaluation of every hand.
    cpu_set_t mine;
    CPU_ZERO(&mine);
    CPU_SET(cpu, &mine);
    sched_setaffinity(0, sizeof mine, &mine);
    // In CPU seconds, as the runs' figures the ratio sets it against.
    const auto everyHand = [] {
        const auto cpuNow = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
        };
        const double start = cpuNow();
        const quintavo::odds::HandCategories categories(quintavo::odds::GameDeck());
        if (categories.HandCount() != 2'869'685) std::abort();
        return cpuNow() - start;
    };
    std::printf("one core (CPU %d), %d pairs each; yardsticks: quintavo-odds %s, and every hand evaluated\n", cpu,
                pairs, JoinWords(magic7).c_str());
    bool failed = false;
    for (const Case& c : cases) {
        std::vector<double> ratios, handRatios, hands, chart, reference, cpuSeconds, megabytes;
        for (int pair = 0; pair < pairs; ++pair) {
            // Alternate which goes first, so a machine growing busier does not favour one.
            const bool chartFirst = pair % 2 == 0;
            std::optional<ProgramRun> a = TimeProgram(program, chartFirst ? c.args : c.reference, cpu);
            std::optional<ProgramRun> b = TimeProgram(program, chartFirst ? c.reference : c.args, cpu);
            if (!a || !b) {
                const bool chartFailed = chartFirst ? !a : !b;
                std::fprintf(stderr, "bench_strategy_command: quintavo-odds %s did not finish with status 0\n",
                             JoinWords(chartFailed ? c.args : c.reference).c_str());
                failed = true;
                break;
            }
            if (!chartFirst) std::swap(a, b);
            const double handsSeconds = everyHand();
            hands.push_back(handsSeconds);
            handRatios.push_back(a->cpu / handsSeconds);
            ratios.push_back(a->wall / b->wall);
            chart.push_back(a->wall);
            reference.push_back(b->wall);
            cpuSeconds.push_back(a->cpu);
            megabytes.push_back(a->megabytes);
        }
        if (ratios.empty()) continue;
        const double seconds = Median(chart);
        std::printf("%-38s %6.2f s (cpu %6.2f s, %4.0f MB)  return: %5.2f s, ratio %5.1f  every hand: %5.3f s, "
                    "(cpu) ratio %6.1f  %s\n",
                    c.name, seconds, Median(cpuSeconds), Median(megabytes), Median(reference), Median(ratios),
                    Median(hands), Median(handRatios), seconds < 30 ? "within 30 s" : "OVER 30 s");
    }
    return failed ? 1 : 0;
}
