// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

#include <chrono>
#include <random>
#include <utility>

#include "coach/CoachWindow.h"
#include "coach/PracticeFlow.h"
#include "coach/PracticeWindow.h"
#include "platform/OddsAdvisor.h"
#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "platform/DataPaths.h"
#include "platform/FilePanelSaver.h"
#include "platform/Language.h"
#include "platform/PictureStore.h"
#include "platform/QtClock.h"
#include "platform/QtErrorBox.h"
#include "platform/Screen.h"
#include "platform/ScreenWindow.h"
#include "platform/SdlSound.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "rules/Random.h"
#include "coach/CoachFlow.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"

namespace quintavo {

// Once the table shows, only game over ends the game: a close from the
// system (Alt+F4) would otherwise hide the table and leave the game running
// with no window at all.
class Program::KeepOpen final : public QObject {
public:
    explicit KeepOpen(const bool& ended) : ended_(ended) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close || ended_) return false;
        event->ignore();
        return true;
    }

private:
    const bool& ended_;
};

void Program::SetUpApplication(QApplication& app) {
    UseSystemLanguage(app);
    QCoreApplication::setApplicationName(QStringLiteral("Quintavo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quintavo"));
    // The launcher's name: a Wayland shell matches the window to it by this app id.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quintavo.Quintavo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/icon.png")));
    app.setQuitOnLastWindowClosed(false);
}

Program::Program(Platform platform) : platform_(std::move(platform)) {
    Platform& p = platform_;
    if (!p.paths) p.paths = std::make_unique<DataPaths>();
    QtErrorBox* qtErrors = nullptr;
    if (!p.errors) {
        auto made = std::make_unique<QtErrorBox>();
        qtErrors = made.get();
        p.errors = std::move(made);
    }
    if (!p.sound) {
        // Loads nothing and opens no device until the first cue.
        p.sound = std::make_unique<SdlSound>(*p.errors, *p.paths);
    }
    if (!p.clock) p.clock = MakeQtClock();
    if (!p.random) p.random = std::make_unique<ClockSeededRandom>();
    // The store comes first: the saver saves its pictures and the screens
    // show them. It decodes them once the chooser is on screen (the chooser
    // needs none), or whenever one is asked for first.
    risorse_ = std::make_unique<TRISORSE>(PictureScale(), nullptr, TRISORSE::Decode::WhenStarted);
    if (!p.saver) p.saver = std::make_unique<FilePanelSaver>(*risorse_, *p.paths);

    table_ = std::make_unique<TableFlow>(*p.clock, *p.sound, *p.random, *p.errors, *p.saver);
    doubleUp_ = std::make_unique<DoubleUpFlow>(*p.clock, *p.sound, *p.random, *table_);
    advisor_ = std::make_unique<OddsAdvisor>();
    table_->SetAdvisor(advisor_.get());
    coach_ = std::make_unique<CoachFlow>(*p.clock, *table_, *advisor_);
    coach_->FollowDoubleUp(*doubleUp_);

    // The other four screens; the first is the main window. The screens
    // behind the chooser make their elements once the chooser is on screen
    // (Start), or when first needed.
    magicNumber_ = std::make_unique<TMagicNumber>();
    principale_ = std::make_unique<TPRINCIPALE>(*table_, *risorse_, Elements::Later);  // hidden until a number is picked
    raddoppio_ = std::make_unique<TRADDOPPIO>(*doubleUp_, *risorse_, Elements::Later);
    info_ = std::make_unique<TINFO>(*risorse_, Elements::Later);
    screens_ = {magicNumber_.get(), principale_.get(), raddoppio_.get(), risorse_.get(), info_.get()};

    principale_->SetPictureFolder(p.paths->PictureFolderShown());

    // One program on the taskbar: the double-up and rules screens belong to the table.
    MakeOwnedWindow(*raddoppio_, *principale_);
    MakeOwnedWindow(*info_, *principale_);

    magicNumber_->AttachTable(*table_, *principale_);
    keepTableOpen_ = std::make_unique<KeepOpen>(ended_);
    principale_->installEventFilter(keepTableOpen_.get());
    QObject::connect(magicNumber_.get(), &TMagicNumber::Closed, [this] { End(); });
    // Each connection is kept by the screen its listener acts on, or by the
    // program, so that it ends with what it calls.
    magicNumber_->Keep(table_->CloseProgram.Connect([this] { magicNumber_->close(); }));
    raddoppio_->Keep(table_->OpenDoubleUp.Connect([this] { raddoppio_->show(); }));
    info_->Keep(principale_->ShowRules.Connect([this] { info_->show(); }));
    wiring_.push_back(principale_->ToggleCoach.Connect([this] { ToggleCoach(); }));
    wiring_.push_back(raddoppio_->ToggleCoach.Connect([this] { ToggleCoach(); }));
    wiring_.push_back(principale_->TogglePractice.Connect([this] { TogglePractice(); }));
    wiring_.push_back(magicNumber_->TogglePractice.Connect([this] { TogglePractice(); }));
    // An error box comes over the screen in front.
    if (qtErrors) wiring_.push_back(qtErrors->CurrentWindow.Connect([this](QWidget*& front) { front = WindowInFront(); }));
    principale_->Keep(doubleUp_->BringTableToFront.Connect([this] {
        principale_->raise();
        principale_->activateWindow();
    }));
}

Program::~Program() {
    // Screens before the flows they call, the flows before the saver, the
    // saver before the store it saves from; the coach before the table it
    // belongs to.
    coachWindow_.reset();
    practiceWindow_.reset();
    practice_.reset();
    platform_.practiceOdds.reset();
    info_.reset();
    raddoppio_.reset();
    principale_.reset();
    magicNumber_.reset();
    coach_.reset();
    doubleUp_.reset();
    table_.reset();
    advisor_.reset();
    platform_.saver.reset();
    risorse_.reset();
    platform_.sound.reset();
}

QWidget* Program::WindowInFront() const {
    for (QWidget* w : {static_cast<QWidget*>(practiceWindow_.get()), static_cast<QWidget*>(info_.get()),
                       static_cast<QWidget*>(raddoppio_.get()), static_cast<QWidget*>(principale_.get())})
        if (w && w->isVisible() && w->isActiveWindow()) return w;
    for (QWidget* w : {static_cast<QWidget*>(raddoppio_.get()), static_cast<QWidget*>(info_.get()),
                       static_cast<QWidget*>(principale_.get()), static_cast<QWidget*>(magicNumber_.get())})
        if (w && w->isVisible()) return w;
    return nullptr;
}

TPRINCIPALE& Program::PRINCIPALE() {
    principale_->EnsureBuilt();
    return *principale_;
}

TRADDOPPIO& Program::RADDOPPIO() {
    raddoppio_->EnsureBuilt();
    return *raddoppio_;
}

TINFO& Program::INFO() {
    info_->EnsureBuilt();
    return *info_;
}

// Made at the first C, not at the start: a game that never asks for the
// coach makes not even its window. Its parts come with its first showing.
void Program::ToggleCoach() {
    if (!coachWindow_) {
        coachWindow_ = std::make_unique<CoachWindow>(*principale_);
        CoachWindow& window = *coachWindow_;
        wiring_.push_back(window.WarningSwitched.Connect([this](bool on) { coach_->SetWarning(on); }));
        wiring_.push_back(window.ShownChanged.Connect([this](bool shown) { coach_->SetWatching(shown); }));
        wiring_.push_back(window.HoldChosen.Connect([this](unsigned mask) { coach_->ChooseHold(mask); }));
        wiring_.push_back(window.TierChosen.Connect([this](int lines) { coach_->SetChartTier(lines); }));
        wiring_.push_back(window.MistakeOpened.Connect([this](int index) {
            if (index < 0) coach_->CloseMistake();
            else coach_->OpenMistake(index);
        }));
        window.Keep(coach_->Changed.Connect([&window, this] {
            if (window.isVisible()) window.Show(coach_->View());
        }));
    }
    CoachWindow& window = *coachWindow_;
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.Show(coach_->View());  // figures before the first paint
    window.show();
}

// Made at the first R: its own engine, its own seed, its window over the
// table. It reads the game's magic number and nothing else of the game.
void Program::TogglePractice() {
    if (!practiceWindow_) {
        if (!platform_.practiceOdds) platform_.practiceOdds = std::make_unique<OddsAdvisor>();
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        const std::uint64_t seed = (std::uint64_t{device()} << 32 ^ device()) ^ now;
        practice_ = std::make_unique<PracticeFlow>(*platform_.practiceOdds, seed, table_->State().ChosenMagicNumber);
        practiceWindow_ = std::make_unique<PracticeWindow>(*practice_, *risorse_, *principale_);
        // Opened from the chooser, the table is not there to take the keys back.
        practiceWindow_->Keep(practiceWindow_->Hidden.Connect([this] {
            if (magicNumber_->isVisible() && !principale_->isVisible()) magicNumber_->activateWindow();
        }));
    }
    if (practiceWindow_->isVisible()) {
        practiceWindow_->hide();
        return;
    }
    practice_->FollowGame(table_->State().ChosenMagicNumber);
    practiceWindow_->show();
}

void Program::Start() {
    if (std::exchange(firstStart_, false)) {
        AfterFirstPaint(*magicNumber_, [this] {
            risorse_->StartDecoding();
            principale_->EnsureBuilt();
            raddoppio_->EnsureBuilt();
            info_->EnsureBuilt();
        });
    }
    magicNumber_->show();
}

int Program::Run() {
    Start();
    if (ended_) return 0;
    running_ = true;
    const int code = QCoreApplication::exec();
    running_ = false;
    return code;
}

void Program::End() {
    if (ended_) return;
    ended_ = true;
    // Everything else only hides: the game ends here alone.
    if (coachWindow_) coachWindow_->hide();
    if (practiceWindow_) practiceWindow_->hide();
    info_->hide();
    raddoppio_->hide();
    principale_->hide();
    if (running_) QCoreApplication::exit(0);
}

}  // namespace quintavo
