#include "app/Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>

#include <utility>

#include "app/CoachWindow.h"
#include "app/OddsAdvisor.h"
#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "app/platform/DataPaths.h"
#include "app/platform/DeferredSound.h"
#include "app/platform/PanelSaver.h"
#include "app/platform/QtClock.h"
#include "app/platform/QtErrorBox.h"
#include "app/platform/SdlLibrary.h"
#include "app/platform/ScreenWindow.h"
#include "app/platform/SdlSound.h"
#include "app/platform/Widgets.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "rules/Random.h"
#include "table/CoachFlow.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"

namespace quintavo {

// The table flow takes its saver when it is made, but the picture store it
// saves from comes later in the order of creation: this one passes the calls
// on once the store exists.
class Program::LateSaver final : public PanelSaver {
public:
    void SetTarget(PanelSaver& target) { target_ = &target; }
    std::optional<std::string> Save(std::string_view pictureName, std::string_view fileName) override {
        if (!target_) return std::string("The pictures are not loaded yet.");
        return target_->Save(pictureName, fileName);
    }

private:
    PanelSaver* target_ = nullptr;
};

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
    QCoreApplication::setApplicationName(QStringLiteral("Quintavo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quintavo"));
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
        p.sound = std::make_unique<DeferredSound>(
            [this] { return std::make_unique<SdlSound>(*platform_.errors, *platform_.paths); });
        soundAfterPaint_ = true;
    }
    if (!p.clock) p.clock = MakeQtClock();
    if (!p.random) p.random = std::make_unique<ClockSeededRandom>();
    lateSaver_ = std::make_unique<LateSaver>();
    PanelSaver& saver = p.saver ? *p.saver : *lateSaver_;

    table_ = std::make_unique<TableFlow>(*p.clock, *p.sound, *p.random, *p.errors, saver);
    doubleUp_ = std::make_unique<DoubleUpFlow>(*p.clock, *p.sound, *p.random, *table_);
    advisor_ = std::make_unique<OddsAdvisor>();
    table_->SetAdvisor(advisor_.get());
    coach_ = std::make_unique<CoachFlow>(*p.clock, *table_, *advisor_);
    doubleUp_->Followed = [this] { coach_->DoubleUpChanged(doubleUp_->State(), doubleUp_->IsOpen()); };

    // The five screens, in order; the first is the main window. The table and
    // the double-up screen take their pictures only when shown, by which time
    // the store exists. The screens behind the chooser make their elements
    // once the chooser is on screen (Start), or when first shown.
    magicNumber_ = std::make_unique<TMagicNumber>();
    screens_.push_back(magicNumber_.get());
    principale_ = std::make_unique<TPRINCIPALE>(*table_, Elements::Later);  // hidden until a number is picked
    screens_.push_back(principale_.get());
    raddoppio_ = std::make_unique<TRADDOPPIO>(*doubleUp_, Elements::Later);
    screens_.push_back(raddoppio_.get());
    // Decodes its pictures once the chooser is on screen (the chooser needs
    // none), or whenever one is asked for first.
    risorse_ = std::make_unique<TRISORSE>(PictureScale(), nullptr, TRISORSE::Decode::WhenStarted);
    screens_.push_back(risorse_.get());
    info_ = std::make_unique<TINFO>(*risorse_, Elements::Later);
    screens_.push_back(info_.get());

    if (!p.saver) {
        p.saver = std::make_unique<FilePanelSaver>(*risorse_, *p.paths);
        lateSaver_->SetTarget(*p.saver);
    }
    principale_->SetStore(*risorse_);
    raddoppio_->SetStore(*risorse_);
    principale_->SetPictureFolder(p.paths->PictureFolderShown());

    // One program on the taskbar: the double-up and rules screens belong to the table.
    MakeOwnedWindow(*raddoppio_, *principale_);
    MakeOwnedWindow(*info_, *principale_);

    magicNumber_->AttachTable(*table_, *principale_);
    keepTableOpen_ = std::make_unique<KeepOpen>(ended_);
    principale_->installEventFilter(keepTableOpen_.get());
    QObject::connect(magicNumber_.get(), &TMagicNumber::Closed, [this] { End(); });
    table_->CloseProgram = [this] { magicNumber_->close(); };
    table_->OpenDoubleUp = [this] { raddoppio_->show(); };
    principale_->ShowRules = [this] { info_->show(); };
    principale_->ToggleCoach = [this] { ToggleCoach(); };
    raddoppio_->ToggleCoach = [this] { ToggleCoach(); };
    if (qtErrors) {
        // An error box comes over the screen in front.
        qtErrors->CurrentWindow = [this]() -> QWidget* {
            for (QWidget* w : {static_cast<QWidget*>(info_.get()), static_cast<QWidget*>(raddoppio_.get()),
                               static_cast<QWidget*>(principale_.get())})
                if (w && w->isVisible() && w->isActiveWindow()) return w;
            for (QWidget* w : {static_cast<QWidget*>(raddoppio_.get()), static_cast<QWidget*>(info_.get()),
                               static_cast<QWidget*>(principale_.get()), static_cast<QWidget*>(magicNumber_.get())})
                if (w && w->isVisible()) return w;
            return nullptr;
        };
    }
    doubleUp_->BringTableToFront = [this] {
        principale_->raise();
        principale_->activateWindow();
    };
}

Program::~Program() {
    if (auto* qtErrors = dynamic_cast<QtErrorBox*>(platform_.errors.get())) qtErrors->CurrentWindow = nullptr;
    table_->CloseProgram = nullptr;
    table_->OpenDoubleUp = nullptr;
    doubleUp_->BringTableToFront = nullptr;
    doubleUp_->Followed = nullptr;
    principale_->removeEventFilter(keepTableOpen_.get());
    // Screens before the store they show and the flows they call; the coach
    // before the table it belongs to.
    if (coachWindow_) coach_->Changed = nullptr;
    coachWindow_.reset();
    info_.reset();
    raddoppio_.reset();
    principale_.reset();
    magicNumber_.reset();
    risorse_.reset();
    coach_.reset();
    doubleUp_.reset();
    table_->SetAdvisor(nullptr);
    advisor_.reset();
    table_.reset();
    platform_.saver.reset();
    platform_.sound.reset();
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

// Made here rather than at start: a game that never asks for the coach
// builds nothing of it, and it needs no build-later code of its own.
void Program::ToggleCoach() {
    if (!coachWindow_) {
        coachWindow_ = std::make_unique<CoachWindow>(*principale_);
        CoachWindow& window = *coachWindow_;
        window.WarningSwitched = [this](bool on) { coach_->SetWarning(on); };
        window.ShownChanged = [this](bool shown) { coach_->SetWatching(shown); };
        coach_->Changed = [this] {
            if (coachWindow_->isVisible()) coachWindow_->Show(coach_->View());
        };
    }
    CoachWindow& window = *coachWindow_;
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.Show(coach_->View());  // figures before the first paint
    window.show();
}

void Program::Start() {
    if (std::exchange(firstStart_, false)) {
        AfterFirstPaint(*magicNumber_, [this, sound = soundAfterPaint_] {
            risorse_->StartDecoding();
            principale_->EnsureBuilt();
            raddoppio_->EnsureBuilt();
            info_->EnsureBuilt();
            if (sound) PreloadSdlMixer();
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
    info_->hide();
    raddoppio_->hide();
    principale_->hide();
    if (running_) QCoreApplication::exit(0);
}

}  // namespace quintavo
