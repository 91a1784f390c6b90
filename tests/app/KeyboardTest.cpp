// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// The whole program played from the keyboard: every key goes to the window
// that has the keyboard focus, as a player's would.
class KeyboardTest : public ProgramTest {
protected:
    // The window with the focus once the window system's pending events are handled.
    static QWindow* Focused() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return QGuiApplication::focusWindow();
    }
    static QWindow* Handle(QWidget& widget) { return widget.windowHandle(); }
    void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWindow* focused = Focused();
        ASSERT_NE(focused, nullptr) << "no window has the keyboard";
        QTest::keyClick(focused, static_cast<Qt::Key>(key), modifiers);
    }
    // Deals a pair of aces by keys and holds it through the draw: a lit "Jacks or Better".
    void WinByKeys() {
        Script({1, 14, 3, 18, 35});
        Type(Qt::Key_Return);
        After(700);
        for (int slot = 0; slot < 5; ++slot) Type(Qt::Key_1 + slot);
        Type(Qt::Key_Space);
        After(700);
    }
    std::string Name(QWidget* widget) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
    }
    QAccessible::Role Role(QWidget* widget) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        return iface ? iface->role() : QAccessible::NoRole;
    }
};

TEST_F(KeyboardTest, AWholeGameFromTheChooserToGameOverThroughADoubleUp) {
    program->Start();
    TMagicNumber& chooser = program->MagicNumber();
    TableFlow& table = program->Table();
    EXPECT_EQ(Focused(), Handle(chooser)) << "the chooser takes the keyboard when it shows";

    for (int i = 0; i < 4; ++i) Type(Qt::Key_Right);  // the ring comes on the 2 and moves to the 5
    Type(Qt::Key_Left);
    EXPECT_EQ(chooser.Highlighted(), 4);
    Type(Qt::Key_Return);
    EXPECT_EQ(table.State().ChosenMagicNumber, 4);
    ASSERT_TRUE(program->PRINCIPALE().isVisible());
    EXPECT_EQ(Focused(), Handle(program->PRINCIPALE())) << "the table takes the keyboard when it shows";

    Type(Qt::Key_B);
    EXPECT_EQ(table.State().Bet(), 2);
    Type(Qt::Key_B, Qt::ControlModifier);  // not a key of the game
    EXPECT_EQ(table.State().Bet(), 2);
    WinByKeys();
    ASSERT_EQ(table.State().LitLine, Line::JacksOrBetter);
    EXPECT_EQ(table.State().Credit, 98);

    random->Script({2, 12, 33, 4, 5});  // a two, a queen, a seven ...
    Type(Qt::Key_D);
    ASSERT_TRUE(program->DoubleUp().IsOpen());
    EXPECT_EQ(Focused(), Handle(program->RADDOPPIO()));
    Type(Qt::Key_Left);  // low on the two: won, the stake doubles to 4
    EXPECT_EQ(program->DoubleUp().State().Stake, 4);
    Type(Qt::Key_H);  // refused while YOU WIN shows, as the click is
    EXPECT_FALSE(program->DoubleUp().View().Revealed[1]);
    After(1000);
    Type(Qt::Key_Right);  // high on the queen: 8
    After(1000);
    Type(Qt::Key_Slash);  // half: 4 to the credit
    EXPECT_EQ(program->DoubleUp().State().Stake, 4);
    EXPECT_EQ(program->DoubleUp().State().Credit, 102);
    Type(Qt::Key_T);
    clock->RunUntilIdle(Millis(60000));
    ASSERT_FALSE(program->DoubleUp().IsOpen());
    EXPECT_EQ(table.State().Credit, 106);
    EXPECT_EQ(Focused(), Handle(program->PRINCIPALE())) << "the table takes the keyboard back";

    Type(Qt::Key_F1);
    ASSERT_TRUE(program->INFO().isVisible());
    EXPECT_EQ(Focused(), Handle(program->INFO()));
    Type(Qt::Key_Escape);
    EXPECT_FALSE(program->INFO().isVisible());
    EXPECT_EQ(Focused(), Handle(program->PRINCIPALE()));
    Type(Qt::Key_Question, Qt::ShiftModifier);
    ASSERT_TRUE(program->INFO().isVisible());
    Type(Qt::Key_Space);
    EXPECT_FALSE(program->INFO().isVisible());

    Type(Qt::Key_Escape);  // the table knows no Escape: the game goes on
    After(1500);
    EXPECT_FALSE(program->Ended());
    Type(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(table.GameIsOver());
    After(1500);
    EXPECT_TRUE(program->Ended());
}

// A key that reaches the table while the double-up or rules screen covers it
// (the window system may hand the table the focus) is for the screen on top:
// the table takes none, as it takes no click there.
TEST_F(KeyboardTest, KeysReachingACoveredTableGoToTheScreenOverIt) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(6);
    TableFlow& table = program->Table();
    QWindow* tableWindow = Handle(program->PRINCIPALE());
    WinByKeys();
    Type(Qt::Key_D);
    ASSERT_TRUE(program->DoubleUp().IsOpen());
    for (int key : {Qt::Key_P, Qt::Key_F1, Qt::Key_M, Qt::Key_B}) QTest::keyClick(tableWindow, Qt::Key(key));
    QTest::keyClick(tableWindow, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(table.View().PanelShown);
    EXPECT_FALSE(program->INFO().isVisible());
    EXPECT_FALSE(table.GameIsOver());
    EXPECT_EQ(table.State().Bet(), 1);
    EXPECT_FALSE(program->DoubleUp().View().Revealed[0]);
    QTest::keyClick(tableWindow, Qt::Key_L);  // the double-up's Low
    EXPECT_TRUE(program->DoubleUp().View().Revealed[0]);
    EXPECT_EQ(Focused(), Handle(program->RADDOPPIO()));

    clock->RunUntilIdle(Millis(1000));
    if (program->DoubleUp().IsOpen()) {  // not lost: take what is left
        QTest::keyClick(tableWindow, Qt::Key_T);
        clock->RunUntilIdle(Millis(60000));
    }
    ASSERT_FALSE(program->DoubleUp().IsOpen());
    QTest::keyClick(tableWindow, Qt::Key_P);  // uncovered: the table's own key again
    EXPECT_TRUE(table.View().PanelShown);

    QTest::keyClick(tableWindow, Qt::Key_F1);
    ASSERT_TRUE(program->INFO().isVisible());
    const Points credit = table.State().Credit;
    QTest::keyClick(tableWindow, Qt::Key_P);
    EXPECT_TRUE(table.View().PanelShown);
    QTest::keyClick(tableWindow, Qt::Key_Return);  // closes the rules; deals nothing
    EXPECT_FALSE(program->INFO().isVisible());
    EXPECT_EQ(table.State().Credit, credit);
}

TEST_F(KeyboardTest, DoubleUpAndRulesBelongToTheTableAndComeForwardWithIt) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(6);
    QWindow* tableWindow = Handle(program->PRINCIPALE());
    for (QWidget* owned : {static_cast<QWidget*>(&program->RADDOPPIO()), static_cast<QWidget*>(&program->INFO())}) {
        SCOPED_TRACE(owned->objectName().toStdString());
        ASSERT_NE(owned->windowHandle(), nullptr);
        EXPECT_EQ(owned->windowHandle()->transientParent(), tableWindow);
        EXPECT_EQ(owned->windowType(), Qt::Dialog);
        EXPECT_TRUE(owned->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(owned->size(), QSize(692, 473));
    }
    EXPECT_EQ(tableWindow->transientParent(), nullptr);
    EXPECT_EQ(program->PRINCIPALE().windowType(), Qt::Window);
    EXPECT_EQ(program->MagicNumber().windowType(), Qt::Window);

    WinByKeys();
    Type(Qt::Key_D);
    ASSERT_EQ(Focused(), Handle(program->RADDOPPIO()));
    EXPECT_EQ(program->RADDOPPIO().pos(), program->PRINCIPALE().pos());
    // The taskbar entry (or Alt+Tab) brings the table forward: the double-up comes with it.
    program->PRINCIPALE().activateWindow();
    EXPECT_EQ(Focused(), Handle(program->RADDOPPIO()));
}

class ChooserKey : public KeyboardTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChooserKey, ANumberKeyPicksItsBall) {
    const int n = GetParam();
    program->Start();
    Type(Qt::Key_0 + n);
    EXPECT_EQ(program->Table().State().ChosenMagicNumber, n);
    EXPECT_FALSE(program->MagicNumber().isVisible());
    EXPECT_TRUE(program->PRINCIPALE().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Numbers, ChooserKey, ::testing::Range(2, 10));

TEST_F(KeyboardTest, ChooserRingShowsOnlyAfterAnArrowAndStaysOnTheRow) {
    program->Start();
    TMagicNumber& chooser = program->MagicNumber();
    QWidget* ring = chooser.Element("Ring");
    ASSERT_NE(ring, nullptr);
    for (int key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_1, Qt::Key_0, Qt::Key_Escape}) Type(key);
    EXPECT_FALSE(ring->isVisible()) << "nothing is ringed before an arrow key";
    EXPECT_TRUE(chooser.isVisible()) << "nothing was picked";

    Type(Qt::Key_Left);  // the first arrow rings the 9 from the left key, the 2 from the right
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(chooser.Highlighted(), 9);
    EXPECT_EQ(ring->geometry(), chooser.Element<PictureBox>("Image9")->geometry());
    Type(Qt::Key_Right);
    EXPECT_EQ(chooser.Highlighted(), 9);
    for (int i = 0; i < 9; ++i) Type(Qt::Key_Left);
    EXPECT_EQ(chooser.Highlighted(), 2);
    EXPECT_EQ(ring->geometry(), chooser.Element<PictureBox>("Image2")->geometry());
    Type(Qt::Key_Right);
    EXPECT_EQ(ring->geometry(), chooser.Element<PictureBox>("Image3")->geometry());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chooser.Element<PictureBox>("Image3"))
                  ->text(QAccessible::Description)
                  .toStdString(),
              "highlighted: Enter picks it");

    // The ring lets a click through to the ball under it.
    QTest::mouseClick(Handle(chooser), Qt::LeftButton, {}, chooser.Element<PictureBox>("Image3")->geometry().center());
    EXPECT_EQ(program->Table().State().ChosenMagicNumber, 3);
}

TEST_F(KeyboardTest, ScreenReaderReadsTheChooserAndAnOpenDoubleUp) {
    program->Start();
    TMagicNumber& chooser = program->MagicNumber();
    for (int n = 2; n <= 9; ++n) {
        EXPECT_EQ(Name(chooser.Element<PictureBox>(QStringLiteral("Image%1").arg(n))), "Magic number " + std::to_string(n));
        EXPECT_EQ(Role(chooser.Element<PictureBox>(QStringLiteral("Image%1").arg(n))), QAccessible::Button);
    }
    EXPECT_EQ(Name(chooser.findChild<QWidget*>("Image13")), "Choose your magic number");
    EXPECT_EQ(Role(chooser.findChild<QWidget*>("Image13")), QAccessible::Graphic);

    chooser.ChooseMagicNumber(6);
    WinByKeys();
    random->Script({2, 53, 33, 4, 5});
    Type(Qt::Key_D);
    TRADDOPPIO& d = program->RADDOPPIO();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(Name(&d), "Double up");
    EXPECT_EQ(Name(d.Element("label1")), "Stake: 1");
    EXPECT_EQ(Name(d.Element("Label22")), "Credit: 99");
    EXPECT_EQ(Name(d.Element("Label29")), "Jackpot: 0");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Name(d.Element(QStringLiteral("Image%1").arg(k + 6))), "Card " + std::to_string(k + 1) + ": face down");
    const std::pair<PictureBox*, const char*> buttons[] = {
        {d.Element<PictureBox>("Image11"), "Low"},
        {d.Element<PictureBox>("Image12"), "High"},
        {d.Element<PictureBox>("Image13"), "Half"},
        {d.Element<PictureBox>("Image29"), "Take"}};
    for (const auto& [button, name] : buttons) {
        EXPECT_EQ(Name(button), name);
        EXPECT_EQ(Role(button), QAccessible::Button);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->state().disabled) << name;
    }
    EXPECT_EQ(Name(d.Element("Image15")), "Anxious boy");
    EXPECT_EQ(Name(d.Element("DOUBLELIGHT")), "Low or High?");

    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Name(d.Element(QStringLiteral("Image%1").arg(k + 1))), "") << "a face not turned is not told";
    Type(Qt::Key_L);  // a two: won
    EXPECT_EQ(Name(d.Element("Image1")), "Card 1: two of hearts");
    EXPECT_EQ(Name(d.Element("Image2")), "");
    EXPECT_EQ(Name(d.Element("label1")), "Stake: 2");
    EXPECT_EQ(Name(d.Element("Image15")), "Cheering boy");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(d.Element("Image11"))->state().disabled);
    After(1000);
    Type(Qt::Key_H);  // the jolly: times three, and 100 on the jackpot
    EXPECT_EQ(Name(d.Element("Image2")), "Card 2: jolly");
    EXPECT_EQ(Name(d.Element("label1")), "Stake: 6");
    EXPECT_EQ(Name(d.Element("Label29")), "Jackpot: 100");
}

}  // namespace
}  // namespace quintavo::testing
