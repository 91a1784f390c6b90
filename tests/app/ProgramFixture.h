// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Program.h"
#include "platform/DataPaths.h"
#include "tests/support/FakePanelSaver.h"
#include "platform/PictureStore.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/FakeOddsEngine.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RecordingSound.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::testing {

// The whole program over virtual time and a recording sound board.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        Program::Platform p;
        p.paths = std::make_unique<DataPaths>();
        auto c = std::make_unique<ManualClock>();
        clock = c.get();
        p.clock = std::move(c);
        auto s = std::make_unique<RecordingSound>();
        sound = s.get();
        p.sound = std::move(s);
        auto e = std::make_unique<FakeErrorBox>();
        errors = e.get();
        p.errors = std::move(e);
        auto r = std::make_unique<ScriptedRandom>();
        random = r.get();
        p.random = std::move(r);
        p.saver = std::make_unique<FakePanelSaver>();
        auto o = std::make_unique<FakeOddsEngine>(true);  // the real engine's answers, at once
        practiceOdds = o.get();
        p.practiceOdds = std::move(o);
        program = std::make_unique<Program>(std::move(p));
    }

    template <class T = QWidget>
    T* TableChild(const char* name) {
        T* child = program->PRINCIPALE().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The top-level windows on screen, by object name.
    static std::vector<QString> VisibleWindows() {
        std::vector<QString> names;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) names.push_back(w->objectName());
        return names;
    }

    static bool SameImage(const QPixmap& shown, const QPixmap& expected) {
        return !shown.isNull() && shown.toImage().convertToFormat(QImage::Format_RGB32) ==
                                      expected.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The cards the next deal or draw takes, by card number, in slot order.
    void Script(std::initializer_list<int> cards) { random->Script(cards); }

    void After(int ms) { clock->Advance(Millis(ms)); }

    // A pair of aces dealt and held through the draw: the hand ends on a lit
    // "Jacks or Better", ready to be taken or doubled.
    void PlayWinningHand() {
        TableFlow& table = program->Table();
        Script({1, 14, 3, 18, 35});
        table.DealHand();
        After(700);
        for (int slot = 0; slot < 5; ++slot) table.ToggleSlot(slot);
        table.DrawCards();
        After(700);
    }

    ManualClock* clock = nullptr;
    RecordingSound* sound = nullptr;
    FakeErrorBox* errors = nullptr;
    ScriptedRandom* random = nullptr;
    FakeOddsEngine* practiceOdds = nullptr;
    std::unique_ptr<Program> program;
};

}  // namespace quintavo::testing
