// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's credit chart after a long session against after a short one, in
// the same run: the paint of the chart and the bytes of its series, after 100
// and after 100 000 hands. Both stay flat: the series keeps a fixed number of
// buckets, and the chart paints one stroke per bucket. Each paint of the
// chart is paired with a plain label of its size painted the same way, so the
// ratio holds on a busy machine.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/Paired.h"

#include "bench/app/QtBenchMain.h"
#include "coach/CoachWindow.h"
#include "coach/CreditSeries.h"

namespace {

using namespace quintavo;

// A session's credit: a random walk around 100 with a peak.
CreditSeries Session(int hands) {
    CreditSeries series;
    Points credit = 100;
    std::uint64_t x = 7;
    series.Add(credit);
    for (int hand = 0; hand < hands; ++hand) {
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        credit = std::max<Points>(1, credit + static_cast<Points>((x >> 33) % 21) - 10);
        series.Add(credit);
    }
    return series;
}

void BM_CreditChartPaint(benchmark::State& state) {
    const CreditSeries series = Session(static_cast<int>(state.range(0)));
    QWidget parent;
    CreditChart chart(&parent);
    chart.resize(CoachWindow::kWidth - 16, 32);
    chart.SetCredit(series);
    QLabel plain(QStringLiteral("Credit 100 to 250 over the session"), &parent);
    plain.resize(chart.size());
    QImage image(chart.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    using Clock = std::chrono::steady_clock;
    const auto us = [](Clock::time_point start) { return std::chrono::duration<double, std::micro>(Clock::now() - start).count(); };
    std::vector<double> chartUs, plainUs;
    for (auto _ : state) {
        auto start = Clock::now();
        chart.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        chartUs.push_back(us(start));
        start = Clock::now();
        plain.render(&image);
        benchmark::DoNotOptimize(image.constBits());
        plainUs.push_back(us(start));
        state.SetIterationTime(chartUs.back() / 1e6);
    }
    state.counters["chart_us"] = bench::Median(chartUs);
    state.counters["plain_label_us"] = bench::Median(plainUs);
    state.counters["ratio"] = bench::Median(chartUs) / bench::Median(plainUs);
    state.counters["buckets"] = static_cast<double>(series.Buckets().size());
    state.counters["seriesBytes"] =
        static_cast<double>(sizeof(series) + series.Buckets().capacity() * sizeof(CreditSeries::Bucket));
}
BENCHMARK(BM_CreditChartPaint)->Arg(100)->Arg(100'000)->Arg(1'000'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One hand added to a long session's series: constant, merges included.
void BM_CreditSeriesAdd(benchmark::State& state) {
    CreditSeries series = Session(static_cast<int>(state.range(0)));
    Points credit = series.Last();
    for (auto _ : state) {
        series.Add(++credit);
        benchmark::DoNotOptimize(series.Buckets().data());
    }
}
BENCHMARK(BM_CreditSeriesAdd)->Arg(100)->Arg(100'000)->Arg(1'000'000);

}  // namespace

int main(int argc, char** argv) { return quintavo::RunQtBenchmarks(argc, argv); }
