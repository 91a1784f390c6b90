// SPDX-License-Identifier: GPL-3.0-or-later
// What the benches that time a real program against a reference share: the
// median of paired figures, and the options that name the two programs.
#pragma once

#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quintavo::bench {

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct PairedOptions {
    int pairs = 0;
    std::string program;
    std::string reference;  // left as it is when the bench takes no --reference
};

// --pairs N, --program PATH and, where `reference` is given, --reference PATH
// over the defaults in `options`; false, with the usage printed, on anything else.
inline bool ParsePairedOptions(int argc, char** argv, PairedOptions& options, bool reference) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--pairs") {
            options.pairs = std::max(1, std::atoi(argv[++i]));
        } else if (i + 1 < argc && option == "--program") {
            options.program = argv[++i];
        } else if (reference && i + 1 < argc && option == "--reference") {
            options.reference = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--pairs N] [--program PATH]%s\n", argv[0],
                         reference ? " [--reference PATH]" : "");
            return false;
        }
    }
    return true;
}

struct ProgramRun {
    double wall = 0;       // seconds
    double cpu = 0;        // seconds, user and system
    double megabytes = 0;  // peak resident memory
};

// One run of a program with its output thrown away, pinned to the CPU given;
// nothing when it cannot start or ends with a status other than 0.
inline std::optional<ProgramRun> TimeProgram(const std::string& program, const std::vector<std::string>& args, int cpu) {
    std::fflush(nullptr);  // or the child would write our buffered lines out again
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return ProgramRun{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                      seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// The first CPU this process may run on: both runs of a pair share it.
inline int FirstAllowedCpu() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    int cpu = 0;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        while (cpu < CPU_SETSIZE - 1 && !CPU_ISSET(cpu, &allowed)) ++cpu;
    return cpu;
}

inline std::string JoinWords(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "" : " ") + w;
    return s;
}

}  // namespace quintavo::bench
