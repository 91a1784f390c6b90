// SPDX-License-Identifier: GPL-3.0-or-later
// The chance that the game ends, for bets 1 to 20, from a credit of 100 and
// of 10 000. First the program as a person runs it, `quintavo-odds risk`,
// each run paired back to back on one core with `quintavo-odds return
// --magic 7`, the engine's exact pass over every deal: the median of the
// pairs' ratios is the figure (the machine may be shared and noisy), with
// the seconds and the run's peak memory beside it. Then, in this process,
// the parts a coach asking off the GUI thread pays for: the tallies once per
// magic number, the payouts once per pool, the chain once per credit and
// bet, each as a ratio to the engine's whole-game pass run beside it.
//
//   bench_risk_command [--pairs N] [--program PATH]
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/Paired.h"
#include "odds/Odds.h"
#include "odds/Risk.h"

namespace {

using quintavo::bench::JoinWords;
using quintavo::bench::Median;
using quintavo::bench::ProgramRun;
using quintavo::bench::TimeProgram;
namespace odds = quintavo::odds;

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    quintavo::bench::PairedOptions options{
        3, (std::filesystem::canonical("/proc/self/exe").parent_path() / "quintavo-odds").string(), {}};
    if (!quintavo::bench::ParsePairedOptions(argc, argv, options, false)) return 2;
    const std::string& program = options.program;
    if (access(program.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "bench_risk_command: cannot run %s: %s\n", program.c_str(), std::strerror(errno));
        return 2;
    }
    const int cpu = quintavo::bench::FirstAllowedCpu();
    const std::vector<std::string> reference{"return", "--magic", "7"};
    const std::vector<std::vector<std::string>> cases{
        {"risk", "--credit", "100", "--bet", "5", "--magic", "7"},
        {"risk", "--credit", "10000", "--bet", "5", "--magic", "7"},
    };
    std::printf("the program, one core (CPU %d), %d pairs each; reference: quintavo-odds %s\n", cpu, options.pairs,
                JoinWords(reference).c_str());
    bool failed = false;
    for (const auto& args : cases) {
        std::vector<double> ratios, wall, ref, cpuSeconds, megabytes, refMegabytes;
        for (int pair = 0; pair < options.pairs; ++pair) {
            // Alternate which goes first, so a machine growing busier does not favour one.
            const bool first = pair % 2 == 0;
            std::optional<ProgramRun> a = TimeProgram(program, first ? args : reference, cpu);
            std::optional<ProgramRun> b = TimeProgram(program, first ? reference : args, cpu);
            if (!a || !b) {
                std::fprintf(stderr, "bench_risk_command: quintavo-odds %s or %s did not finish with status 0\n",
                             JoinWords(args).c_str(), JoinWords(reference).c_str());
                failed = true;
                break;
            }
            if (!first) std::swap(a, b);
            ratios.push_back(a->wall / b->wall);
            wall.push_back(a->wall);
            ref.push_back(b->wall);
            cpuSeconds.push_back(a->cpu);
            megabytes.push_back(a->megabytes);
            refMegabytes.push_back(b->megabytes);
        }
        if (ratios.empty()) continue;
        std::printf("%-50s %6.2f s (cpu %5.2f s, %4.0f MB)  reference %5.2f s (%4.0f MB)  ratio %5.2f\n",
                    JoinWords(args).c_str(), Median(wall), Median(cpuSeconds), Median(megabytes), Median(ref),
                    Median(refMegabytes), Median(ratios));
    }

    // In this process: each part paired with the engine's whole-game pass.
    std::printf("\nin process, %d pairs each; reference: Analyzer::WholeGame for magic number 7\n", options.pairs);
    std::shared_ptr<const odds::Analyzer> engine;
    const double prepare = Seconds([&] { engine = std::make_shared<const odds::Analyzer>(odds::GameDeck(), odds::GamePays(), 7); });
    std::printf("%-50s %6.3f s (not a part of the risk: the engine the coach has already)\n", "engine for magic 7", prepare);
    std::unique_ptr<odds::PayoutTables> tables;
    std::vector<odds::HandPayouts> payouts;
    struct Part {
        std::string name;
        std::function<void()> run;
    };
    const std::vector<Part> parts{
        {"tallies (once per magic number)", [&] { tables = std::make_unique<odds::PayoutTables>(engine); }},
        {"payouts of bets 1-20 (once per pool)", [&] { payouts = *tables->ForBets(odds::kRiskBets, 0); }},
        {"chain from credit 100 (once per credit and bet)", [&] { (void)odds::RiskOfBets(payouts, {100, 5, 100}); }},
        {"chain from credit 10000", [&] { (void)odds::RiskOfBets(payouts, {10'000, 5, 100}); }},
    };
    for (const Part& part : parts) {
        std::vector<double> ratios, times, refs;
        for (int pair = 0; pair < options.pairs; ++pair) {
            double mine = 0, whole = 0;
            const auto pass = [&] { (void)engine->WholeGame(); };
            if (pair % 2 == 0) {
                mine = Seconds(part.run);
                whole = Seconds(pass);
            } else {
                whole = Seconds(pass);
                mine = Seconds(part.run);
            }
            ratios.push_back(mine / whole);
            times.push_back(mine);
            refs.push_back(whole);
        }
        std::printf("%-50s %6.3f s  reference %5.3f s  ratio %6.3f\n", part.name.c_str(), Median(times), Median(refs),
                    Median(ratios));
    }
    std::printf("tallies %.1f MB; peak memory of this process %.0f MB\n", static_cast<double>(tables->MemoryBytes()) / 1e6,
                PeakMegabytes());
    return failed ? 1 : 0;
}
