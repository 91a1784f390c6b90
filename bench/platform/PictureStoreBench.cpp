// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the picture store: time to build it, and the memory it holds.
#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

#include "platform/PictureStore.h"

namespace {

using quintavo::TRISORSE;

// Kilobytes of a /proc/self/status field (VmHWM: peak resident set, VmRSS: resident now).
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Runs first, in a fresh process, so that the peak it reports is the store's
// own. Argument: the picture set, 1 or 2. gui_cpu_ms is what the GUI thread
// spends before the table shows: making the store and the one picture the
// double-up screen takes at start; the worker decodes the rest meanwhile.
// gui_cpu_ms_all_at_once: every picture asked for at once, straight after,
// so that the GUI thread decodes whatever the worker has not reached.
void BM_StoreFirstBuild(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const long peakBefore = StatusKb("VmHWM"), rssBefore = StatusKb("VmRSS");
        const double cpuBefore = ThreadCpuMs();
        auto store = std::make_unique<TRISORSE>(scale, nullptr);
        benchmark::DoNotOptimize(store->Picture("TAKE"));
        state.counters["gui_cpu_ms"] = ThreadCpuMs() - cpuBefore;
        store->WaitUntilDecoded();
        state.counters["gui_cpu_ms_all_at_once"] = ThreadCpuMs() - cpuBefore;
        state.counters["peak_rss_delta_MB"] = (StatusKb("VmHWM") - peakBefore) / 1024.0;
        state.counters["rss_delta_MB"] = (StatusKb("VmRSS") - rssBefore) / 1024.0;
        state.counters["held_MB"] = static_cast<double>(store->MemoryBytes()) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_StoreFirstBuild)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

// The whole decode of a set, wall time, worker included.
void BM_StoreBuild(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    std::size_t held = 0;
    for (auto _ : state) {
        TRISORSE store(scale, nullptr);
        store.WaitUntilDecoded();
        held = store.MemoryBytes();
        benchmark::DoNotOptimize(&store);
    }
    state.counters["held_MB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["pictures"] = static_cast<double>(TRISORSE::Names().size());
}
BENCHMARK(BM_StoreBuild)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The TurboJPEG decode alone, out of the store's whole cost.
void BM_DecodeAllJpegs(benchmark::State& state) {
    std::vector<QByteArray> jpegs;
    std::size_t jpegBytes = 0, pixelBytes = 0;
    for (const auto& name : TRISORSE::Names()) {
        QFile file(QStringLiteral(":/store/%1.jpg").arg(QString::fromStdString(name)));
        if (file.open(QIODevice::ReadOnly)) jpegs.push_back(file.readAll());
        jpegBytes += static_cast<std::size_t>(jpegs.back().size());
    }
    for (auto _ : state) {
        pixelBytes = 0;
        for (const auto& jpeg : jpegs) {
            const QImage image = quintavo::DecodeJpeg(jpeg);
            pixelBytes += static_cast<std::size_t>(image.sizeInBytes());
        }
    }
    state.counters["jpeg_MB"] = static_cast<double>(jpegBytes) / (1024.0 * 1024.0);
    state.counters["rgb_MB"] = static_cast<double>(pixelBytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeAllJpegs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // pixmaps need a GUI application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
