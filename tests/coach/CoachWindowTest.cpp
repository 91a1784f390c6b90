// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include <sstream>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QHeaderView>
#include <QTranslator>
#include <QWindow>

#include "coach/CoachWindow.h"
#include "app/TMagicNumber.h"
#include "doubleup/DoubleUpFlow.h"
#include "doubleup/TRADDOPPIO.h"
#include "odds/CardNotation.h"
#include "odds/CommittedCharts.h"
#include "odds/Strategy.h"
#include "platform/Language.h"
#include "rules/Cards.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/FakeOddsEngine.h"

namespace quintavo::testing {
namespace {

// The accessible name a screen reader announces for the widget, or "(none)" when Qt gives no
// accessibility interface for it.
std::string Spoken(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

// What a screen reader reads in one cell of a list.
std::string SpokenCell(QTableWidget* table, int row, int column) {
    // Goes through the table's accessibility interface rather than its item, so the test reads
    // what assistive software reads; the two fallbacks tell a missing table interface from a
    // missing cell.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    if (!iface || !iface->tableInterface()) return "(no table)";
    QAccessibleInterface* cell = iface->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name).toStdString() : "(no cell)";
}

// The label's shown text as a std::string, for comparisons and gtest messages.
std::string Text(QLabel* label) { return label->text().toStdString(); }
std::string Text(QTableWidget* table, int row, int column) {
    // An unfilled cell has no item; "(empty)" makes the comparison fail readably rather than
    // dereference null.
    QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().toStdString() : "(empty)";
}

// Card codes for DealtHand; the expected texts below show them as J♠, 9♠, 2♥ and 5♦.
constexpr int kJackOfSpades = 50, kNineOfSpades = 48, kTwoOfHearts = 2, kFiveOfDiamonds = 18;

// A dealt J♠ W 9♠ 2♥ 5♦ with four of its holds, best first.
CoachHand DealtHand() {
    // Bet 1 and four of the 32 holds, ranked 1 to 4 by expected points.
    CoachHand hand;
    hand.Cards = {kJackOfSpades, kJolly, kNineOfSpades, kTwoOfHearts, kFiveOfDiamonds};
    hand.Bet = 1;
    // Every hold gets the same chances for Jacks or Better (0.25) and Two Pairs (0.05); only
    // 0b00111 has a Five of a Kind chance, 0.000012, which the list shows as 0.0012 %.
    const auto hold = [](unsigned mask, int rank, double expected, double cost) {
        CoachHold h;
        h.Mask = mask;
        h.Rank = rank;
        h.Expected = expected;
        h.Cost = cost;
        h.LineChance[Index(Line::JacksOrBetter)] = 0.25;
        h.LineChance[Index(Line::TwoPairs)] = 0.05;
        h.LineChance[Index(Line::FiveOfAKind)] = mask == 0b00111 ? 0.000012 : 0;
        return h;
    };
    // Bit i keeps slot i: 0b00111 keeps J♠ W 9♠, 0b00011 J♠ W, 0b00010 the jolly alone, 0 nothing.
    // Each cost is 1.23 minus the hold's expectation: 0.22, 0.42 and 0.93.
    hand.Holds = {hold(0b00111, 1, 1.23, 0), hold(0b00011, 2, 1.01, 0.22), hold(0b00010, 3, 0.81, 0.42),
                  hold(0b00000, 4, 0.30, 0.93)};
    // The player holds the jolly alone, rank 3, 0.42 points below the best.
    hand.CurrentMask = 0b00010;
    hand.CurrentRank = 3;
    hand.CurrentCost = 0.42;
    return hand;
}

// Each test gets a fresh coach beside a plain 100 × 100 widget given as its table.
class CoachWindowTest : public ::testing::Test {
protected:
    // A small table: the full coach has room beside it on the test's screen.
    CoachWindowTest() : table(nullptr), coach(table) { table.setGeometry(0, 0, 100, 100); }
    // Declared before coach, so it exists when coach is constructed with it: members are built in
    // declaration order.
    QWidget table;
    CoachWindow coach;
};

TEST_F(CoachWindowTest, HoldsRankedWithCardsPointsAndLinesAndTheCurrentHoldHighlighted) {
    CoachView view;
    view.Hand = DealtHand();
    coach.Show(view);

    QTableWidget* holds = coach.Element<QTableWidget>("Holds");
    // One row per hold given, best first, so row r shows rank r + 1.
    ASSERT_EQ(holds->rowCount(), 4);
    EXPECT_EQ(Text(holds, 0, 0), "1");
    EXPECT_EQ(Text(holds, 0, 1), "J\u2660 W 9\u2660");
    EXPECT_EQ(Text(holds, 0, 2), "1.23");
    // Chances are percentages with short line names joined by middle dots; 0.000012 becomes
    // 0.0012.
    EXPECT_EQ(Text(holds, 0, 3), "JB 25.0 \u00b7 2P 5.0 \u00b7 5K 0.0012");
    // An empty mask reads as drawing five in the list and as changing all five when spoken.
    EXPECT_EQ(Text(holds, 3, 1), "none: draw five");
    EXPECT_EQ(SpokenCell(holds, 0, 1), "keep jack of spades, jolly, nine of spades");
    EXPECT_EQ(SpokenCell(holds, 1, 2), "1.01 points expected, 0.22 points less than the best");
    EXPECT_EQ(SpokenCell(holds, 0, 3),
              "Jacks or Better 25.0 %, Two Pairs 5.0 %, Five of a Kind 0.0012 %; any win 30.0 %");
    EXPECT_EQ(SpokenCell(holds, 3, 1), "change all five cards");

    // The highlight is the rank minus one: the player's rank 3 is row 2.
    EXPECT_EQ(coach.HighlightedRow(), 2);
    EXPECT_EQ(SpokenCell(holds, 2, 0), "Rank 3 of 4, your hold");
    // The cost is written with a true minus sign, U+2212; spoken, it becomes a cost against the
    // best.
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Your hold: W \u2014 rank 3 of 4, \u22120.42 points");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Current")), "Your hold: keep jolly, rank 3 of 4, costs 0.42 points against the best");
    // The jolly's hold has no Five of a Kind chance, so that line is left out here, while row 0
    // lists it.
    EXPECT_EQ(Text(coach.Element<QLabel>("Detail")), "W: JB 25.0 \u00b7 2P 5.0 (%)");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Detail")), "keep jolly: Jacks or Better 25.0 %, Two Pairs 5.0 %; any win 30.0 %");

    // A click or key on the table changes the hold: the highlight follows.
    view.Hand->CurrentMask = 0b00111;
    // Moving the player's hold to the best moves the highlight to row 0 and takes "your hold" off
    // row 2.
    view.Hand->CurrentRank = 1;
    view.Hand->CurrentCost = 0;
    coach.Show(view);
    EXPECT_EQ(coach.HighlightedRow(), 0);
    EXPECT_EQ(SpokenCell(holds, 0, 0), "Rank 1 of 4, your hold");
    EXPECT_EQ(SpokenCell(holds, 2, 0), "Rank 3 of 4");
    // The highlight colours the whole row alike and differs from the other rows.
    EXPECT_EQ(holds->item(0, 1)->background().color(), holds->item(0, 3)->background().color());
    EXPECT_NE(holds->item(0, 1)->background(), holds->item(2, 1)->background());
    // At rank 1 the cost gives way to "the best".
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Your hold: J\u2660 W 9\u2660 \u2014 rank 1 of 4, the best");

    view.Hand.reset();  // the next deal, before its reveal
    // A view without a hand, as right after the next deal, empties the list and sets the highlight
    // to -1.
    coach.Show(view);
    EXPECT_EQ(holds->rowCount(), 0);
    EXPECT_EQ(coach.HighlightedRow(), -1);
}

// The ten best holds stay in view whatever the player holds: the red row
// may lie below them, named by the line above the list.
TEST_F(CoachWindowTest, TheBestHoldsStayInViewWhenTheHoldRanksLow) {
    // 32 holds in rank order: rank r has mask 32 − r, expectation 2.0 − 0.05·r and cost 0.05·(r −
    // 1), so rank 18 costs 0.85.
    CoachView view;
    view.Hand = DealtHand();
    view.Hand->Holds.clear();
    for (int rank = 1; rank <= 32; ++rank) {
        CoachHold h;
        h.Mask = static_cast<unsigned>(32 - rank);
        h.Rank = rank;
        h.Expected = 2.0 - rank * 0.05;
        h.Cost = (rank - 1) * 0.05;
        view.Hand->Holds.push_back(h);
    }
    // Shown first, so the list has a real viewport to scroll in.
    coach.show();
    QTableWidget* holds = coach.Element<QTableWidget>("Holds");
    // A low rank, the lowest, then one among the best: each time the list must stay at its top
    // row.
    for (const int rank : {18, 32, 3}) {
        SCOPED_TRACE(rank);
        view.Hand->CurrentMask = static_cast<unsigned>(32 - rank);
        view.Hand->CurrentRank = rank;
        view.Hand->CurrentCost = (rank - 1) * 0.05;
        holds->clearFocus();  // the keys are the table's
        ASSERT_FALSE(holds->hasFocus());
        coach.Show(view);
        // Lets layout and scrolling happen before rows are measured.
        QCoreApplication::processEvents();
        // The red row follows the hold even when it lies below the rows in view.
        EXPECT_EQ(coach.HighlightedRow(), rank - 1);
        EXPECT_EQ(holds->rowAt(0), 0) << "the best hold is the first in view";
        EXPECT_EQ(holds->currentRow(), rank - 1) << "the line under the list speaks of the hold";
    }
}

// The coach is a screen with a late build: nothing of it is made until it
// first shows, and the view it was given before is on it from the first paint.
TEST_F(CoachWindowTest, MakesItsPartsAtItsFirstShowingWithTheViewGivenBefore) {
    // The object name and the spoken name are set at construction, before any build.
    EXPECT_EQ(coach.objectName(), "COACH");
    EXPECT_EQ(Spoken(&coach), "Coach");
    CoachView view;
    view.Hand = DealtHand();
    // A view given before the first show is only kept: no child widget exists yet.
    coach.Show(view);
    EXPECT_FALSE(coach.Built());
    EXPECT_EQ(coach.findChild<QWidget*>(), nullptr);

    // The first show builds every part and paints the kept view: four rows, highlight on row 2.
    coach.show();
    ASSERT_TRUE(coach.Built());
    auto* holds = coach.findChild<QTableWidget*>("Holds");
    ASSERT_NE(holds, nullptr);
    EXPECT_TRUE(holds->isVisible());
    EXPECT_EQ(holds->rowCount(), 4);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Choose your holds");
    EXPECT_EQ(coach.HighlightedRow(), 2);
    EXPECT_EQ(Spoken(coach.Element<QTableWidget>("Holds")), "Holds, best first");
}

// One chart-line case: its name, the line (none for a hand without a chart), and the expected
// shown and spoken text.
struct ChartLineCase {
    const char* name;
    std::optional<CoachChartLine> line;
    const char* text;
    const char* spoken;
    // Lets gtest print a case by its name rather than its bytes.
    friend void PrintTo(const ChartLineCase& c, std::ostream* os) { *os << c.name; }
};

class CoachChartLineShown : public CoachWindowTest, public ::testing::WithParamInterface<ChartLineCase> {};

// The chart line is read before the first show, then checked for place and fit once the window is
// built.
TEST_P(CoachChartLineShown, UnderTheHoldsWithItsVerdict) {
    const ChartLineCase& c = GetParam();
    CoachView view;
    view.Hand = DealtHand();
    view.Hand->Chart = c.line;
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("ChartLine")), c.text);
    EXPECT_EQ(Spoken(coach.Element<QLabel>("ChartLine")), c.spoken);
    coach.show();
    QCoreApplication::processEvents();
    QLabel* line = coach.Element<QLabel>("ChartLine");
    // QRect::bottom() is top + height − 1, so the line begins two blank pixel rows below the
    // holds.
    EXPECT_EQ(line->geometry().top(), coach.Element<QTableWidget>("Holds")->geometry().bottom() + 3) << "right under the holds";
    // A wrapped label that needs more height than it has would cut its text.
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << "the text is cut";

    view.Hand.reset();  // the next deal
    // A view without a hand, as at the next deal, empties both the text and the spoken name.
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("ChartLine")), "");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("ChartLine")), "");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CoachChartLineShown,
    ::testing::Values(
        ChartLineCase{"Agrees", CoachChartLine{12, "4 to a flush", 0b00111, 1, true, 0},
                      "Chart line 12: 4 to a flush, J\u2660 W 9\u2660 (agrees with the best hold)",
                      "Strategy chart of 60 lines, line 12: 4 to a flush, keep jack of spades, jolly, nine of spades; agrees with "
                      "the best hold"},
        ChartLineCase{"Costs", CoachChartLine{30, "Pair of jacks or better", 0b00001, 5, false, 0.4213},
                      "Chart line 30: Pair of jacks or better, J\u2660; the best hold is worth 0.42 points more",
                      "Strategy chart of 60 lines, line 30: Pair of jacks or better, keep jack of spades; the best hold is worth "
                      "0.42 points more"},
        ChartLineCase{"DrawFiveAllButAsGood", CoachChartLine{60, "Nothing: draw five new cards", 0, 2, false, 0.0004},
                      "Chart line 60: Nothing: draw five new cards, none: draw five; the best hold is worth under 0.01 "
                      "points more",
                      "Strategy chart of 60 lines, line 60: Nothing: draw five new cards, change all five cards; the best hold is "
                      "worth under 0.01 points more"},
        ChartLineCase{"NoChart", std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A name too long for the line's two rows gives way word by word; the cards
// and the verdict stay, and the tooltip and the spoken name have it whole.
TEST_F(CoachWindowTest, ALongChartLineNameGivesWayToTheVerdict) {
    // Longer than the line's two rows hold at the window's width.
    const std::string name =
        "3 to a straight flush, fitting 1 straight with the jolly, none through the magic rank, 2 high cards [0 magic "
        "cards held]";
    CoachView view;
    view.Hand = DealtHand();
    view.Hand->Chart = CoachChartLine{30, name, 0b00111, 4, false, 11.5};
    coach.Show(view);
    coach.show();
    QCoreApplication::processEvents();
    QLabel* line = coach.Element<QLabel>("ChartLine");
    const std::string whole = "Chart line 30: " + name + ", J\u2660 W 9\u2660; the best hold is worth 11.50 points more";
    const QString shown = line->text();
    // The name's start and the whole tail from the ellipsis on survive: the cut falls inside the
    // name, never in the cards or the verdict.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Chart line 30: 3 to a straight flush,"))) << Text(line);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\u2026, J\u2660 W 9\u2660; the best hold is worth 11.50 points more")))
        << Text(line);
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << "the text is cut: " << Text(line);
    // The tooltip and the spoken name carry the uncut text, the cost written 11.50.
    EXPECT_EQ(line->toolTip().toStdString(), whole);
    EXPECT_EQ(Spoken(line), "Strategy chart of 60 lines, line 30: " + name +
                                ", keep jack of spades, jolly, nine of spades; the best hold is worth 11.50 points more");

    view.Hand->Chart = CoachChartLine{12, "4 to a flush", 0b00111, 1, true, 0};
    // Showing a line that fits clears the tooltip the long one set.
    coach.Show(view);
    EXPECT_EQ(Text(line), "Chart line 12: 4 to a flush, J\u2660 W 9\u2660 (agrees with the best hold)");
    EXPECT_EQ(line->toolTip(), QString()) << "a whole name needs no tooltip";
}

// All the coach shows fits its window, no part covering another and no text
// cut, with the ten best holds in view: while the holds are chosen (a
// two-line current hold, the longest chart line, the line under the list),
// with the warning, and after the draw. The warning and the verdict name the
// best hold themselves and take the chart line's room.
// The game's catalogue and the locale's figures for one language, English
// and the C locale again once gone.
class InLanguage {
public:
    // Installs the game's translations for the language and makes its locale the default for
    // figures, both for as long as the object lives.
    InLanguage(const char* language, const char* locale) {
        installed_ = InstallTranslations(*qApp, QString::fromLatin1(language));
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
    }
    // Removes and deletes each translator it installed, then puts figures back in the C locale, so
    // later tests read English with a decimal point.
    ~InLanguage() {
        for (QTranslator* t : installed_) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }
    // Not copyable: a copy's destructor would remove and delete the same translators a second
    // time.
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;

private:
    std::vector<QTranslator*> installed_;
};

// The coach at every step a player meets, with its widest figures: the
// holds, the verdict, the double-up, the mistakes and the risk by bet.
std::vector<std::pair<const char*, CoachView>> EveryPage() {
    // Every figure at its widest: five-digit points, bet 20, 9999 hands, a current hold of all
    // five cards under 0.01 from the best, a jackpot-caused chart line, a major mistake and a risk
    // line for each of 20 bets.
    CoachView choosing;
    choosing.Hand = DealtHand();
    choosing.Hand->Bet = 20;
    choosing.Hand->JackpotAtDraw = 99999;
    choosing.Hand->Chart = CoachChartLine{33, "4 to a flush", 0b00111, 2, false, 11.5, 60, ChartCause::Jackpot};
    choosing.Hand->CurrentMask = 0b11111;
    choosing.Hand->CurrentRank = 2;
    choosing.Hand->CurrentCost = 0.0004;
    choosing.Session.HandsPlayed = 9999;
    choosing.Session.BestHolds = 9998;
    choosing.Session.TotalCost = 9999.99;
    choosing.Session.PointsWon = 99999;
    choosing.Session.PointsExpected = 99999.99;
    choosing.Session.JackpotsPaid = 99;
    choosing.Session.JackpotPoints = 999999;
    choosing.Session.BiggestWin = 99999;
    choosing.Session.PerfectExpected = 99999.99;
    choosing.Session.Credit = {100, 99};
    CoachMistake m;
    m.HandNumber = 9999;
    m.Cards = DealtHand().Cards;
    m.Bet = 20;
    m.HeldMask = 0b11111;
    m.BestMask = 0b00111;
    m.HeldExpected = 9999.99;
    m.BestExpected = 9999.99;
    m.Cost = 99.99;
    m.Major = true;
    m.ChartLines = 60;
    m.ChartNumber = 60;
    choosing.Session.Mistakes.push_back(m);
    choosing.Session.MajorMistakes = 1;
    choosing.WarningOn = true;
    RiskAnswer& risk = choosing.Risk.emplace();
    risk.ask = {3, 99999, 20, 0};
    for (Points bet = 1; bet <= 20; ++bet) risk.bets.push_back({bet, 0.8888, 0.8888});
    // The warned page is the choosing page with the warning on screen.
    CoachView warned = choosing;
    warned.WarningShown = true;
    // Drawn, doubling and game over start from choosing, each adding or removing what its step
    // shows.
    CoachView drawn = choosing;
    quintavo::CoachVerdict v;
    v.HeldMask = 0b00010;
    v.Cost = 11.5;
    v.BestMask = 0b00111;
    v.BestCards = choosing.Hand->Cards;
    v.Outcome = Line::FiveOfAKind;
    v.Payout = 99999;
    v.Expected = 9999.99;
    v.Luck = -9999.99;
    drawn.Verdict = v;
    CoachView doubling = drawn;
    CoachDoubleUp& d = doubling.DoubleUp.emplace();
    d.Stake = 99999;
    d.Credit = 999999;
    d.Jackpot = 99999;
    d.Turned = {1, 2, 3, 4};
    d.CanCall = true;
    d.Low = {DoubleCall::Low, 0.4444, 0.0444, 0.4444, 0.0123, 0.0123, 199999.99, 999999.99, 99999.99};
    d.High = d.Low;
    d.Advice = CoachDoubleUp::Move::High;
    d.LowGain = -9999.99;
    d.HighGain = 9999.99;
    d.HalfLosesAPoint = true;
    CoachView over = choosing;
    over.Hand.reset();
    over.GameOver = true;
    // Only drawing is initialised from choosing; waiting, preparing and dealing are default views,
    // each with one flag set.
    CoachView waiting, preparing, dealing, drawing = choosing;
    preparing.Preparing = true;
    dealing.Dealing = true;
    drawing.Drawing = true;
    return {{"waiting", waiting}, {"preparing", preparing}, {"dealing", dealing}, {"choosing", choosing}, {"warned", warned},
            {"drawing", drawing}, {"drawn", drawn}, {"double-up", doubling}, {"game over", over}};
}

// Every text of the coach in each language reads whole in its box: labels
// wrap within their height or fit their width, buttons and switches fit
// their text, list headings fit their columns.
TEST_F(CoachWindowTest, EveryLanguageFitsItsBoxes) {
    struct Case {
        const char* language;
        const char* locale;
    };
    // Each language gets its own owner and window, made after its translations are installed, so
    // the window builds its texts in that language.
    for (const Case c : {Case{"en", "C"}, Case{"it", "it_IT"}, Case{"de", "de_DE"}, Case{"fr", "fr_FR"}, Case{"es", "es_ES"}}) {
        SCOPED_TRACE(c.language);
        const InLanguage language(c.language, c.locale);
        QWidget owner;
        owner.setGeometry(0, 0, 100, 100);
        CoachWindow window(owner);
        window.show();
        for (const auto& [name, view] : EveryPage()) {
            SCOPED_TRACE(name);
            // Mode 1 checks the risk button, mode 2 the mistakes button, mode 3 turns on compact
            // and mode 0 leaves all off.
            for (const int mode : {0, 1, 2, 3}) {  // the holds, the risk, the mistakes, compact
                    const bool risk = mode == 1, mistakes = mode == 2;
                    window.SetCompact(mode == 3);
                    // Both buttons are set on every pass, so one mode's panel does not stay open
                    // into the next.
                    window.Element<QPushButton>("RiskButton")->setChecked(risk);
                    window.Element<QPushButton>("MistakesButton")->setChecked(mistakes);
                    window.Show(view);
                    QCoreApplication::processEvents();
                    for (QLabel* label : window.findChildren<QLabel*>()) {
                        // Hidden and empty labels have nothing to cut, and the chart line gives
                        // way word by word by design, as tested above.
                        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->objectName() == QLatin1String("ChartLine")) continue;
                        SCOPED_TRACE(label->objectName().toStdString() + ": " + Text(label));
                        EXPECT_TRUE(window.rect().contains(QRect(label->mapTo(&window, QPoint(0, 0)), label->size())));
                        // A wrapped label must fit its height; a single-line label must fit its
                        // width.
                        if (label->wordWrap()) EXPECT_LE(label->heightForWidth(label->width()), label->height());
                        else EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
                    }
                    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
                        if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
                        SCOPED_TRACE(button->text().toStdString());
                        // A button narrower than its size hint would clip its text.
                        EXPECT_LE(button->sizeHint().width(), button->width());
                        EXPECT_TRUE(window.rect().contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())));
                    }
                    // No part of the window covers another.
                    for (QWidget* parent : {static_cast<QWidget*>(&window)}) {
                        std::vector<std::pair<QString, QRect>> placed;
                        for (QWidget* part : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                            if (!part->isVisibleTo(&window) || part->isWindow()) continue;
                            for (const auto& [other, box] : placed)
                                EXPECT_FALSE(part->geometry().intersects(box))
                                    << part->objectName().toStdString() << " covers " << other.toStdString();
                            placed.emplace_back(part->objectName(), part->geometry());
                        }
                    }
                    auto* tier = window.Element<QComboBox>("ChartTier");
                    for (int i = 0; i < tier->count(); ++i)
                        EXPECT_LE(tier->fontMetrics().horizontalAdvance(tier->itemText(i)) + 24, tier->width()) << tier->itemText(i).toStdString();
                    for (QTableWidget* table : window.findChildren<QTableWidget*>()) {
                        if (!table->isVisibleTo(&window)) continue;
                        const QFontMetrics header(table->horizontalHeader()->font());
                        for (int column = 0; column < table->columnCount(); ++column) {
                            const QString heading = table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString();
                            SCOPED_TRACE(table->objectName().toStdString() + " heading " + heading.toStdString());
                            // Each heading must fit its column with 8 pixels to spare.
                            EXPECT_LE(header.horizontalAdvance(heading) + 8, table->columnWidth(column));
                        }
                        const QFontMetrics cells(table->font());
                        for (int row = 0; row < table->rowCount(); ++row)
                            for (int column = 0; column < table->columnCount() - 1; ++column)
                                if (QTableWidgetItem* item = table->item(row, column)) {
                                    SCOPED_TRACE(table->objectName().toStdString() + ": " + item->text().toStdString());
                                    EXPECT_LE(cells.horizontalAdvance(item->text()) + 6, table->columnWidth(column));
                                }
                    }
                }
        }
    }
}

// In Italian the coach speaks Italian and writes figures with a decimal
// comma; its English is what the other tests read.
TEST_F(CoachWindowTest, SpeaksItalianWithItalianFigures) {
    // Italian with it_IT figures for this test only; the guard restores English and the C locale
    // when it goes.
    const InLanguage italian("it", "it_IT");
    QWidget owner;
    owner.setGeometry(0, 0, 100, 100);
    CoachWindow window(owner);
    window.show();
    CoachView view;
    view.Hand = DealtHand();
    view.Hand->Chart = CoachChartLine{12, "4 to a flush", 0b00111, 1, true, 0};
    // The line's words come from Words rather than Name, so the Italian phrase appears though Name
    // is English.
    view.Hand->Chart->Words = {{odds::Phrase::ToFlush, 4}};
    window.Show(view);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Allenatore di Quintavo");
    EXPECT_EQ(Text(window.Element<QLabel>("Status")), "Scegli cosa tenere");
    // 1.23 is written with a decimal comma.
    EXPECT_EQ(Text(window.Element<QTableWidget>("Holds"), 0, 2), "1,23");
    EXPECT_EQ(Text(window.Element<QTableWidget>("Holds"), 2, 3), "JM 25,0 \u00b7 DC 5,0");
    EXPECT_EQ(window.Element<QTableWidget>("Holds")->horizontalHeaderItem(1)->text().toStdString(), "tieni");
    // rfind at position 0 checks a prefix only.
    EXPECT_EQ(Text(window.Element<QLabel>("Current")).rfind("La tua tenuta: W \u2014 posizione 3 di 4, \u22120,42 punti", 0), 0u)
        << Text(window.Element<QLabel>("Current"));
    EXPECT_EQ(Text(window.Element<QLabel>("ChartLine")).rfind("Riga 12 della tabella: ", 0), 0u) << Text(window.Element<QLabel>("ChartLine"));
    EXPECT_NE(Text(window.Element<QLabel>("ChartLine")).find(": 4 carte per colore, "), std::string::npos)
        << Text(window.Element<QLabel>("ChartLine"));
    EXPECT_EQ(SpokenCell(window.Element<QTableWidget>("Holds"), 2, 3), "Jack o meglio 25,0 %, Doppia coppia 5,0 %; una vincita qualsiasi 30,0 %");
    EXPECT_EQ(SpokenCell(window.Element<QTableWidget>("Holds"), 0, 1), "tieni jack di picche, jolly, nove di picche");
    EXPECT_NE(Text(window.Element<QLabel>("ChartLine")).find("coincide con la tenuta migliore"), std::string::npos)
        << Text(window.Element<QLabel>("ChartLine"));
    EXPECT_EQ(Spoken(window.Element<QLabel>("Status")), "Allenatore: Scegli cosa tenere");
    EXPECT_EQ(SpokenCell(window.Element<QTableWidget>("Holds"), 2, 2), "0,81 punti attesi, 0,42 punti meno della migliore");
    // A session with no hands still shows its count, 0.
    EXPECT_EQ(Text(window.Element<QLabel>("HandsPlayed")), "Mani giocate 0");
    EXPECT_EQ(window.Element<QCheckBox>("WarningSwitch")->text().toStdString(),
              "Avvisami prima di cambiare con una tenuta non migliore");
}

TEST_F(CoachWindowTest, EverythingShownFitsTheWindow) {
    CoachView choosing;
    choosing.Hand = DealtHand();
    // The longest name of any committed chart's line.
    std::string longest;
    // The longest name in every committed chart, magic numbers 2 to 9, so no real line is wider.
    for (int magic = 2; magic <= 9; ++magic)
        for (const odds::Pattern& p : *odds::CommittedChart(magic))
            if (const std::string name = odds::NameOf(p); name.size() > longest.size()) longest = name;
    choosing.Hand->Chart = CoachChartLine{33, longest, 0b00111, 1, false, 11.5};
    // The longest line of the current hold: five cards, all but as good as the best.
    choosing.Hand->CurrentMask = 0b11111;
    // All five kept at rank 2, 0.0004 from the best, gives the current hold its longest, two-line
    // text.
    choosing.Hand->CurrentRank = 2;
    choosing.Hand->CurrentCost = 0.0004;
    choosing.Session.HandsPlayed = 1;
    choosing.Session.Credit = {100, 99};
    choosing.WarningOn = true;
    // The widest risk line: bet 20, a large credit, figures to two decimals.
    RiskAnswer& risk = choosing.Risk.emplace();
    // Bet 20 and a six-digit credit make the widest risk line.
    risk.ask = {3, 999999, 20, 0};
    for (Points bet = 1; bet <= 20; ++bet) risk.bets.push_back({bet, 0.8888, 0.8888});
    CoachView warned = choosing;
    warned.WarningShown = true;
    CoachView drawn = choosing;
    quintavo::CoachVerdict v;
    v.HeldMask = 0b00010;
    v.Cost = 11.5;
    v.BestMask = 0b00111;
    v.BestCards = choosing.Hand->Cards;
    v.Outcome = Line::JacksOrBetter;
    v.Payout = 1;
    v.Expected = 0.91;
    v.Luck = 0.09;
    drawn.Verdict = v;

    struct Part {
        const char* name;
        QWidget* widget;
    };
    // The chart line, the warning and the verdict share one place under the holds; each state
    // shows exactly one of them.
    const Part chartLine{"chart line", coach.Element<QLabel>("ChartLine")}, warning{"warning", coach.Element<QLabel>("Warning")},
        verdict{"verdict", coach.Element<QLabel>("Verdict")};
    const struct {
        const char* name;
        const CoachView& view;
        Part shown;  // which of the three speaks
    } states[] = {{"choosing", choosing, chartLine}, {"warned", warned, warning}, {"drawn", drawn, verdict}};
    coach.show();
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        coach.Show(state.view);
        QCoreApplication::processEvents();
        // Rows in view are the viewport's height over the first row's, at least kVisibleHolds in
        // every state.
        EXPECT_GE(coach.Element<QTableWidget>("Holds")->viewport()->height() / coach.Element<QTableWidget>("Holds")->rowHeight(0), CoachWindow::kVisibleHolds);
        for (const Part& part : {chartLine, warning, verdict})
            EXPECT_EQ(part.widget->isVisible(), part.widget == state.shown.widget) << part.name;
        // Each part must lie inside the window and overlap none placed before it, and no label may
        // cut its text.
        const std::vector<Part> parts{{"status", coach.Element<QLabel>("Status")},         {"current", coach.Element<QLabel>("Current")},
                                      {"holds", coach.Element<QTableWidget>("Holds")},           state.shown,
                                      {"detail", coach.Element<QLabel>("Detail")},         {"figures", coach.Element<QLabel>("JackpotsPaid")},
                                      {"credit chart", coach.Element<CreditChart>("CreditChart")},    {"switch", coach.Element<QCheckBox>("WarningSwitch")},
                                      {"chart tier", coach.Element<QWidget>("ChartTier")},          {"per bet", coach.Element<QWidget>("PerBet")},
                                      {"mistakes button", coach.Element<QWidget>("MistakesButton")},
                                      {"risk line", coach.Element<QLabel>("RiskLine")}};
        std::vector<std::pair<const char*, QRect>> placed;
        for (const Part& part : parts) {
            SCOPED_TRACE(part.name);
            const QRect box(part.widget->mapTo(&coach, QPoint(0, 0)), part.widget->size());
            EXPECT_TRUE(coach.rect().contains(box));
            for (const auto& [other, otherBox] : placed) EXPECT_FALSE(box.intersects(otherBox)) << "covers the " << other;
            placed.emplace_back(part.name, box);
            if (auto* label = qobject_cast<QLabel*>(part.widget)) {
                // A wrapped label needs its height for its width; a single line needs its size
                // hint's height.
                const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
                EXPECT_LE(needed, label->height()) << "the text is cut: " << Text(label);
            }
        }
    }
}

// One verdict: whether the hold was best, its cost, the line drawn (none for no win), the payout,
// the expectation and the expected text.
struct VerdictCase {
    const char* name;
    bool best;
    double cost;
    std::optional<Line> outcome;
    Points payout;
    double expected;
    const char* text;
    friend void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }
};

// The fixture's name hides the struct of the same name in this namespace, hence
// quintavo::CoachVerdict below.
class CoachVerdict : public CoachWindowTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(CoachVerdict, SaysHowTheHoldCompared) {
    const VerdictCase& c = GetParam();
    CoachView view;
    view.Hand = DealtHand();
    quintavo::CoachVerdict v;
    v.Best = c.best;
    v.HeldMask = c.best ? 0b00111 : 0b00010;
    v.Cost = c.cost;
    v.BestMask = 0b00111;
    v.BestCards = view.Hand->Cards;
    v.Outcome = c.outcome;
    v.Payout = c.payout;
    v.Expected = c.expected;
    // Luck is payout minus expectation: 2 − 1.23 = +0.77, 0 − 0.81 = −0.81, 1 − 0.93 = +0.07.
    v.Luck = static_cast<double>(c.payout) - c.expected;
    view.Verdict = v;
    coach.Show(view);
    EXPECT_TRUE(coach.Element<QLabel>("Verdict")->isVisibleTo(&coach));
    EXPECT_EQ(Text(coach.Element<QLabel>("Verdict")), c.text);
    // The spoken name is the shown text with its line break turned into a space.
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Verdict")), QString::fromUtf8(c.text).replace('\n', ' ').toStdString());
}

// A cost of 0.0004 reads "under 0.01 points" and still names the best hold; a payout of 1 takes
// the singular "point".
INSTANTIATE_TEST_SUITE_P(
    Draws, CoachVerdict,
    ::testing::Values(
        VerdictCase{"BestAndWon", true, 0, Line::TwoPairs, 2, 1.23,
                    "Best hold.\nTwo Pairs, paid 2 points against 1.23 expected: luck +0.77 points."},
        VerdictCase{"CostlyAndLost", false, 0.42, std::nullopt, 0, 0.81,
                    "Your hold cost 0.42 points; best was J\u2660 W 9\u2660.\nNo win against 0.81 expected: luck "
                    "\u22120.81 points."},
        // Equal to two decimals, but ranked after the best (which keeps more cards).
        VerdictCase{"AllButEqual", false, 0.0004, Line::JacksOrBetter, 1, 0.93,
                    "Your hold cost under 0.01 points; best was J\u2660 W 9\u2660.\nJacks or Better, paid 1 point "
                    "against 0.93 expected: luck +0.07 points."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoachWindowTest, WarningAndPreparingLines) {
    CoachView view;
    view.Preparing = true;
    coach.Show(view);
    // While the odds are prepared the status says so and no warning shows.
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Preparing the odds\u2026");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Status")), "Coach: Preparing the odds\u2026");
    EXPECT_FALSE(coach.Element<QLabel>("Warning")->isVisibleTo(&coach));

    view.Preparing = false;
    view.Hand = DealtHand();
    view.WarningOn = true;
    view.WarningShown = true;
    // The warning needs WarningShown; it takes the current hold's cost, 0.42, and the best row's
    // cards.
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Choose your holds");
    EXPECT_TRUE(coach.Element<QCheckBox>("WarningSwitch")->isChecked());
    ASSERT_TRUE(coach.Element<QLabel>("Warning")->isVisibleTo(&coach));
    EXPECT_EQ(Text(coach.Element<QLabel>("Warning")),
              "Not the best hold: it costs 0.42 points (best: J\u2660 W 9\u2660). Press Change again to draw anyway.");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Warning")).rfind("Warning: Not the best hold", 0), 0u);

    view.WarningShown = false;
    // Clearing WarningShown hides it again and leaves the switch as it was.
    coach.Show(view);
    EXPECT_FALSE(coach.Element<QLabel>("Warning")->isVisibleTo(&coach));
}

TEST_F(CoachWindowTest, TheSwitchTellsTheFlowOnlyWhenThePlayerFlipsIt) {
    std::vector<bool> switched;
    const Connection flips = coach.WarningSwitched.Connect([&](bool on) { switched.push_back(on); });
    CoachView view;
    view.WarningOn = true;
    coach.Show(view);  // the flow's own setting: not a flip
    EXPECT_TRUE(switched.empty());

    coach.show();
    coach.Element<QCheckBox>("WarningSwitch")->setFocus();
    // Space turns the checked switch off, so false is reported; the click turns it back on.
    QTest::keyClick(coach.Element<QCheckBox>("WarningSwitch"), Qt::Key_Space);
    EXPECT_EQ(switched, std::vector<bool>{false});
    QTest::mouseClick(coach.Element<QCheckBox>("WarningSwitch"), Qt::LeftButton);
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
}

TEST_F(CoachWindowTest, DoubleUpCallsForLowAndHigh) {
    CoachView view;
    CoachDoubleUp d;
    d.Stake = 10;
    d.Credit = 95;
    d.Jackpot = 200;
    d.Turned = {2, kBadJolly};
    // The turned cards read 2♥ and BJ.
    d.CanCall = true;
    // Each call lists win, neutral, loss, jolly and bad jolly chances, then expected stake, credit
    // and jackpot, the table's row order; column 1 is Low, column 2 High.
    d.Low = {DoubleCall::Low, 0.45, 0.08, 0.43, 0.02, 0.02, 9.7, 94.1, 199.5};
    d.High = {DoubleCall::High, 0.43, 0.08, 0.45, 0.02, 0.02, 9.3, 94.0, 199.5};
    view.DoubleUp = d;
    coach.Show(view);

    QTableWidget* calls = coach.Element<QTableWidget>("Calls");
    EXPECT_TRUE(calls->isVisibleTo(&coach));
    // The double-up's calls take the holds' place.
    EXPECT_FALSE(coach.Element<QTableWidget>("Holds")->isVisibleTo(&coach));
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Double-up");
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Stake 10, credit 95, jackpot 200; turned 2\u2665 BJ");
    const std::vector<std::tuple<int, int, std::string, std::string>> cells{
        {0, 1, "45.0 %", "Low, win: 45.0 %"},
        {1, 2, "8.0 %", "High, seven (neutral): 8.0 %"},
        {2, 2, "45.0 %", "High, loss: 45.0 %"},
        {3, 1, "2.0 %", "Low, jolly (x3): 2.0 %"},
        {4, 2, "2.0 %", "High, bad jolly: 2.0 %"},
        {5, 1, "9.70", "Low, stake after, expected: 9.70 points"},
        {6, 2, "94.00", "High, credit after, expected: 94.00 points"},
        {7, 1, "199.50", "Low, jackpot after, expected: 199.50 points"},
    };
    for (const auto& [row, column, shown, spoken] : cells) {
        SCOPED_TRACE(spoken);
        EXPECT_EQ(Text(calls, row, column), shown);
        EXPECT_EQ(SpokenCell(calls, row, column), spoken);
    }

    view.DoubleUp->CanCall = false;  // a display runs: no call now
    coach.Show(view);
    // Without a call every cell says so instead of a figure.
    EXPECT_EQ(SpokenCell(calls, 0, 1), "Low, win: no call now");
}

TEST_F(CoachWindowTest, SessionFiguresAndCreditChart) {
    CoachView view;
    CoachSession& s = view.Session;
    s.HandsPlayed = 12;
    s.BestHolds = 9;
    s.TotalCost = 1.5;
    s.PointsWon = 40;
    s.PointsExpected = 38.25;
    s.JackpotsPaid = 1;
    s.JackpotPoints = 300;
    s.BiggestWin = 340;
    // Five credits make four hands: from 100 to 420, lowest 80, highest 435.
    s.Credit = {100, 95, 80, 435, 420};
    coach.Show(view);
    const std::pair<const char*, std::string> spoken[] = {
        {"HandsPlayed", "Hands played: 12"},
        {"BestHolds", "Holds equal to the best: 9 of 12"},
        {"TotalCost", "Total cost of the other holds: 1.50 points"},
        {"PointsWon", "Points won: 40, against 38.25 expected"},
        {"JackpotsPaid", "Jackpots paid: 1, 300 points"},
        {"BiggestWin", "Biggest win: 340 points"}};
    for (const auto& [figure, said] : spoken) EXPECT_EQ(Spoken(coach.Element<QLabel>(figure)), said) << figure;
    EXPECT_EQ(Text(coach.Element<QLabel>("PointsWon")), "Won 40 / expected 38.25");
    // The chart is handed the series itself.
    EXPECT_EQ(coach.Element<CreditChart>("CreditChart")->Credit(), s.Credit);
    EXPECT_EQ(Spoken(coach.Element<CreditChart>("CreditChart")), "Credit over time: from 100 to 420 over 4 hands, lowest 80, highest 435");

    // The chart is painted: the line shows in its colour on the black window.
    coach.resize(CoachWindow::kWidth, CoachWindow::kHeight);
    // Brought to full size first, so the chart has its room before it is grabbed.
    const QImage chart = coach.Element<CreditChart>("CreditChart")->grab().toImage();
    int lit = 0;
    // Counts strongly blue, weakly red pixels; more than half the chart's width means the line is
    // drawn across it.
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x)
            if (qBlue(chart.pixel(x, y)) > 150 && qRed(chart.pixel(x, y)) < 100) ++lit;
    EXPECT_GT(lit, chart.width() / 2);
}

TEST_F(CoachWindowTest, TabMovesBetweenPartsAndArrowsThroughTheHolds) {
    CoachView view;
    view.Hand = DealtHand();
    coach.Show(view);
    coach.show();
    coach.activateWindow();
    coach.Element<QTableWidget>("Holds")->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(coach.Element<QTableWidget>("Holds")->hasFocus());
    // Focus lands on the player's hold, row 2.
    EXPECT_EQ(coach.Element<QTableWidget>("Holds")->currentRow(), 2);  // on the player's hold
    QTest::keyClick(coach.Element<QTableWidget>("Holds"), Qt::Key_Down);
    EXPECT_EQ(coach.Element<QTableWidget>("Holds")->currentRow(), 3);
    // The detail follows the row under the cursor, not the hold.
    EXPECT_EQ(Text(coach.Element<QLabel>("Detail")), "none: draw five: JB 25.0 \u00b7 2P 5.0 (%)");
    EXPECT_EQ(coach.HighlightedRow(), 2) << "looking through the list changes no hold";
    QTest::keyClick(coach.Element<QTableWidget>("Holds"), Qt::Key_Tab);
    EXPECT_TRUE(coach.Element<QCheckBox>("WarningSwitch")->hasFocus()) << "the double-up calls are hidden, so Tab skips them";
}

// A work area, the table's rectangle and the coach's expected top-left corner.
struct PlaceCase {
    const char* name;
    QRect available;
    QRect table;
    QPoint expected;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class CoachPlace : public ::testing::TestWithParam<PlaceCase> {};

// The coach is 440 x 473, 8 pixels from the table.
TEST_P(CoachPlace, BesideTheTableWhereThereIsRoom) {
    const PlaceCase& c = GetParam();
    // Place takes the table's rectangle, the coach's size and the work area, and returns the
    // coach's top-left.
    EXPECT_EQ(CoachWindow::Place(c.table, {440, 473}, c.available), c.expected);
}

// Right of the table, 8 pixels off, when it fits: 448 + 692 + 8 = 1148 and 1148 + 440 = 1588 just
// fits; one pixel more sends it left, 449 − 8 − 440 = 1. With neither side free it ends flush with
// the table's right edge, 166 + 692 − 440 = 418. The work area's offset counts, and a table above
// the work area's top gives y 30.
INSTANTIATE_TEST_SUITE_P(
    Screens, CoachPlace,
    ::testing::Values(PlaceCase{"WideRight", {0, 0, 1920, 1080}, {614, 303, 692, 473}, {614 + 692 + 8, 303}},
                      PlaceCase{"RightExactly", {0, 0, 1588, 600}, {448, 63, 692, 473}, {1148, 63}},
                      PlaceCase{"LeftWhenRightIsShort", {0, 0, 1588, 600}, {449, 63, 692, 473}, {1, 63}},
                      PlaceCase{"NeitherSide", {0, 0, 1024, 768}, {166, 147, 692, 473}, {166 + 692 - 440, 147}},
                      PlaceCase{"WorkAreaOffset", {100, 40, 1600, 900}, {554, 253, 692, 473}, {554 + 692 + 8, 253}},
                      PlaceCase{"TopKeptOnAShortScreen", {0, 30, 1920, 500}, {614, 10, 692, 473}, {1314, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the coach in the program, from the keyboard

// Every figure and hold reads whole in its cell: the real figures of a table
// of hands at bets 1, 5 and 20, for the bet and per point bet. Run at 1x and
// (as coach_window_tests_2x) at 2x.
TEST_F(CoachWindowTest, FitEveryFigureAndHoldWholeAtEveryBet) {
    // Each hand paired with its magic number for the real engine.
    const std::vector<std::pair<int, std::string>> hands = {
        {2, "QS TS W 9S 9H"}, {7, "7D 7C 7H 9S W"}, {9, "9H 9D 9C 9S W"}, {5, "AH 9H TH JH QH"}, {3, "TD TC TH TS 2C"}};
    coach.show();
    for (const bool perBet : {false, true}) {
        coach.Element<QCheckBox>("PerBet")->setChecked(perBet);
        for (const Points bet : {Points{1}, Points{5}, Points{20}}) {
            for (const auto& [magic, text] : hands) {
                SCOPED_TRACE(text + " bet " + std::to_string(bet) + (perBet ? " per bet" : ""));
                HoldQuestion q;
                std::istringstream words(text);
                for (int& card : q.cards) {
                    std::string word;
                    words >> word;
                    card = odds::ParseCard(word).value();
                }
                q.magicNumber = magic;
                q.bet = bet;
                q.jackpot = 300;
                // The real engine's figures for the hand with a pool of 300.
                const HandFigures figures = FiguresOf(*RealEngine(magic), q);
                CoachView view;
                CoachHand& h = view.Hand.emplace();
                h.Cards = q.cards;
                h.Bet = bet;
                int rank = 0;
                // The ranked figures are already best first, so ranks are counted along them.
                for (const HoldFigures& f : figures.ranked) {
                    CoachHold hold;
                    hold.Mask = f.mask;
                    hold.Rank = ++rank;
                    hold.Expected = f.expected;
                    hold.LineChance = f.lineChance;
                    h.Holds.push_back(hold);
                }
                h.CurrentMask = 0b11111;
                // The hold of all five cards is found by its mask to give the current rank.
                h.CurrentRank = std::ranges::find(h.Holds, 0b11111u, &CoachHold::Mask)->Rank;
                coach.Show(view);
                QTableWidget* table = coach.Element<QTableWidget>("Holds");
                // All 32 holds are listed, one per subset of the five cards.
                ASSERT_EQ(table->rowCount(), 32);
                for (int row = 0; row < 32; ++row)
                    for (const int column : {0, 1, 2}) {
                        QTableWidgetItem* item = table->item(row, column);
                        const int needed = QFontMetrics(table->font()).horizontalAdvance(item->text()) + 6;
                        EXPECT_LE(needed, table->columnWidth(column)) << "cut: " << item->text().toStdString();
                    }
            }
        }
    }
}

TEST_F(CoachWindowTest, EachStateOfTheHandHasItsOwnLine) {
    coach.show();
    CoachView view;
    view.Session.Credit = {100};
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Waiting for a deal");
    // One credit gives the chart a single axis label.
    EXPECT_EQ(coach.Element<CreditChart>("CreditChart")->AxisLabels(), QStringList{QStringLiteral("100")})
        << "one credit, one label";
    view.Dealing = true;
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Dealing\u2026");
    // While dealing, the current line says why no hold is ranked yet.
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "The cards are being dealt: the holds are ranked once all five are shown.");
    view.Dealing = false;
    view.Hand = DealtHand();
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Choose your holds");
    view.Drawing = true;
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Drawing\u2026");
    view.Drawing = false;
    CoachDoubleUp d;
    d.Stake = 2;
    d.Credit = 97;
    d.CanCall = true;
    d.Advice = CoachDoubleUp::Move::High;
    d.LowGain = -0.1;
    d.HighGain = 0.25;
    d.HalfLosesAPoint = false;
    view.DoubleUp = d;
    coach.Show(view);
    // No turned cards, so the line ends after the jackpot, which reads 0 unset.
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Stake 2, credit 97, jackpot 0");
    // Both gains are signed against taking the stake: −0.10 and +0.25.
    EXPECT_EQ(Text(coach.Element<QLabel>("Advice")),
              "Best: High. Low \u22120.10, High +0.25 points on average against taking the stake now.");
    view.DoubleUp->Stake = 3;
    view.DoubleUp->Advice = CoachDoubleUp::Move::Take;
    view.DoubleUp->HalfLosesAPoint = true;
    coach.Show(view);
    // An odd stake of 3 with HalfLosesAPoint adds the half's sentence.
    EXPECT_EQ(Text(coach.Element<QLabel>("Advice")),
              "Best: Take. Low \u22120.10, High +0.25 points on average against taking the stake now. "
              "\u00bd on the odd stake of 3 loses its odd point.");
    // Back at the table: the table's credit, not the double-up's.
    view.DoubleUp.reset();
    // Back at the table the line takes the series' last credit, 99, not the double-up's 97.
    view.Session.Credit = {100, 99};
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Back at the table: credit 99.");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("Current")), "Back at the table: credit 99.");
    EXPECT_EQ(coach.Element<CreditChart>("CreditChart")->AxisLabels(), (QStringList{QStringLiteral("100"), QStringLiteral("99")}));
    view.GameOver = true;
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Game over");
}

// After H the best row comes back into view with the red row on it.
TEST_F(CoachWindowTest, AHoldAmongTheBestBringsThemBackIntoView) {
    // Pads DealtHand to 32 rows with copies of its last hold, each one rank lower.
    CoachView view;
    view.Hand = DealtHand();
    while (view.Hand->Holds.size() < 32) {
        CoachHold h = view.Hand->Holds.back();
        h.Rank += 1;
        h.Mask = static_cast<unsigned>(view.Hand->Holds.size()) | 0b100000u;  // masks only for the rows' sake
        view.Hand->Holds.push_back(h);
    }
    coach.show();
    coach.Show(view);
    QTableWidget* holds = coach.Element<QTableWidget>("Holds");
    // Scrolled to the bottom, away from the best row.
    holds->verticalScrollBar()->setValue(holds->verticalScrollBar()->maximum());
    // The hold moves to the best, and the list scrolls back so the red row is in view.
    view.Hand->CurrentMask = view.Hand->Holds[0].Mask;
    view.Hand->CurrentRank = 1;
    coach.Show(view);
    EXPECT_EQ(coach.HighlightedRow(), 0);
    EXPECT_EQ(holds->verticalScrollBar()->value(), 0) << "the red row is in view";
}

TEST_F(CoachWindowTest, RowsClickedOrEnteredChooseTheirHold) {
    CoachView view;
    view.Hand = DealtHand();
    coach.show();
    coach.Show(view);
    std::vector<unsigned> chosen;
    const Connection listening = coach.HoldChosen.Connect([&](unsigned mask) { chosen.push_back(mask); });
    QTableWidget* holds = coach.Element<QTableWidget>("Holds");
    // A click on row 1 chooses its mask, 0b00011.
    QTest::mouseClick(holds->viewport(), Qt::LeftButton, {}, holds->visualRect(holds->model()->index(1, 2)).center());
    holds->setFocus();
    holds->setCurrentCell(3, 0);
    // Return on row 3 chooses its mask, 0.
    QTest::keyClick(holds, Qt::Key_Return);
    EXPECT_EQ(chosen, (std::vector<unsigned>{0b00011, 0b00000}));
}

TEST_F(CoachWindowTest, TheChartChosenAndItsCauseLine) {
    coach.show();
    QComboBox* tier = coach.Element<QComboBox>("ChartTier");
    // One entry per committed tier, the first that of 60 lines.
    ASSERT_EQ(tier->count(), static_cast<int>(odds::CommittedTiers().size()));
    EXPECT_EQ(tier->itemText(0), "Chart of 60 lines");
    EXPECT_FALSE(Spoken(tier).empty());
    std::vector<int> chosen;
    const Connection listening = coach.TierChosen.Connect([&](int lines) { chosen.push_back(lines); });
    tier->setFocus();
    // Moving the choice emits the tier's line count, not its index.
    QTest::keyClick(tier, Qt::Key_Down);
    EXPECT_EQ(chosen, std::vector<int>{odds::CommittedTiers()[1]});

    CoachView view;
    view.ChartLines = 20;
    view.Hand = DealtHand();
    view.Hand->Bet = 20;
    view.Hand->JackpotAtDraw = 300;
    view.Hand->Chart = CoachChartLine{18, "4 to a straight flush", 0b00111, 2, false, 3.19, 20, ChartCause::Jackpot};
    coach.Show(view);
    // The view's tier selects the box's entry.
    EXPECT_EQ(tier->currentData().toInt(), 20) << "the view's tier shows";
    // A jackpot cause names the pool at the draw and the bet, and says the line would be best
    // without it.
    EXPECT_EQ(Text(coach.Element<QLabel>("ChartLine")),
              "Chart line 18: 4 to a straight flush, J\u2660 W 9\u2660; 3.19 points below the best hold for the jackpot "
              "of 300 at bet 20 (with none, it is the best)");
    EXPECT_EQ(Spoken(coach.Element<QLabel>("ChartLine")).rfind("Strategy chart of 20 lines, line 18:", 0), 0u);
    // A chart cause says the deal does not fit the chart.
    view.Hand->Chart->Cause = ChartCause::Chart;
    coach.Show(view);
    EXPECT_EQ(Text(coach.Element<QLabel>("ChartLine")),
              "Chart line 18: 4 to a straight flush, J\u2660 W 9\u2660; 3.19 points below the best hold: a deal the "
              "chart does not fit");
}

TEST_F(CoachWindowTest, MistakesListedGradedAndOpenedAgain) {
    coach.show();
    CoachView view;
    view.Session.HandsPlayed = 3;
    // Perfect 4 with a total cost of 1 gives 75.00 %.
    view.Session.PerfectExpected = 4;
    view.Session.TotalCost = 1;
    view.Session.MajorMistakes = 1;
    CoachMistake small;
    small.HandNumber = 2;
    small.Cards = DealtHand().Cards;
    small.Bet = 1;
    small.HeldMask = 0b00010;
    small.HeldExpected = 0.81;
    small.BestMask = 0b00111;
    small.BestExpected = 1.23;
    small.Cost = 0.42;
    // 0.42 at bet 1 is over 0.25 per point bet, so major.
    small.Major = true;
    small.ChartNumber = 30;
    CoachMistake tiny = small;
    tiny.HandNumber = 3;
    tiny.Cost = 0.1;
    tiny.Major = false;
    // Chart number 0 reads as no chart line.
    tiny.ChartNumber = 0;
    view.Session.Mistakes = {small, tiny};
    coach.Show(view);
    QPushButton* button = coach.Element<QPushButton>("MistakesButton");
    button->setFocus();
    // Space on the button switches the coach to the mistake list.
    QTest::keyClick(button, Qt::Key_Space);
    QListWidget* list = coach.Element<QListWidget>("Mistakes");
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(coach.Element<QTableWidget>("Holds")->isVisible());
    EXPECT_EQ(Text(coach.Element<QLabel>("Grade")),
              "75.00 % of perfect play: the holds gave up 1.00 of 4.00 points expected. Mistakes: 2, major: 1 (costing "
              "0.25 or more per point bet).");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(),
              "Hand 2 (bet 1): J\u2660 W 9\u2660 2\u2665 5\u2666 | kept W = 0.81, best J\u2660 W 9\u2660 = 1.23, cost "
              "0.42 (0.42 per point bet), major, chart line 30");
    // Only the last 20 characters are checked.
    EXPECT_EQ(list->item(1)->text().toStdString().substr(list->item(1)->text().toStdString().size() - 20),
              "minor, no chart line");
    std::vector<int> opened;
    const Connection listening = coach.MistakeOpened.Connect([&](int index) { opened.push_back(index); });
    list->setFocus();
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{1});
    // The flow answers the opening by putting the entry's hand in Opened.
    view.OpenedMistake = 1;
    view.Opened = DealtHand();
    coach.Show(view);
    QTableWidget* holds = coach.Element<QTableWidget>("MistakeHolds");
    ASSERT_EQ(holds->rowCount(), 4);
    EXPECT_EQ(Text(holds, 2, 1), "W");
    EXPECT_EQ(holds->item(2, 1)->background().color(), QColor(122, 0, 0)) << "the hold kept, in red";
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    // Closing the list emits -1 and brings the holds back.
    EXPECT_EQ(opened, (std::vector<int>{1, -1})) << "closing the record closes the entry";
    EXPECT_TRUE(coach.Element<QTableWidget>("Holds")->isVisible());
}

TEST(CoachCompact, OnlyWhereNeitherSideOfTheTableHasRoom) {
    const QSize coach(CoachWindow::kWidth, CoachWindow::kHeight);
    // With room on the right the coach stays full; left alone is also enough.
    EXPECT_FALSE(CoachWindow::NeedsCompact({614, 303, 692, 473}, coach, {0, 0, 1920, 1080}));
    EXPECT_FALSE(CoachWindow::NeedsCompact({449, 63, 692, 473}, coach, {0, 0, 1588, 600})) << "left has room";
    // 2x on 1600x1000: 800x500 logical, the table in the middle.
    EXPECT_TRUE(CoachWindow::NeedsCompact({54, 13, 692, 473}, coach, {0, 0, 800, 500}));
}

// Compact, the coach keeps to the title picture: the status, the hold and
// one line of figures, each whole.
TEST_F(CoachWindowTest, CompactShowsTheHoldAndOneLineOfFigures) {
    CoachView view;
    view.Hand = DealtHand();
    view.Hand->Chart = CoachChartLine{12, "4 to a flush", 0b00111, 1, true, 0};
    coach.show();
    coach.Show(view);
    coach.SetCompact(true);
    QCoreApplication::processEvents();
    // Compact takes the size of kCompactOnTable.
    EXPECT_EQ(coach.size(), CoachWindow::kCompactOnTable.size());
    EXPECT_FALSE(coach.Element<QTableWidget>("Holds")->isVisible());
    EXPECT_FALSE(coach.Element<CreditChart>("CreditChart")->isVisible());
    QLabel* line = coach.Element<QLabel>("CompactLine");
    EXPECT_TRUE(line->isVisible());
    // The compact line repeats the chart line's text.
    EXPECT_EQ(Text(line), Text(coach.Element<QLabel>("ChartLine")));
    for (QLabel* label : {coach.Element<QLabel>("Status"), coach.Element<QLabel>("Current"), line}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(coach.rect().contains(QRect(label->mapTo(&coach, QPoint(0, 0)), label->size())));
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "cut: " << Text(label);
    }
    // Turning compact off restores the full size and hides the compact line.
    coach.SetCompact(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(coach.size(), QSize(CoachWindow::kWidth, CoachWindow::kHeight));
    EXPECT_TRUE(coach.Element<QTableWidget>("Holds")->isVisible());
    EXPECT_FALSE(line->isVisible());
}

// Runs the whole program and drives the coach by keys typed into whichever window has the
// keyboard.
class CoachKeysTest : public ProgramTest {
protected:
    // Three passes of the event loop let focus changes arrive before the focused window is read.
    static QWindow* Focused() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return QGuiApplication::focusWindow();
    }
    // Types into the focused window, as a player would; fails when no window has the keyboard.
    void Type(int key) {
        QWindow* focused = Focused();
        ASSERT_NE(focused, nullptr) << "no window has the keyboard";
        QTest::keyClick(focused, static_cast<Qt::Key>(key));
    }
    // The screen is null until first asked for.
    bool CoachShown() { return program->CoachScreen() && program->CoachScreen()->isVisible(); }
    // Starts the program, picks magic number 6 and requires the table to have the keyboard.
    void OpenTable() {
        program->Start();
        program->MagicNumber().ChooseMagicNumber(6);
        ASSERT_EQ(Focused(), program->PRINCIPALE().windowHandle());
    }
};

TEST_F(CoachKeysTest, COnTheTableOpensTheCoachBesideItAndTheTableKeepsTheKeys) {
    OpenTable();
    EXPECT_EQ(program->CoachScreen(), nullptr) << "nothing of the coach is made before it is asked for";
    Type(Qt::Key_C);
    ASSERT_TRUE(CoachShown());
    CoachWindow& coach = *program->CoachScreen();
    // The coach is a dialog tied to the table's window.
    EXPECT_EQ(coach.windowHandle()->transientParent(), program->PRINCIPALE().windowHandle());
    EXPECT_EQ(coach.windowType(), Qt::Dialog);
    EXPECT_EQ(Focused(), program->PRINCIPALE().windowHandle()) << "showing the coach took the keyboard";

    Script({1, 14, 3, 18, 35});
    Type(Qt::Key_Return);
    // Past the reveal, so keys reach a hand whose holds are open.
    After(700);
    Type(Qt::Key_1);
    EXPECT_TRUE(program->Table().State().SlotHeld[0]) << "key 1 did not reach the table";
    Type(Qt::Key_B);  // refused in a hand, as the click is: the table, not a cover, took it
    EXPECT_EQ(program->Table().State().Bet(), 1);

    // C toggles: a second press hides the coach, a third shows it again, and the table keeps the
    // keyboard.
    Type(Qt::Key_C);
    EXPECT_FALSE(CoachShown());
    EXPECT_EQ(Focused(), program->PRINCIPALE().windowHandle());
    Type(Qt::Key_C);
    EXPECT_TRUE(CoachShown());
}

// Where the compact coach lies on the table, nothing the player plays with is.
TEST_F(CoachKeysTest, TheCompactCoachLeavesCardsPaytableCreditAndButtonsInView) {
    OpenTable();
    const QRect compact = CoachWindow::kCompactOnTable;
    int checked = 0;
    for (const char* name : {"IMAGE1", "Image2", "Image3", "Image4", "Image5", "Image29", "Label11", "Label22", "Label28",
                             "Label29", "Button2", "Button7", "TAKE", "Button4", "Button1", "Label21", "Label12"}) {
        QWidget* element = program->PRINCIPALE().findChild<QWidget*>(QLatin1String(name));
        // A name not found is skipped, but at least 12 must be found, so the check cannot pass
        // with nothing checked.
        if (!element) continue;
        ++checked;
        EXPECT_FALSE(compact.intersects(element->geometry())) << name;
    }
    EXPECT_GE(checked, 12);
}

TEST_F(CoachKeysTest, COnTheDoubleUpOpensAndClosesTheCoach) {
    OpenTable();
    PlayWinningHand();
    // The click that opens the double-up after the win.
    program->PRINCIPALE().Image28Click();
    ASSERT_TRUE(program->DoubleUp().IsOpen());
    ASSERT_EQ(Focused(), program->RADDOPPIO().windowHandle());
    Type(Qt::Key_C);
    ASSERT_TRUE(CoachShown());
    EXPECT_EQ(Focused(), program->RADDOPPIO().windowHandle()) << "the double-up keeps the keyboard";
    EXPECT_TRUE(program->DoubleUp().IsOpen());
    // C closes the coach as it opened it, while the double-up stays open with the keyboard.
    Type(Qt::Key_C);
    EXPECT_FALSE(CoachShown());
    EXPECT_EQ(Focused(), program->RADDOPPIO().windowHandle());
    EXPECT_TRUE(program->DoubleUp().IsOpen());
}

TEST_F(CoachKeysTest, EscapeAndCCloseTheCoachFromAnyOfItsParts) {
    OpenTable();
    Type(Qt::Key_C);
    ASSERT_TRUE(CoachShown());
    Type(Qt::Key_Escape);  // the table's: it knows no Escape
    EXPECT_TRUE(CoachShown());

    CoachWindow& coach = *program->CoachScreen();
    struct Case {
        const char* part;
        QWidget* widget;
        Qt::Key key;
    };
    // The holds list would take C for a search by letter; the keys are the coach's first.
    const Case cases[] = {
        {"holds", coach.Element<QTableWidget>("Holds"), Qt::Key_Escape},
        {"holds", coach.Element<QTableWidget>("Holds"), Qt::Key_C},
        {"switch", coach.Element<QCheckBox>("WarningSwitch"), Qt::Key_Escape},
        {"switch", coach.Element<QCheckBox>("WarningSwitch"), Qt::Key_C},
    };
    coach.ChooseCompact(false);  // the test's screen is too small for the full coach beside the table
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " " + QKeySequence(c.key).toString().toStdString());
        // A case's key closed the coach, so it is opened again before the next.
        if (!CoachShown()) Type(Qt::Key_C);
        ASSERT_TRUE(CoachShown());
        coach.activateWindow();  // as a click in it does
        c.widget->setFocus();
        ASSERT_EQ(Focused(), coach.windowHandle());
        ASSERT_TRUE(c.widget->hasFocus());
        // Either key closes it from either part and gives the keyboard back to the table.
        Type(c.key);
        EXPECT_FALSE(CoachShown());
        EXPECT_EQ(Focused(), program->PRINCIPALE().windowHandle()) << "the table takes the keyboard back";
        // Closing the coach does not end the game.
        EXPECT_FALSE(program->Table().GameIsOver());
    }
}

// The window follows the coach flow through the program: the odds are
// prepared while it says so, then the holds of the deal come, and the
// highlight moves with the key that changes the hold.
TEST_F(CoachKeysTest, TheOpenCoachFollowsTheHandOnTheTable) {
    OpenTable();
    Type(Qt::Key_C);
    CoachWindow& coach = *program->CoachScreen();
    Script({1, 14, 3, 18, 35});  // two aces, a three, a five, a nine
    Type(Qt::Key_Return);
    After(700);
    // Waits up to 60 s of real time for the odds to be prepared and all 32 holds listed.
    const bool ranked = QTest::qWaitFor([&] { return coach.Element<QTableWidget>("Holds")->rowCount() == 32; }, 60000);
    ASSERT_TRUE(ranked) << "status: " << Text(coach.Element<QLabel>("Status"));
    EXPECT_EQ(Text(coach.Element<QLabel>("Status")), "Choose your holds");
    EXPECT_EQ(Text(coach.Element<QTableWidget>("Holds"), 0, 1), "A♥ A♦") << "the pair of aces is the best hold";
    // Nothing is held yet, so the highlighted row is the no-hold row.
    const int noHold = coach.HighlightedRow();
    EXPECT_EQ(Text(coach.Element<QTableWidget>("Holds"), noHold, 1), "none: draw five");

    // The committed chart's line for the pair, as the chart itself says.
    const odds::ChartAdvice advice = odds::Follow(*odds::CommittedChart(6), {1, 14, 3, 18, 35}, 6);
    // The committed chart for magic number 6, as OpenTable chose.
    EXPECT_EQ(Text(coach.Element<QLabel>("ChartLine")),
              QStringLiteral("Chart line %1: %2, A♥ A♦ (agrees with the best hold)")
                  .arg(advice.number)
                  .arg(QString::fromStdString(advice.name))
                  .toStdString());

    // Keys 1 and 2 hold the first two cards, the best hold on row 0.
    Type(Qt::Key_1);
    Type(Qt::Key_2);
    EXPECT_EQ(coach.HighlightedRow(), 0);
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Your hold: A♥ A♦ — rank 1 of 32, the best");
    // A second 2 releases the second card, leaving the first alone.
    Type(Qt::Key_2);
    EXPECT_EQ(Text(coach.Element<QTableWidget>("Holds"), coach.HighlightedRow(), 1), "A♥");

    // A click on a row, and Enter on another, set that hold on the table.
    QTableWidget* holds = coach.Element<QTableWidget>("Holds");
    // A click on the no-hold row releases the table's holds.
    QTest::mouseClick(holds->viewport(), Qt::LeftButton, {}, holds->visualRect(holds->model()->index(noHold, 1)).center());
    EXPECT_EQ(coach.HighlightedRow(), noHold);
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")).rfind("Your hold: none: draw five", 0), 0u);
    holds->setFocus();
    holds->setCurrentCell(0, 0);
    // Return on row 0 holds the pair again.
    QTest::keyClick(holds, Qt::Key_Return);
    EXPECT_EQ(coach.HighlightedRow(), 0);
    EXPECT_EQ(Text(coach.Element<QLabel>("Current")), "Your hold: A♥ A♦ — rank 1 of 32, the best");
}

}  // namespace
}  // namespace quintavo::testing
