// SPDX-License-Identifier: GPL-3.0-or-later
// What one tick of the 1 ms jackpot pay-out costs on the GUI thread: the
// flow's step and its view, and the same with the table form refreshed.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PictureStore.h"
#include "interfaces/PanelSaver.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo {
namespace {

class NoSaver final : public PanelSaver {
public:
    std::optional<std::string> Save(std::string_view, std::string_view) override { return std::nullopt; }
};

// A table 610 ms after dealing four kings on a jackpot that never runs dry:
// the pay-out ticks every virtual millisecond.
struct PayingTable {
    testing::ManualClock clock;
    testing::RecordingSound sound;
    testing::ScriptedRandom random;
    testing::FakeErrorBox errors;
    NoSaver saver;
    TableFlow flow{clock, sound, random, errors, saver};

    PayingTable() {
        flow.State().ChosenMagicNumber = 9;
        flow.FormShow();
        flow.State().Jackpot = std::numeric_limits<Points>::max() / 2;
        for (int card : {13, 26, 39, 52, 2}) random.Script({card});  // four kings and a 2
        flow.DealHand();
        clock.Advance(Millis(610));
        sound.Clear();
    }
    void Tick() {
        clock.Advance(Millis(1));
        sound.Clear();  // the recording would otherwise grow
    }
};

// The step alone, no one watching.
void BM_JackpotTickFlowOnly(benchmark::State& state) {
    PayingTable table;
    for (auto _ : state) table.Tick();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JackpotTickFlowOnly);

// The step and the view a form would read.
void BM_JackpotTickFlowAndView(benchmark::State& state) {
    PayingTable table;
    const Connection reading = table.flow.Changed.Connect([&] { benchmark::DoNotOptimize(table.flow.View().Credit); });
    for (auto _ : state) table.Tick();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JackpotTickFlowAndView);

// The step and the real form refreshed (offscreen: painting is left to the
// next frame, as on screen).
void BM_JackpotTickWithForm(benchmark::State& state) {
    PayingTable table;
    TRISORSE store;
    TPRINCIPALE form(table.flow, store);
    form.Refresh();
    for (auto _ : state) table.Tick();  // the form refreshes on the flow's Changed
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JackpotTickWithForm);

}  // namespace
}  // namespace quintavo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
