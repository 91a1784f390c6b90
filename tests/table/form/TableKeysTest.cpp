// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SeenAccessibilityEvents.h"
#include "tests/table/form/TableFormFixture.h"

namespace quintavo::testing {
namespace {

// A table of its own, for the click that a key is compared with.
class TwinTable : public TableFormTest {
public:
    // An empty TestBody lets the fixture be built as a plain object, which gives a second table
    // with its own flow, form and clock.
    void TestBody() override {}
};

// ---- the table in the states where keys are tried

const Codes kLosingHand{"TC", "TQ", "BC", "EQ", "HP"};
const Codes kJacks{"JC", "JQ", "BC", "EQ", "HP"};
// A dealt or drawn four of a kind pays the jackpot and raises the banner over the bottom row.
const Codes kFourKings{"KC", "KQ", "KF", "KP", "BC"};

void Idle(TableFormTest&) {}
// 300 ms is partway through the 600 ms reveal that DealByClick waits out in full.
void DealRevealing(TableFormTest& t) {  // two cards shown, three to come
    t.Script(kLosingHand);
    t.Click("Button2");
    t.After(300);
}
void Dealt(TableFormTest& t) { t.DealByClick(kLosingHand); }
// The deal and its check (600 + 10 ms) come first, then replacement cards are scripted and the
// draw is clicked. The table is left 300 ms into the draw's reveal.
void DrawRevealing(TableFormTest& t) {
    t.DealByClick(kLosingHand);
    t.After(10);
    t.Script(kLosingHand);
    t.Click("Button7");
    t.After(300);
}
void WinShown(TableFormTest& t) { t.PlayHeldHand(kJacks); }
void BannerOverDraw(TableFormTest& t) {  // a dealt four of a kind pays the jackpot; the draw waits under the banner
    t.s.Jackpot = 300;
    t.DealByClick(kFourKings);
    // The check at 610 ms and five payout ticks, as in the banner click test.
    t.After(10 + 5);
}
void BannerOverTake(TableFormTest& t) {  // a drawn four of a kind: take and double offered under the banner
    t.s.Jackpot = 300;
    t.PlayHeldHand(kFourKings);
    // Five payout ticks after the held hand's 620 ms end.
    t.After(5);
}
void GameOver(TableFormTest& t) {
    t.DealByClick(kLosingHand);
    // Clicking the red cross after a deal ends the game.
    t.Click("Image6");
}

// What a sighted player and the sound board can tell apart.
std::string Outcome(TableFormTest& t) {
    const TableView& v = t.flow.View();
    std::ostringstream out;
    // Joins the view's figures and flags, the holds, both open counters and the sound count into
    // one line. Two tables with equal lines differ in nothing a player or the sound board can
    // notice.
    out << "credit " << v.Credit << " bet " << t.s.Bet() << (v.DrawShown ? " draw" : " deal") << " holds";
    // Prints each hold as 0 or 1, one digit per slot.
    for (bool held : t.s.SlotHeld) out << held;
    // -1 stands for no lit line.
    out << " take " << v.TakeEnabled << " double " << v.DoubleEnabled << " lit "
        << (v.LitLine ? Index(*v.LitLine) : -1) << " panel " << v.PanelShown << " tools " << v.ToolsEnabled
        << " over " << t.flow.GameIsOver() << " doubleups " << t.doubleUps << " rules " << t.rulesShown
        << " sounds " << t.sound.events.size();
    return out.str();
}

struct KeyCase {
    const char* name;
    std::function<void(TableFormTest&)> state;
    // Kept as an int and cast to Qt::Key when sent.
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* control;  // the element whose click the key stands for; nullptr: none
    bool acts;            // the key changes the table in that state
};

class KeyTest : public TableFormTest, public ::testing::WithParamInterface<KeyCase> {};

// Each key does exactly what the click on its element does in the same state:
// the same change where the click acts, nothing where the click is refused.
TEST_P(KeyTest, DoesWhatTheClickOnItsElementDoes) {
    const KeyCase& c = GetParam();
    c.state(*this);
    const std::string before = Outcome(*this);
    // The key goes to the window handle, the same route the fixture's clicks take.
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(c.key), c.modifiers);
    const std::string byKey = Outcome(*this);

    // Each case states whether the key changes the table at all, independently of the comparison
    // with the twin.
    if (c.acts)
        EXPECT_NE(byKey, before) << "the key was refused";
    else
        EXPECT_EQ(byKey, before) << "the key acted";

    // A second table is brought to the same state. Its line must match before the click, which
    // holds because scripted cards and virtual time keep both tables in step.
    TwinTable twin;
    twin.SetUp();
    c.state(twin);
    ASSERT_EQ(Outcome(twin), before);
    // With no control the twin is left untouched, so the key must leave the table exactly as it
    // was.
    if (c.control) twin.Click(c.control);
    EXPECT_EQ(byKey, Outcome(twin)) << "the key differs from a click on " << (c.control ? c.control : "nothing");
}

const Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Test names come from the name field and must be unique. Plain B and Shift+B step the bet while
// Ctrl+B does nothing, and Ctrl+Q ends the game while Q alone does nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyTest,
    ::testing::Values(
        // Between hands.
        KeyCase{"IdleEnterDeals", Idle, Qt::Key_Return, kNone, "Button2", true},
        KeyCase{"IdleSpaceDeals", Idle, Qt::Key_Space, kNone, "Button2", true},
        KeyCase{"IdleKeypadEnterDeals", Idle, Qt::Key_Enter, Qt::KeypadModifier, "Button2", true},
        KeyCase{"IdleBSteps", Idle, Qt::Key_B, kNone, "Button1", true},
        KeyCase{"IdleShiftBSteps", Idle, Qt::Key_B, Qt::ShiftModifier, "Button1", true},
        KeyCase{"Idle1Refused", Idle, Qt::Key_1, kNone, "IMAGE1", false},
        KeyCase{"IdleTRefused", Idle, Qt::Key_T, kNone, "TAKE", false},
        KeyCase{"IdleDRefused", Idle, Qt::Key_D, kNone, "Button4", false},
        KeyCase{"IdlePSwapsPanel", Idle, Qt::Key_P, kNone, "Image13", true},
        KeyCase{"IdleMPausesMusic", Idle, Qt::Key_M, kNone, "Image15", true},
        KeyCase{"IdleF1ShowsRules", Idle, Qt::Key_F1, kNone, "Image14", true},
        KeyCase{"IdleQuestionShowsRules", Idle, Qt::Key_Question, Qt::ShiftModifier, "Image14", true},
        KeyCase{"IdleCtrlQEndsTheGame", Idle, Qt::Key_Q, Qt::ControlModifier, "Image6", true},
        KeyCase{"IdleQAloneDoesNothing", Idle, Qt::Key_Q, kNone, nullptr, false},
        KeyCase{"IdleEscapeDoesNothing", Idle, Qt::Key_Escape, kNone, nullptr, false},
        KeyCase{"IdleCtrlBDoesNothing", Idle, Qt::Key_B, Qt::ControlModifier, nullptr, false},
        // The deal's reveal: holds work, the draw waits for the fifth card.
        KeyCase{"DealRevealing2Holds", DealRevealing, Qt::Key_2, kNone, "Image2", true},
        KeyCase{"DealRevealingEnterRefused", DealRevealing, Qt::Key_Return, kNone, "Button7", false},
        KeyCase{"DealRevealingBRefused", DealRevealing, Qt::Key_B, kNone, "Button1", false},
        // Dealt.
        KeyCase{"Dealt3Holds", Dealt, Qt::Key_3, kNone, "Image3", true},
        KeyCase{"DealtKeypad5Holds", Dealt, Qt::Key_5, Qt::KeypadModifier, "Image5", true},
        KeyCase{"DealtEnterDraws", Dealt, Qt::Key_Return, kNone, "Button7", true},
        KeyCase{"Dealt6DoesNothing", Dealt, Qt::Key_6, kNone, nullptr, false},
        // The draw's reveal: nothing of the hand answers.
        KeyCase{"DrawRevealing1Refused", DrawRevealing, Qt::Key_1, kNone, "IMAGE1", false},
        KeyCase{"DrawRevealingEnterRefused", DrawRevealing, Qt::Key_Return, kNone, "Button2", false},
        KeyCase{"DrawRevealingBRefused", DrawRevealing, Qt::Key_B, kNone, "Button1", false},
        KeyCase{"DrawRevealingPSwapsPanel", DrawRevealing, Qt::Key_P, kNone, "Image13", true},
        // A win on offer.
        KeyCase{"WinTTakes", WinShown, Qt::Key_T, kNone, "TAKE", true},
        KeyCase{"WinDDoubles", WinShown, Qt::Key_D, kNone, "Button4", true},
        KeyCase{"WinEnterRefused", WinShown, Qt::Key_Return, kNone, "Button2", false},
        KeyCase{"WinBRefused", WinShown, Qt::Key_B, kNone, "Button1", false},
        KeyCase{"WinCardRefused", WinShown, Qt::Key_4, kNone, "Image4", false},
        // The jackpot banner covers the bottom row.
        KeyCase{"BannerEnterRefused", BannerOverDraw, Qt::Key_Return, kNone, "Button7", false},
        KeyCase{"BannerCardsStillHold", BannerOverDraw, Qt::Key_1, kNone, "IMAGE1", true},
        KeyCase{"BannerTRefused", BannerOverTake, Qt::Key_T, kNone, "TAKE", false},
        KeyCase{"BannerDRefused", BannerOverTake, Qt::Key_D, kNone, "Button4", false},
        // Game over: every key is refused, the red cross included.
        KeyCase{"OverEnterRefused", GameOver, Qt::Key_Return, kNone, "Button2", false},
        KeyCase{"OverBRefused", GameOver, Qt::Key_B, kNone, "Button1", false},
        KeyCase{"OverPRefused", GameOver, Qt::Key_P, kNone, "Image13", false},
        KeyCase{"OverMRefused", GameOver, Qt::Key_M, kNone, "Image15", false},
        KeyCase{"OverF1Refused", GameOver, Qt::Key_F1, kNone, "Image14", false},
        KeyCase{"OverCtrlQRefused", GameOver, Qt::Key_Q, Qt::ControlModifier, "Image6", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- screen readers

QAccessibleInterface* Reader(QWidget* widget) {
    // Qt's accessibility interface for the widget, the object a screen reader queries.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    EXPECT_NE(iface, nullptr) << widget->objectName().toStdString();
    return iface;
}
std::string NameOf(QWidget* widget) { return Reader(widget)->text(QAccessible::Name).toStdString(); }
QAccessible::Role RoleOf(QWidget* widget) { return Reader(widget)->role(); }

TEST_F(TableFormTest, ScreenReaderReadsTheDealtTableAsItChanges) {
    for (const char* card : {"IMAGE1", "Image3", "Image5"}) {
        EXPECT_EQ(RoleOf(Find(card)), QAccessible::Button) << card;
    }
    // Before the deal, cards read as face down.
    EXPECT_EQ(NameOf(Find("IMAGE1")), "Card 1: face down");
    EXPECT_EQ(NameOf(Find("Label23")), "Card 1 caption: DRAW");
    EXPECT_EQ(NameOf(Find("Button2")), "Draw");
    EXPECT_EQ(NameOf(Find("Button7")), "Change");
    EXPECT_EQ(NameOf(Find("Button1")), "Bet, 1 point");
    EXPECT_EQ(NameOf(Find("Label22")), "Credit: 100");
    EXPECT_EQ(RoleOf(Find("Label22")), QAccessible::StaticText);
    EXPECT_EQ(NameOf(Find("Label29")), "Jackpot: 0");
    EXPECT_EQ(NameOf(Find("Image7")), "Magic number 7");
    EXPECT_EQ(RoleOf(Find("Image7")), QAccessible::Graphic);
    EXPECT_EQ(NameOf(Find("Label5")), "Full House pays 10");
    EXPECT_EQ(NameOf(Find("Image6")), "Exit game");
    EXPECT_EQ(Reader(Find("Image6"))->text(QAccessible::Description).toStdString(), "EXIT GAME");
    EXPECT_EQ(NameOf(Find("Image14")), "Rules");
    // Before the deal the draw image is hidden behind the same place as the deal image, and TAKE
    // is greyed.
    EXPECT_TRUE(Reader(Find("Button7"))->state().invisible);
    EXPECT_TRUE(Reader(Find("TAKE"))->state().disabled);

    // Four steps raise the bet from 1 to 5. The Full House figure follows the bet, going from 10
    // to 50.
    for (int step = 0; step < 4; ++step) Click("Button1");
    EXPECT_EQ(NameOf(Find("Button1")), "Bet, 5 points");
    EXPECT_EQ(NameOf(Find("Label5")), "Full House pays 50");

    // The deal at bet 5 takes the credit from 100 to 95.
    DealByClick({"TC", "DQ", "BC", "W", "HP"});
    Click("IMAGE1");
    Click("Image2");
    EXPECT_EQ(NameOf(Find("IMAGE1")), "Card 1: ten of hearts, held");
    EXPECT_EQ(NameOf(Find("Image2")), "Card 2: queen of diamonds, held");
    EXPECT_EQ(NameOf(Find("Image4")), "Card 4: jolly");
    EXPECT_EQ(NameOf(Find("Image5")), "Card 5: five of spades");
    EXPECT_EQ(NameOf(Find("Label23")), "Card 1 caption: HOLD");
    EXPECT_EQ(NameOf(Find("Label25")), "Card 3 caption: CHANGE");
    // Once cards take clicks, a caption is exposed as a button.
    EXPECT_EQ(RoleOf(Find("Label25")), QAccessible::Button);
    EXPECT_EQ(NameOf(Find("Label22")), "Credit: 95");
    EXPECT_EQ(NameOf(Find("Label29")), "Jackpot: 100");
    EXPECT_TRUE(Reader(Find("Button1"))->state().disabled);
    EXPECT_FALSE(Reader(Find("Button7"))->state().invisible);
}

TEST_F(TableFormTest, ScreenReaderReadsALitWinAndPressesOnlyWhatAClickCould) {
    // One step raises the bet to 2, so the deal leaves 98 credit and Jacks or Better pays 2.
    Click("Button1");
    PlayHeldHand(kJacks);
    EXPECT_EQ(NameOf(Find("Label10")), "Jacks or Better pays 2, lit");
    EXPECT_EQ(NameOf(Find("Label12")), "Jacks or Better payout: 2");
    EXPECT_EQ(NameOf(Find("Label8")), "Two Pairs pays 4");
    EXPECT_EQ(NameOf(Find("TAKE")), "Take");
    EXPECT_EQ(NameOf(Find("Button4")), "Double");
    EXPECT_FALSE(Reader(Find("TAKE"))->state().disabled);

    // A reader's press is the click: refused on the disabled deal image, taken on TAKE.
    QAccessibleActionInterface* deal = Reader(Find("Button2"))->actionInterface();
    ASSERT_NE(deal, nullptr);
    // Pressing the disabled deal image through the reader changes nothing: the credit and the take
    // offer stay as they were.
    deal->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(s.Credit, 98);
    EXPECT_TRUE(s.TakeEnabled);

    // The recorder of accessibility events must be available, or the announcement check below
    // cannot run.
    ASSERT_TRUE(SeenAccessibilityEvents::Available());
    SeenAccessibilityEvents events;
    QAccessibleActionInterface* take = Reader(Find("TAKE"))->actionInterface();
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->actionNames().contains(QAccessibleActionInterface::pressAction()));
    take->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(s.TakeEnabled);
    // The take clears the offer at once, but the line stays lit until the count-up's first tick.
    EXPECT_EQ(NameOf(Find("Label10")), "Jacks or Better pays 2");  // unlit until the first tick

    // The count-up moves the credit: every new figure is announced.
    clock.RunUntilIdle(Millis(1000));
    EXPECT_EQ(s.Credit, 100);
    EXPECT_EQ(events.Names(Find("Label22"), QAccessible::NameChanged),
              (std::vector<std::string>{"Credit: 99", "Credit: 100"}));
}

}  // namespace
}  // namespace quintavo::testing
