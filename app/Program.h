// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <memory>
#include <vector>

#include "interfaces/Clock.h"
#include "platform/DataPaths.h"
#include "interfaces/ErrorBox.h"
#include "interfaces/OddsEngine.h"
#include "interfaces/PanelSaver.h"
#include "interfaces/Signal.h"
#include "interfaces/Sound.h"
#include "rules/Random.h"

class QApplication;
class QWidget;

namespace quintavo {

class CoachFlow;
class CoachWindow;
class DoubleUpFlow;
class OddsAdvisor;
class PracticeFlow;
class PracticeWindow;
class TableFlow;
class TINFO;
class TMagicNumber;
class TPRINCIPALE;
class TRADDOPPIO;
class TRISORSE;

// The whole program: the platform pieces, the two flows and the five screens,
// created once (the picture store first, as the saver and the screens need
// it) and alive until the end.
class Program {
public:
    // What the flows wait, sound, draw and save with. Whatever is left empty
    // is made by the program: the real pieces of the platform.
    struct Platform {
        std::unique_ptr<DataPaths> paths;
        std::unique_ptr<ErrorBox> errors;
        std::unique_ptr<Sound> sound;
        std::unique_ptr<Clock> clock;
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<PanelSaver> saver;  // empty: saves store pictures to the picture folder
        // The practice's own engine, so that its magic number never unmakes
        // the game's; empty: another OddsAdvisor, made at the first R.
        std::unique_ptr<OddsEngine> practiceOdds;
    };

    // Application-wide settings: the language (the system's, with its
    // translations), the name shown on the taskbar, the launcher the window
    // belongs to (org.quintavo.Quintavo.desktop), the icon, and
    // an end decided by the chooser alone (the chooser is hidden while the
    // table shows, and hiding a window must not end the game).
    static void SetUpApplication(QApplication& app);

    explicit Program(Platform platform = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Shows the chooser.
    void Start();
    // Shows the chooser and runs the event loop until the chooser closes.
    int Run();
    // The chooser has closed: the program is over.
    bool Ended() const { return ended_; }

    TMagicNumber& MagicNumber() { return *magicNumber_; }
    // The table, double-up and rules screens make their elements after the
    // chooser is on screen; asked for here, a screen has them made first.
    TPRINCIPALE& PRINCIPALE();
    TRADDOPPIO& RADDOPPIO();
    TRISORSE& RISORSE() { return *risorse_; }
    TINFO& INFO();
    TableFlow& Table() { return *table_; }
    DoubleUpFlow& DoubleUp() { return *doubleUp_; }
    CoachFlow& Coach() { return *coach_; }
    OddsAdvisor& Advisor() { return *advisor_; }
    // The five screens in the game's order: chooser, table, double-up,
    // store, rules; as they are, elements made or not.
    const std::vector<QWidget*>& Screens() const { return screens_; }
    // The coach's window beside the table: made at the first press of C, null before.
    CoachWindow* CoachScreen() { return coachWindow_.get(); }
    // Key C on the table or the double-up screen: opens or closes the coach.
    void ToggleCoach();
    // The practice over the table, with its flow: made at the first press of
    // R (on the table or the chooser), null before.
    PracticeWindow* PracticeScreen() { return practiceWindow_.get(); }
    PracticeFlow* Practice() { return practice_.get(); }
    // Key R on the table or the chooser: opens or closes the practice.
    void TogglePractice();

private:
    class KeepOpen;
    void End();
    QWidget* WindowInFront() const;

    Platform platform_;
    std::unique_ptr<KeepOpen> keepTableOpen_;
    std::unique_ptr<OddsAdvisor> advisor_;  // the hint key's; prepares nothing until asked
    std::unique_ptr<TableFlow> table_;
    std::unique_ptr<DoubleUpFlow> doubleUp_;
    std::unique_ptr<CoachFlow> coach_;  // follows the play; figures once the engine is warm

    // Screens, destroyed before the flows they show.
    std::unique_ptr<TMagicNumber> magicNumber_;
    std::unique_ptr<TPRINCIPALE> principale_;
    std::unique_ptr<TRADDOPPIO> raddoppio_;
    std::unique_ptr<TRISORSE> risorse_;
    std::unique_ptr<TINFO> info_;
    std::vector<QWidget*> screens_;
    std::unique_ptr<CoachWindow> coachWindow_;
    std::unique_ptr<PracticeFlow> practice_;
    std::unique_ptr<PracticeWindow> practiceWindow_;

    bool ended_ = false;
    bool running_ = false;
    bool firstStart_ = true;
    std::vector<Connection> wiring_;  // whose listeners act on the program itself or a flow
};

}  // namespace quintavo
