// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coach/CoachFlow.h"
#include "tests/support/FakeOddsEngine.h"
#include "tests/table/form/TableFormFixture.h"

namespace quintavo::testing {
namespace {

// ---- clicks

struct ClickCase {
    // Object name of the widget that is clicked; the instantiation also uses it as the test's name
    // suffix, so each name appears only once in the list.
    const char* element;
    std::function<void(TableFormTest&)> prepare;  // brings the element's flag to true
    std::function<bool&(TableState&)> flag;       // the flag that enables the element
    // Renders the part of the state that the element's operation changes as a short string, so any
    // effect of a click shows up as inequality with the earlier string.
    std::function<std::string(TableFormTest&)> observe;
};

// Scripted deal that every "Dealt" case uses to reach the state where holds and the draw are open.
const Codes kLosingHand{"TC", "TQ", "BC", "EQ", "HP"};

// For the bet, deal and tool elements, which are already enabled on a fresh table.
void Nothing(TableFormTest&) {}
void Dealt(TableFormTest& t) { t.DealByClick(kLosingHand); }
// Holds a pair of jacks through the draw, which leaves take and double on offer.
void WinShown(TableFormTest& t) { t.PlayHeldHand({"JC", "JQ", "BC", "EQ", "HP"}); }

// Each observer reads one figure or flag of the flow and turns it into text. The deal is watched
// through the credit because the deal takes the stake from it (100 becomes 99 at bet 1).
std::string Bet(TableFormTest& t) { return std::to_string(t.flow.State().Bet()); }
std::string Credit(TableFormTest& t) { return std::to_string(t.flow.State().Credit); }
std::string DrawShown(TableFormTest& t) { return t.flow.State().DrawShown ? "draw" : "deal"; }
std::string Held(int slot, TableFormTest& t) { return t.flow.State().SlotHeld[slot] ? "held" : "free"; }
std::string TakeOn(TableFormTest& t) { return t.flow.State().TakeEnabled ? "offered" : "taken"; }
// Flips when Image6 ends the game.
std::string ToolsOn(TableFormTest& t) { return t.flow.State().ToolsEnabled ? "tools" : "over"; }
std::string Panel(TableFormTest& t) { return t.flow.View().PanelShown ? "panel" : "logo"; }
// Image15's operation is seen only as one more recorded sound event.
std::string EventCount(TableFormTest& t) { return std::to_string(t.sound.events.size()); }
// Combines both counters, so one observer serves the double (which counts in doubleUps) and the
// rules (which count in rulesShown).
std::string Opened(TableFormTest& t) { return std::to_string(t.doubleUps) + "/" + std::to_string(t.rulesShown); }

// Fixes the slot at compile time, so the observer fits the observe signature, which takes only the
// fixture.
template <int Slot>
std::string HeldSlot(TableFormTest& t) { return Held(Slot, t); }

class ClickTest : public TableFormTest, public ::testing::WithParamInterface<ClickCase> {};

// Enabled, a click runs the element's operation; disabled (with the flow's own
// flag quietly set true again, so only the widget stands in the way) it does not.
TEST_P(ClickTest, ReachesItsOperationOnlyWhileEnabled) {
    const ClickCase& c = GetParam();
    // Prepares the table and then pushes the flow's state into the widgets. Without Refresh the
    // enabled check would see stale widgets.
    c.prepare(*this);
    form.Refresh();
    ASSERT_TRUE(c.flag(s)) << c.element;
    ASSERT_TRUE(Find(c.element)->isEnabled());
    ASSERT_TRUE(Find(c.element)->isVisible());

    // Clearing the flag and refreshing greys the widget. The flag is then set back without a
    // refresh, so the flow would accept the operation and only the disabled widget can block the
    // click.
    c.flag(s) = false;
    form.Refresh();
    EXPECT_FALSE(Find(c.element)->isEnabled());
    c.flag(s) = true;
    const std::string before = c.observe(*this);
    Click(c.element);
    EXPECT_EQ(c.observe(*this), before) << c.element << " took a click while disabled";

    // This refresh re-enables the widget from the restored flag, so the same click must now change
    // what observe reports.
    form.Refresh();
    Click(c.element);
    EXPECT_NE(c.observe(*this), before) << c.element << " did not reach its operation";
}

// The caption cases show that Label23 to Label27 toggle the hold of slots 0 to 4 just as the cards
// do. For example, Label24 toggles slot 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ClickTest,
    ::testing::Values(
        ClickCase{"Button1", Nothing, [](TableState& s) -> bool& { return s.BetEnabled; }, Bet},
        ClickCase{"Button2", Nothing, [](TableState& s) -> bool& { return s.DealEnabled; }, Credit},
        ClickCase{"Button7", Dealt, [](TableState& s) -> bool& { return s.DrawEnabled; }, DrawShown},
        ClickCase{"TAKE", WinShown, [](TableState& s) -> bool& { return s.TakeEnabled; }, TakeOn},
        ClickCase{"Button4", WinShown, [](TableState& s) -> bool& { return s.DoubleEnabled; }, Opened},
        ClickCase{"IMAGE1", Dealt, [](TableState& s) -> bool& { return s.CardsEnabled; }, HeldSlot<0>},
        ClickCase{"Image5", Dealt, [](TableState& s) -> bool& { return s.CardsEnabled; }, HeldSlot<4>},
        ClickCase{"Label24", Dealt, [](TableState& s) -> bool& { return s.CardsEnabled; }, HeldSlot<1>},
        ClickCase{"Label27", Dealt, [](TableState& s) -> bool& { return s.CardsEnabled; }, HeldSlot<4>},
        ClickCase{"Image13", Nothing, [](TableState& s) -> bool& { return s.ToolsEnabled; }, Panel},
        ClickCase{"Image14", Nothing, [](TableState& s) -> bool& { return s.ToolsEnabled; }, Opened},
        ClickCase{"Image15", Nothing, [](TableState& s) -> bool& { return s.ToolsEnabled; }, EventCount},
        ClickCase{"Image6", Nothing, [](TableState& s) -> bool& { return s.ToolsEnabled; }, ToolsOn}),
    [](const auto& info) { return std::string(info.param.element); });

TEST_F(TableFormTest, BannerTakesTheBottomRowClicksWhileThePayoutRuns) {
    // Sets a jackpot so that the four kings have something to pay out.
    s.Jackpot = 300;
    DealByClick({"KC", "KQ", "KF", "KP", "BC"});  // four kings: the check pays the jackpot
    // DealByClick ends at 600 ms. The check runs at 610 ms, and five 1 ms payout ticks follow
    // while the banner is still up.
    After(10 + 5);                                 // the check at 610 ms, then five 1 ms ticks
    ASSERT_TRUE(s.DrawEnabled);

    EXPECT_TRUE(Find("JACKIMG")->isVisible());
    EXPECT_EQ(Text("Label29"), QString::number(s.Jackpot));
    EXPECT_EQ(Text("Label22"), QString::number(s.Credit));
    EXPECT_EQ(LabelNamed("Label4")->Background(), QColor(Qt::red));  // Four of a Kind lit
    // childAt proves that JACKIMG lies on top at each centre. The spy proves that the PictureBox
    // underneath never emits clicked, so the draw, double, take and bet stay unreached.
    for (const char* under : {"Button7", "Button4", "TAKE", "Button1"}) {
        EXPECT_EQ(form.childAt(CentreOf(under))->objectName(), "JACKIMG") << under;
        QSignalSpy clicks(Find<PictureBox>(under), &PictureBox::clicked);
        Click(under);
        EXPECT_EQ(clicks.count(), 0) << under;
    }
    EXPECT_TRUE(s.DrawShown);  // the draw never ran

    // 300 more ms let the payout drain the jackpot to 0 and hide the banner. After that, the same
    // Button7 click runs the draw.
    clock.Advance(Millis(300));
    EXPECT_EQ(s.Jackpot, 0);
    EXPECT_FALSE(Find("JACKIMG")->isVisible());
    EXPECT_EQ(Text("Label29"), "0");
    Click("Button7");
    EXPECT_FALSE(s.DrawShown);
}

TEST_F(TableFormTest, PanelTakesClicksOnlyWhenShownAndUntilTheGameIsOver) {
    // Panel1's centre is covered by LOGO at start, so this click reaches no save.
    Click("Panel1");  // LOGO lies over the panel
    EXPECT_TRUE(saver.calls.empty());
    Click("Image13");
    ASSERT_TRUE(Find("PANNELLO")->isVisible());
    EXPECT_FALSE(Find("LOGO")->isVisible());
    EXPECT_EQ(Find<PictureBox>("PANNELLO")->Picture().toImage(), store.Picture("STAGE").toImage());
    // A click on the shown panel saves the picture that is on it, here STAGE.
    Click("PANNELLO");
    ASSERT_EQ(saver.calls.size(), 1u);
    EXPECT_EQ(saver.calls[0].picture, "STAGE");

    // Ending the game keeps the panel shown, swaps its picture to LOSTALL and disables every tool.
    // A further panel click saves nothing, so the call count stays at 1.
    Click("Image6");
    EXPECT_TRUE(Find("PANNELLO")->isVisible());
    EXPECT_FALSE(Find("LOGO")->isVisible());
    for (const char* tool : {"Image6", "Image13", "Image14", "Image15"}) EXPECT_FALSE(Find(tool)->isEnabled()) << tool;
    EXPECT_EQ(Find<PictureBox>("PANNELLO")->Picture().toImage(), store.Picture("LOSTALL").toImage());
    Click("PANNELLO");
    EXPECT_EQ(saver.calls.size(), 1u);
}

// ---- what the widgets show

TEST_F(TableFormTest, ShowsTheFlowsFiguresCaptionsAndColours) {
    EXPECT_EQ(Text("Label22"), "100");
    EXPECT_EQ(Text("Label29"), "0");
    EXPECT_EQ(Find<PictureBox>("Image7")->Picture().toImage(), ScreenPicture(":/chooser/Image7.gif").toImage());
    EXPECT_EQ(Find<PictureBox>("Image8")->Picture().toImage(), store.Picture("Bottone").toImage());
    EXPECT_EQ(Find<PictureBox>("IMAGE1")->Picture().toImage(), store.Picture("BASE").toImage());
    const char* names[] = {"Five of a Kind", "Royal Flush", "Straight Flush", "Four of a Kind", "Full House",
                           "Flush", "Straight", "Three of a Kind", "Two Pairs", "Jacks or Better"};
    const int nameLabels[] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10};
    for (int line = 0; line < kLineCount; ++line) {
        const QString name = QStringLiteral("Label%1").arg(nameLabels[line]);
        const QString payout = QStringLiteral("Label%1").arg(21 - line);
        EXPECT_EQ(Text(name), names[line]);
        EXPECT_EQ(Text(payout), QString::number(kPaytable[line].multiplier)) << payout.toStdString();
        EXPECT_EQ(LabelNamed(name)->Colour(), QColor(Qt::green));
        EXPECT_EQ(LabelNamed(payout)->Colour(), QColor(Qt::yellow));
        EXPECT_EQ(LabelNamed(name)->Background(), QColor(Qt::black));
    }
    // Card captions are Label23 for slot 0 through Label27 for slot 4.
    for (int slot = 0; slot < kSlots; ++slot) {
        TextLabel* caption = LabelNamed(QStringLiteral("Label%1").arg(23 + slot));
        EXPECT_EQ(caption->text(), "DRAW");
        EXPECT_EQ(caption->Colour(), QColor(Qt::yellow));
        EXPECT_FALSE(caption->isEnabled());  // greyed between hands
    }

    // The deal at bet 1 takes credit from 100 to 99. Holding slot 0 turns its caption to a red
    // HOLD, while the other captions read a yellow CHANGE and become clickable.
    DealByClick(kLosingHand);
    Click("IMAGE1");
    EXPECT_EQ(Text("Label22"), "99");
    EXPECT_EQ(Text("Label23"), "HOLD");
    EXPECT_EQ(LabelNamed("Label23")->Colour(), QColor(Qt::red));
    EXPECT_EQ(Text("Label24"), "CHANGE");
    EXPECT_EQ(LabelNamed("Label24")->Colour(), QColor(Qt::yellow));
    EXPECT_TRUE(LabelNamed("Label24")->isEnabled());
    // The draw image replaces the deal image at the same place.
    EXPECT_TRUE(Find("Button7")->isVisible());
    EXPECT_FALSE(Find("Button2")->isVisible());
    EXPECT_EQ(Find<PictureBox>("IMAGE1")->Picture().toImage(), store.Picture("Image10").toImage());  // TC
    EXPECT_EQ(Find<PictureBox>("Image5")->Picture().toImage(), store.Picture("Image44").toImage());   // HP

    // Both labels of the lit line turn red, and only those.
    s.LitLine = Line::TwoPairs;
    s.PayoutOf(Line::TwoPairs) = 352000;
    s.Credit = 1234567;
    form.Refresh();
    EXPECT_EQ(LabelNamed("Label8")->Background(), QColor(Qt::red));
    EXPECT_EQ(LabelNamed("Label13")->Background(), QColor(Qt::red));
    EXPECT_EQ(LabelNamed("Label9")->Background(), QColor(Qt::black));
    EXPECT_EQ(LabelNamed("Label14")->Background(), QColor(Qt::black));
    EXPECT_EQ(Text("Label13"), "352000");
    EXPECT_EQ(Text("Label22"), "1234567");
    // A seven-digit credit must fit inside Label22 without being clipped.
    EXPECT_GE(LabelNamed("Label22")->width(), LabelNamed("Label22")->fontMetrics().horizontalAdvance("1234567"));
}

TEST_F(TableFormTest, MagicMarkFlickersFromTheBonusToTheEndOfTheCountUp) {
    PlayHeldHand({"JC", "JQ", "LC", "EQ", "HP"});  // jacks with a kicker of the magic 7: x2
    auto* mark = Find<GifAnimator>("MagicAni1");
    // Only the first magic mark flickers for this bonus; the other three stay still.
    EXPECT_TRUE(mark->Animating());
    for (const char* other : {"MagicAni2", "MagicAni3", "MagicAni4"})
        EXPECT_FALSE(Find<GifAnimator>(other)->Animating()) << other;
    EXPECT_EQ(Text("Label12"), "2");

    Click("TAKE");
    // The count-up moves the Jacks or Better payout of 2 into the credit: Label12 goes to 0 and
    // the credit goes from 99 to 101. When it ends, the mark stops on frame 0.
    clock.RunUntilIdle(Millis(1000));
    EXPECT_EQ(Text("Label12"), "0");
    EXPECT_EQ(Text("Label22"), "101");
    EXPECT_FALSE(mark->Animating());
    EXPECT_EQ(mark->CurrentFrame(), 0);
}

TEST_F(TableFormTest, FinishedHandKeepsItsColoursWhileItsCardsTakeNoClicks) {
    PlayHeldHand({"JC", "JQ", "BC", "EQ", "HP"});
    for (const char* element : {"IMAGE1", "Image5", "Button7", "Button1"}) {
        QWidget* w = Find(element);
        ASSERT_FALSE(w->isEnabled()) << element;
        // Grabs the widget disabled and then enabled. Equal images mean the finished hand is drawn
        // without greying. Each widget is disabled again afterwards, so the hand's state is left
        // as found.
        const QImage disabled = w->grab().toImage();
        w->setEnabled(true);
        EXPECT_EQ(w->grab().toImage(), disabled) << element << " is drawn greyed";
        w->setEnabled(false);
    }
}

// ---- the screen's layout

struct Placement {
    const char* name;
    // Rectangle in the form's own coordinates, with top-left position and size.
    QRect box;  // in the client area
};

TEST_F(TableFormTest, ElementsLieWhereTheTableWasDrawn) {
    EXPECT_EQ(form.size(), QSize(692, 473));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.objectName(), "PRINCIPALE");
    const Placement placements[] = {
        {"IMAGE1", {7, 184, 130, 140}},     {"Image5", {552, 184, 130, 140}},  {"Image8", {8, 328, 130, 50}},
        {"Image12", {552, 328, 130, 50}},   {"Label23", {6, 340, 129, 33}},    {"Label27", {551, 340, 129, 33}},
        {"Button2", {0, 392, 160, 80}},     {"Button7", {0, 392, 160, 80}},    {"TAKE", {480, 392, 160, 80}},
        {"Button4", {248, 392, 160, 80}},   {"Button1", {635, 392, 50, 80}},   {"Image29", {506, 0, 185, 177}},
        {"Label1", {512, 4, 113, 16}},      {"Label9", {512, 123, 113, 16}},   {"Label8", {512, 140, 113, 16}},
        {"Label10", {512, 157, 113, 16}},   {"Label21", {627, 4, 58, 16}},     {"Label12", {627, 157, 58, 16}},
        {"Label11", {392, 168, 52, 16}},    {"Label28", {188, 168, 64, 16}},   {"QUADRIFOGLIO", {0, 0, 185, 177}},
        {"MagicAni1", {70, 12, 45, 45}},    {"MagicAni3", {122, 64, 45, 45}},  {"MagicAni4", {68, 112, 50, 50}},
        {"Image7", {68, 62, 50, 50}},       {"Image6", {8, 8, 40, 40}},        {"Image13", {152, 8, 29, 40}},
        {"Image14", {8, 144, 25, 25}},      {"Image15", {152, 144, 25, 25}},   {"Image16", {152, 144, 25, 25}},
        {"JACKIMG", {0, 392, 690, 80}},     {"Panel1", {188, 5, 315, 163}},    {"PANNELLO", {189, 6, 313, 161}},
        {"LOGO", {189, 6, 313, 161}},
    };
    // After a failed Find the EXPECT inside it has already reported the name; skipping avoids
    // dereferencing null.
    for (const Placement& p : placements) {
        QWidget* w = Find(p.name);
        if (!w) continue;
        // Maps the top-left corner into form coordinates, so widgets nested in Panel1 (PANNELLO,
        // LOGO) compare against the same client-area rectangles.
        EXPECT_EQ(QRect(w->mapTo(&form, QPoint(0, 0)), w->size()), p.box) << p.name;
    }
    // Only the positions of the credit and jackpot labels are fixed. The credit label's width is
    // checked against its text instead.
    EXPECT_EQ(QPoint(LabelNamed("Label22")->pos()), QPoint(448, 168));
    EXPECT_EQ(QPoint(LabelNamed("Label29")->pos()), QPoint(255, 168));
}

TEST_F(TableFormTest, LooksAsDrawn) {
    struct Font {
        const char* label;
        int pixels;
        QColor colour;
    };
    for (const Font& f : {Font{"Label23", 19, Qt::yellow}, Font{"Label1", 13, Qt::green},
                          Font{"Label12", 13, Qt::yellow}, Font{"Label11", 13, Qt::white},
                          Font{"Label22", 13, Qt::red}, Font{"Label28", 13, Qt::white}, Font{"Label29", 13, Qt::cyan}}) {
        TextLabel* label = LabelNamed(f.label);
        EXPECT_EQ(label->font().pixelSize(), f.pixels) << f.label;
        EXPECT_TRUE(label->font().bold()) << f.label;
        EXPECT_EQ(label->Colour(), f.colour) << f.label;
    }
    EXPECT_EQ(Text("Label11"), "CREDIT");
    EXPECT_EQ(Text("Label28"), "JACKPOT");

    struct Hint {
        const char* element;
        QString text;
    };
    // Image15 and Image16 share one place and one tooltip; they are two pictures stacked for the
    // same control.
    for (const Hint& h : {Hint{"Image6", "EXIT GAME"}, Hint{"Image13", "SEXY/NORMAL"}, Hint{"Image14", "INFO"},
                          Hint{"Image15", "AMBIENT ON/OFF"}, Hint{"Image16", "AMBIENT ON/OFF"}})
        EXPECT_EQ(Find(h.element)->toolTip(), h.text) << h.element;
    EXPECT_TRUE(Find("PANNELLO")->toolTip().startsWith("SAVE THIS PICTURE TO "));
    // The save tooltip is the fixed prefix followed by the folder as given.
    form.SetPictureFolder("/home/player/Pictures/");
    EXPECT_EQ(Find("PANNELLO")->toolTip(), "SAVE THIS PICTURE TO /home/player/Pictures/");

    for (const char* clickable : {"IMAGE1", "Image3", "Label25", "Button2", "Button7", "TAKE", "Button4", "Button1",
                                  "Image6", "Image13", "Image14", "Image15", "Image16", "PANNELLO"})
        EXPECT_EQ(Find(clickable)->cursor().shape(), Qt::PointingHandCursor) << clickable;
    EXPECT_NE(Find("JACKIMG")->cursor().shape(), Qt::PointingHandCursor);

    // Stacking: later elements above earlier ones, the panel above all.
    const QObjectList& z = form.children();
    const auto at = [&](const char* name) { return z.indexOf(Find(name)); };
    EXPECT_LT(at("Button1"), at("JACKIMG"));
    EXPECT_LT(at("QUADRIFOGLIO"), at("MagicAni1"));
    EXPECT_LT(at("MagicAni4"), at("Image7"));
    EXPECT_LT(at("Image15"), at("Image16"));
    EXPECT_EQ(at("Panel1"), z.size() - 1);
    // Inside Panel1, LOGO comes after PANNELLO, which is why LOGO covers the panel picture until
    // the panel is swapped in.
    EXPECT_LT(Find("Panel1")->children().indexOf(Find("PANNELLO")), Find("Panel1")->children().indexOf(Find("LOGO")));
}

// Key H reaches the flow's hint; the form only shows the result.
TEST_F(TableFormTest, KeyHAsksForTheHintAndShowsTheHolds) {
    struct Advisor final : HoldAdvisor {
        // Records the cards it is asked about and answers synchronously, holding slots 0 and 4.
        void Advise(const HoldQuestion& q, Answer answer) override {
            asked.push_back(q.cards);
            answer({true, false, false, false, true});
        }
        std::vector<std::array<int, kSlots>> asked;
    } advisor;
    flow.SetAdvisor(&advisor);
    // Before any deal, the flow refuses the hint and the advisor is never asked.
    QTest::keyClick(&form, Qt::Key_H);  // before the deal: refused
    EXPECT_TRUE(advisor.asked.empty());
    DealByClick({"TC", "TQ", "BC", "EQ", "HP"});
    QTest::keyClick(&form, Qt::Key_H);
    ASSERT_EQ(advisor.asked.size(), 1u);
    EXPECT_EQ(advisor.asked[0], s.SlotCard);
    // The answer {true, false, false, false, true} appears on the captions as HOLD on Label23,
    // CHANGE on Label24 and HOLD on Label27.
    EXPECT_EQ(Text("Label23"), "HOLD");
    EXPECT_EQ(Text("Label24"), "CHANGE");
    EXPECT_EQ(Text("Label27"), "HOLD");
    // The advisor is a local object while the flow is a fixture member, so it is detached before
    // the advisor goes out of scope.
    flow.SetAdvisor(nullptr);
}

// While the engine is prepared the table shows a busy cursor; the coach
// follows holds set by the card keys as by the hint.
TEST_F(TableFormTest, KeyHWaitsUnderABusyCursorAndTheCoachFollowsTheKeys) {
    FakeOddsEngine engine(false);
    CoachFlow coach(clock, flow, engine);
    // The engine on which the test calls Finish serves as the flow's advisor, so the cursor is
    // checked while it is busy.
    flow.SetAdvisor(&engine);
    DealByClick({"TC", "TQ", "BC", "EQ", "HP"});
    After(10);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    QTest::keyClick(&form, Qt::Key_H);
    // The cursor stays busy from the key press until the engine finishes.
    EXPECT_EQ(form.cursor().shape(), Qt::BusyCursor);
    engine.Finish();
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    // Computes the expected best hold mask independently with a real engine for the dealt cards.
    const unsigned best = RealEngine(7)->BestHold(s.SlotCard, odds::Stake{1, 0});
    ASSERT_TRUE(coach.View().Hand);
    EXPECT_EQ(coach.View().Hand->CurrentMask, best);
    // Key 2 toggles slot 1, which is bit 1 (0b10). Key 5 then toggles slot 4, which is bit 4, so
    // the mask becomes best ^ 0b10010.
    QTest::keyClick(&form, Qt::Key_2);
    EXPECT_EQ(coach.View().Hand->CurrentMask, best ^ 0b10u);
    QTest::keyClick(&form, Qt::Key_5);
    EXPECT_EQ(coach.View().Hand->CurrentMask, best ^ 0b10010u);
    // The engine is local to this test, so it is detached before it is destroyed.
    flow.SetAdvisor(nullptr);
}

}  // namespace
}  // namespace quintavo::testing
