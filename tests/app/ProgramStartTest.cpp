// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// Checks settings made on the application itself rather than on the Program, so it needs no
// fixture; with quitOnLastWindowClosed false, Qt does not quit when the last window closes, and
// the program must end itself.
TEST(ApplicationSetUp, NamesTheGameAndLeavesItsEndToTheChooser) {
    EXPECT_EQ(QCoreApplication::applicationName(), "Quintavo");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Quintavo");
    EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

// The order of Screens() is checked against the accessors and the object names that the other
// tests and helpers look windows up by.
TEST_F(ProgramTest, StartCreatesTheFiveScreensInOrderAndShowsOnlyTheChooser) {
    const std::vector<QWidget*>& screens = program->Screens();
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_EQ(screens[0], &program->MagicNumber());
    EXPECT_EQ(screens[1], &program->PRINCIPALE());
    EXPECT_EQ(screens[2], &program->RADDOPPIO());
    EXPECT_EQ(screens[3], &program->RISORSE());
    EXPECT_EQ(screens[4], &program->INFO());
    const char* names[] = {"MagicNumber", "PRINCIPALE", "RADDOPPIO", "RISORSE", "INFO"};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(screens[i]->objectName(), names[i]);

    EXPECT_TRUE(VisibleWindows().empty());
    program->Start();
    EXPECT_EQ(VisibleWindows(), std::vector<QString>{"MagicNumber"});
    // The table waits for a number: its first showing has not run.
    EXPECT_TRUE(sound->events.empty());
    // A MagicNumber of 0 shows that no number has been chosen yet and that the table has not been
    // shown.
    EXPECT_EQ(program->Table().View().MagicNumber, 0);
}

TEST_F(ProgramTest, ChooserAndTableAreCentredOnTheScreen) {
    program->Start();
    const QRect desktop = program->MagicNumber().screen()->availableGeometry();
    EXPECT_EQ(program->MagicNumber().geometry().center(), desktop.center());
    program->MagicNumber().ChooseMagicNumber(2);
    // The table is allowed one pixel of error, because integer centring can be off by one when the
    // window and desktop sizes differ by an odd amount.
    EXPECT_LE((program->PRINCIPALE().geometry().center() - desktop.center()).manhattanLength(), 1);
}

// Runs the program's event loop with the given steps posted into it; a stuck
// loop is ended after a generous bound and reported.
int RunWith(Program& program, std::function<void()> steps, bool* stuck) {
    // Posted with a zero delay, the steps run only once Run() has entered the event loop, so
    // anything they do to end the program acts on a loop that is running.
    QTimer::singleShot(0, steps);
    QTimer guard;
    guard.setSingleShot(true);
    // If nothing ends the loop within 10 seconds, the guard exits it with 99 and sets *stuck, so a
    // test can tell a hang apart from the program's own exit code of 0.
    QObject::connect(&guard, &QTimer::timeout, [stuck] {
        *stuck = true;
        QCoreApplication::exit(99);
    });
    guard.start(10000);
    return program.Run();
}

TEST_F(ProgramTest, GameOverEndsTheProgramOneAndAHalfSecondsLater) {
    bool stuck = false;
    bool endedEarly = true;
    const int code = RunWith(*program, [&] {
        program->MagicNumber().ChooseMagicNumber(6);
        QTest::mouseClick(TableChild<PictureBox>("Image6"), Qt::LeftButton);  // exit icon
        // Virtual time is advanced in two steps: at 1499 ms the program must still be running, and
        // the last millisecond brings it to exactly 1500 ms, when it must end.
        After(1499);
        endedEarly = program->Ended();
        After(1);
    }, &stuck);

    EXPECT_FALSE(stuck);
    EXPECT_FALSE(endedEarly);
    EXPECT_TRUE(program->Ended());
    // A 0 means the program ended the loop itself; a 99 would mean the guard ended it.
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(VisibleWindows().empty());
}

TEST_F(ProgramTest, ClosingTheChooserBeforeAPickEndsTheProgram) {
    bool stuck = false;
    const int code = RunWith(*program, [&] { program->MagicNumber().close(); }, &stuck);
    EXPECT_FALSE(stuck);
    EXPECT_TRUE(program->Ended());
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(program->PRINCIPALE().isVisible());
}

// Counts the application's requests to quit.
class QuitWatch : public QObject {
public:
    // The filter is installed on the application object, so it sees events for every object, and
    // Quit events sent to qApp are counted.
    QuitWatch() { qApp->installEventFilter(this); }
    ~QuitWatch() override { qApp->removeEventFilter(this); }
    int requests = 0;

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (target == qApp && event->type() == QEvent::Quit) ++requests;
        // The filter returns false, so counted events still pass on and the quit behaviour under
        // test is unchanged.
        return false;
    }
};

TEST_F(ProgramTest, HidingOrClosingAnyOtherWindowDoesNotEndTheProgram) {
    bool stuck = false;
    bool endedAfterOthers = true;
    int quitRequests = -1;
    RunWith(*program, [&] {
        // The watch is made inside the steps, so it counts only the quit requests made while they
        // run.
        QuitWatch watch;
        program->MagicNumber().ChooseMagicNumber(8);
        program->INFO().show();
        program->PRINCIPALE().hide();
        // The last window on screen is closed as the system closes it (Alt+F4).
        ASSERT_NE(program->INFO().windowHandle(), nullptr);
        // Closing through the native window follows the path the system takes, not QWidget::close.
        program->INFO().windowHandle()->close();
        // Several rounds of posting and processing give any deferred close or quit a chance to
        // happen before the count is read.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        quitRequests = watch.requests;
        endedAfterOthers = program->Ended();
        // Closing the chooser is what lets Run() return here; without it, only the guard would end
        // the loop.
        program->MagicNumber().close();
    }, &stuck);
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(program->INFO().isVisible());
    EXPECT_EQ(quitRequests, 0);
    EXPECT_FALSE(endedAfterOthers);
    EXPECT_TRUE(program->Ended());
}

TEST_F(ProgramTest, TheSystemCannotCloseTheTableOnlyGameOverEndsTheGame) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(3);
    ASSERT_NE(program->PRINCIPALE().windowHandle(), nullptr);

    // Both the system's close and the widget's own close are tried, and the table must refuse
    // both.
    program->PRINCIPALE().windowHandle()->close();  // Alt+F4 on the table
    program->PRINCIPALE().close();

    EXPECT_TRUE(program->PRINCIPALE().isVisible());
    EXPECT_FALSE(program->Ended());
    program->Table().GameOver();
    // GameOver, like the exit icon, ends the program only 1.5 seconds later in virtual time.
    After(1500);
    EXPECT_TRUE(program->Ended());
    EXPECT_TRUE(VisibleWindows().empty());
}

TEST_F(ProgramTest, DoubleImageOpensTheDoubleUpScreenOverTheTable) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(9);
    TableFlow& table = program->Table();
    PlayWinningHand();
    ASSERT_TRUE(table.View().DoubleEnabled);

    // Button4 is the double-up button, enabled by the won hand.
    QTest::mouseClick(TableChild<PictureBox>("Button4"), Qt::LeftButton);

    EXPECT_TRUE(program->RADDOPPIO().isVisible());
    EXPECT_TRUE(program->DoubleUp().IsOpen());
    EXPECT_EQ(program->RADDOPPIO().pos(), program->PRINCIPALE().pos());

    // Taking the stake at once hands the table back.
    QTest::mouseClick(program->RADDOPPIO().Element("Image29"), Qt::LeftButton);
    // Virtual time is run forward until no timers are left, up to 60 seconds, so the take's paying
    // out and closing both finish.
    clock->RunUntilIdle(Millis(60000));
    EXPECT_FALSE(program->DoubleUp().IsOpen());
    EXPECT_FALSE(program->RADDOPPIO().isVisible());
    EXPECT_TRUE(program->PRINCIPALE().isVisible());
    EXPECT_TRUE(table.View().DealEnabled);
    EXPECT_FALSE(program->Ended());
}

// Counts the requests to bring a window to the top of the stack.
class RaiseWatch : public QObject {
public:
    explicit RaiseWatch(QWidget& window) : window_(window) { window_.installEventFilter(this); }
    ~RaiseWatch() override { window_.removeEventFilter(this); }
    int raises = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Each ZOrderChange the window receives is counted as one raise; the event is passed on.
        if (event->type() == QEvent::ZOrderChange) ++raises;
        return false;
    }

private:
    QWidget& window_;
};

// A window shown again keeps its old place in the stack, and the closing of a
// double-up raises the table: every later showing of the double-up or rules
// screen must come above the table again, or it opens unseen underneath.
TEST_F(ProgramTest, DoubleUpAndRulesComeAboveTheTableEveryTimeTheyOpen) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(9);
    TableFlow& table = program->Table();
    RaiseWatch doubleUpRaises(program->RADDOPPIO());
    RaiseWatch rulesRaises(program->INFO());
    // Activation arrives by events, so pending events are processed before the active window is
    // read.
    auto activeAfterEvents = [] {
        QCoreApplication::processEvents();
        return QApplication::activeWindow();
    };

    // The second round is the one that shows both windows again after they have been hidden.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PlayWinningHand();
        ASSERT_TRUE(table.View().DoubleEnabled);

        // The count is compared with its value before the click, so raises from earlier rounds do
        // not count.
        const int raisedBefore = doubleUpRaises.raises;
        QTest::mouseClick(TableChild<PictureBox>("Button4"), Qt::LeftButton);
        ASSERT_TRUE(program->DoubleUp().IsOpen());
        EXPECT_GT(doubleUpRaises.raises, raisedBefore);
        EXPECT_EQ(activeAfterEvents(), &program->RADDOPPIO());

        QTest::mouseClick(program->RADDOPPIO().Element("Image29"), Qt::LeftButton);
        clock->RunUntilIdle(Millis(60000));  // the take closes it and raises the table
        ASSERT_FALSE(program->DoubleUp().IsOpen());
        EXPECT_EQ(activeAfterEvents(), &program->PRINCIPALE());

        const int rulesBefore = rulesRaises.raises;
        // Image14 is the table's rules icon, and Image2 on the rules screen closes it.
        QTest::mouseClick(TableChild<PictureBox>("Image14"), Qt::LeftButton);
        ASSERT_TRUE(program->INFO().isVisible());
        EXPECT_GT(rulesRaises.raises, rulesBefore);
        EXPECT_EQ(activeAfterEvents(), &program->INFO());
        QTest::mouseClick(program->INFO().Element<PictureBox>("Image2"), Qt::LeftButton);
    }
}

}  // namespace
}  // namespace quintavo::testing
