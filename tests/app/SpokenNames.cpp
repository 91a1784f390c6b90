// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test by itself: starts the real program in the language the
// environment asks for (as the game chooses it), plays a hand to a win held
// on the table and opens the rules, then prints what a screen reader is told
// of every element of the table, the double-up and the rules screen (its
// name), and what each shows (its text and tooltip), one element a line:
//   screen <TAB> element <TAB> spoken name <TAB> text <TAB> tooltip
// tests/app/l10n_e2e_test.sh reads it under a virtual X server.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <memory>

#include "app/Program.h"
#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "doubleup/TRADDOPPIO.h"
#include "platform/DataPaths.h"
#include "platform/Widgets.h"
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

QString OneLine(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' ')); }

void Print(QWidget& screen) {
    QApplication::processEvents();
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString spoken = face ? face->text(QAccessible::Name) : QString();
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* heading = qobject_cast<ShadowLabel*>(w)) text = heading->Text();
        std::printf("%s\t%s\t%s\t%s\t%s\n", qPrintable(screen.objectName()), qPrintable(w->objectName()),
                    qPrintable(OneLine(spoken)), qPrintable(OneLine(text)), qPrintable(OneLine(w->toolTip())));
    }
    std::printf("%s\t(window)\t%s\t%s\t\n", qPrintable(screen.objectName()), qPrintable(screen.accessibleName()),
                qPrintable(screen.windowTitle()));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Program::SetUpApplication(app);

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

    program.Start();
    program.MagicNumber().ChooseMagicNumber(3);
    TableFlow& table = program.Table();
    deal.Script({1, 14, 3, 18, 53});  // two aces, a 3 of the magic number, the jolly
    table.DealHand();
    time.Advance(Millis(700));
    table.ToggleSlot(0);
    program.PRINCIPALE().Refresh();
    Print(program.PRINCIPALE());

    table.ToggleSlot(1);
    table.DrawCards();
    time.Advance(Millis(700));
    table.StartDoubleUp();
    program.RADDOPPIO().Refresh();
    Print(program.RADDOPPIO());

    program.INFO().show();
    Print(program.INFO());
    return 0;
}
