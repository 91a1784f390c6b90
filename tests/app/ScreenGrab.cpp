// SPDX-License-Identifier: GPL-3.0-or-later
// Saves what the player sees of each screen, at fixed moments of a scripted
// game, as PNG files: run it on two builds and compare the files pixel for
// pixel to show that a change of code changed nothing on screen.
//
//   QT_QPA_PLATFORM=offscreen quintavo_screen_grab <folder>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "coach/CoachWindow.h"
#include "coach/PracticeFlow.h"
#include "coach/PracticeWindow.h"
#include "app/Program.h"
#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "platform/DataPaths.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "coach/CoachFlow.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/FakePanelSaver.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

using namespace quintavo;
using namespace quintavo::testing;

namespace {

bool failed = false;

void Save(QWidget& screen, const QDir& folder, const char* name) {
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!screen.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// The coach's figures come from the engine's worker thread: wait for them on
// the event loop (a tool, not a test: real time is fine here).
bool CoachHasFigures(Program& program) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        QApplication::processEvents();
        const CoachView& view = program.Coach().View();
        if (!view.Preparing && view.Hand && !view.Hand->Holds.empty()) return true;
    }
    std::fprintf(stderr, "the coach's figures never came\n");
    failed = true;
    return false;
}

// A practice hand held and answered, graded once its engine is ready.
bool PracticeGraded(Program& program) {
    PracticeFlow& practice = *program.Practice();
    for (int slot : {0, 1}) practice.ToggleSlot(slot);
    practice.Answer();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        QApplication::processEvents();
        if (practice.View().Grade) return true;
    }
    std::fprintf(stderr, "the practice's grade never came\n");
    failed = true;
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program::SetUpApplication(app);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }

    Program::Platform p;
    p.paths = std::make_unique<DataPaths>();
    auto clock = std::make_unique<ManualClock>();
    ManualClock& time = *clock;
    p.clock = std::move(clock);
    p.sound = std::make_unique<RecordingSound>();
    p.errors = std::make_unique<FakeErrorBox>();
    auto random = std::make_unique<ScriptedRandom>();
    ScriptedRandom& deal = *random;
    p.random = std::move(random);
    p.saver = std::make_unique<FakePanelSaver>();
    Program program(std::move(p));
    const auto after = [&](int ms) { time.Advance(Millis(ms)); };

    program.Start();
    Save(program.MagicNumber(), folder, "1-chooser");

    program.MagicNumber().ChooseMagicNumber(3);
    Save(program.PRINCIPALE(), folder, "2-table-shown");

    TableFlow& table = program.Table();
    deal.Script({1, 14, 3, 18, 53});  // two aces, a 3 of the magic number, the jolly
    table.DealHand();
    after(250);
    Save(program.PRINCIPALE(), folder, "3-table-revealing");
    after(450);
    Save(program.PRINCIPALE(), folder, "4-table-dealt");
    program.ToggleCoach();
    if (CoachHasFigures(program)) Save(*program.CoachScreen(), folder, "4b-coach-dealt");

    for (int slot : {0, 1, 2, 4}) table.ToggleSlot(slot);
    program.PRINCIPALE().Refresh();
    Save(program.PRINCIPALE(), folder, "5-table-held");
    deal.Script({27});  // the ace of clubs: four of a kind with the jolly
    table.DrawCards();
    after(700);
    Save(program.PRINCIPALE(), folder, "6-table-win");
    Save(*program.CoachScreen(), folder, "6b-coach-win");
    time.RunUntilIdle(Millis(60000));  // the jackpot paid out
    Save(program.PRINCIPALE(), folder, "7-table-paid");

    program.PRINCIPALE().Image13Click();  // the reward picture instead of the title
    Save(program.PRINCIPALE(), folder, "8-table-panel");

    program.PRINCIPALE().Image28Click();
    Save(program.RADDOPPIO(), folder, "9-doubleup-open");
    program.RADDOPPIO().Image11Click();
    after(100);
    Save(program.RADDOPPIO(), folder, "10-doubleup-called");
    Save(*program.CoachScreen(), folder, "10b-coach-doubleup");
    time.RunUntilIdle(Millis(60000));
    Save(program.PRINCIPALE(), folder, "11-table-after-doubleup");
    program.ToggleCoach();  // closed again: the rest shows the game without it

    program.PRINCIPALE().Image14Click();
    Save(program.INFO(), folder, "12-rules");
    program.INFO().Image2Click();

    program.TogglePractice();
    if (PracticeGraded(program)) Save(*program.PracticeScreen(), folder, "12b-practice-graded");
    program.TogglePractice();

    program.PRINCIPALE().Image6Click();
    Save(program.PRINCIPALE(), folder, "13-table-game-over");
    return failed ? 1 : 0;
}
