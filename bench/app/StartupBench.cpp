// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the real game as a player waits for it: from exec until the
// X server maps the chooser, seen from outside through the root window's
// MapNotify on a virtual X server of our own. Each run of the game is paired
// back to back with a bare Qt window of the same size, and the median of the
// pairs' ratios is the figure: the machine may be shared and noisy, a ratio
// taken run against run is not.
//
//   bench_startup [--pairs N] [--program PATH] [--reference PATH]
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/Paired.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChooserWidth = 442;
constexpr int kChooserHeight = 194;

pid_t Spawn(const std::string& program, const std::string& display) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);  // the programs' warnings would drown the figures
        const char* argv[] = {program.c_str(), nullptr};
        execv(program.c_str(), const_cast<char* const*>(argv));
        _exit(127);
    }
    return pid;
}

void End(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A virtual X server on the first free display, for the life of the bench.
class VirtualServer {
public:
    VirtualServer() {
        for (int number = 90; number < 190 && !x_; ++number) {
            if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
                std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
                continue;
            name_ = ":" + std::to_string(number);
            pid_ = fork();
            if (pid_ == 0) {
                execlp("Xvfb", "Xvfb", name_.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int tries = 0; tries < 100 && !x_; ++tries) {
                usleep(50'000);
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // taken meanwhile, or no Xvfb
                x_ = XOpenDisplay(name_.c_str());
            }
            if (!x_) End(pid_);
        }
    }
    ~VirtualServer() {
        if (x_) XCloseDisplay(x_);
        if (x_) End(pid_);
    }
    Display* X() const { return x_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    pid_t pid_ = -1;
    Display* x_ = nullptr;
};

// Milliseconds from exec until a window of the chooser's size is mapped, or
// nullopt when none is within 20 s.
std::optional<double> TimeToMap(const VirtualServer& server, const std::string& program) {
    Display* x = server.X();
    const Window root = DefaultRootWindow(x);
    XSelectInput(x, root, SubstructureNotifyMask);
    XSync(x, True);  // nothing left from the run before
    const auto start = Clock::now();
    const pid_t pid = Spawn(program, server.Name());
    std::optional<double> shown;
    while (!shown && Clock::now() - start < std::chrono::seconds(20)) {
        if (!XPending(x)) {
            pollfd fd{ConnectionNumber(x), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(x, &event);
        if (event.type != MapNotify) continue;
        const auto mapped = Clock::now();
        XWindowAttributes attributes;
        if (XGetWindowAttributes(x, event.xmap.window, &attributes) && attributes.width == kChooserWidth &&
            attributes.height == kChooserHeight)
            shown = std::chrono::duration<double, std::milli>(mapped - start).count();
    }
    End(pid);
    XSelectInput(x, root, NoEventMask);
    XSync(x, True);
    return shown;
}

using quintavo::bench::Median;

}  // namespace

int main(int argc, char* argv[]) {
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    quintavo::bench::PairedOptions options{21, (here / "quintavo").string(),
                                           (here / "quintavo_bare_window_probe").string()};
    if (!quintavo::bench::ParsePairedOptions(argc, argv, options, true)) return 2;
    const int pairs = options.pairs;
    const std::string& program = options.program;
    const std::string& reference = options.reference;
    for (const std::string& file : {program, reference}) {
        if (access(file.c_str(), X_OK) != 0) {
            std::fprintf(stderr, "%s: not an executable file: %s\n", argv[0], std::strerror(errno));
            return 2;
        }
    }
    VirtualServer server;
    if (!server.X()) {
        std::fprintf(stderr, "%s: could not start Xvfb on a free display\n", argv[0]);
        return 1;
    }

    TimeToMap(server, program);  // the first run pays for a cold disk cache
    TimeToMap(server, reference);
    std::vector<double> ratios, game, bare;
    for (int pair = 0; pair < pairs; ++pair) {
        // Alternating which runs first cancels what one run leaves to the next.
        const bool gameFirst = pair % 2 == 0;
        std::optional<double> a = TimeToMap(server, gameFirst ? program : reference);
        std::optional<double> b = TimeToMap(server, gameFirst ? reference : program);
        if (!gameFirst) std::swap(a, b);
        if (!a || !b) {
            std::fprintf(stderr, "%s: no window of %dx%d was mapped by %s\n", argv[0], kChooserWidth, kChooserHeight,
                         !a ? program.c_str() : reference.c_str());
            return 1;
        }
        game.push_back(*a);
        bare.push_back(*b);
        ratios.push_back(*a / *b);
        std::printf("pair %2d  game %7.1f ms  bare window %7.1f ms  ratio %.2f\n", pair + 1, *a, *b, *a / *b);
    }
    std::printf("exec to chooser mapped, median of %d pairs: game %.1f ms, bare window %.1f ms, ratio %.2f\n",
                pairs, Median(game), Median(bare), Median(ratios));
    return 0;
}
