// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's window over the real program: opened by R from the table
// and the chooser, played from the keys and the mouse, and nothing of the
// game changes under it.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

#include <tuple>

#include "app/TMagicNumber.h"
#include "coach/PracticeFlow.h"
#include "coach/PracticeWindow.h"
#include "odds/CommittedCharts.h"
#include "platform/Language.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// Every member of the table's state, comparable.
auto Members(const TableState& s) {
    return std::tuple(s.Credit, s.Jackpot, s.LinePayout, s.LitLine, s.SlotCard, s.SlotHeld, s.SlotCaption,
                      s.UndealtCards.to_string(), s.HandCodes, s.ChosenMagicNumber, s.DealEnabled, s.DrawShown,
                      s.DrawEnabled, s.BetEnabled, s.TakeEnabled, s.DoubleEnabled, s.CardsEnabled, s.ToolsEnabled);
}

class PracticeWindowTest : public ProgramTest {
protected:
    void Key(QWidget& screen, int key) { QTest::keyClick(&screen, static_cast<Qt::Key>(key)); }
    PracticeWindow& Window() { return *program->PracticeScreen(); }
    PracticeFlow& Flow() { return *program->Practice(); }
    template <class T = QWidget>
    T* Part(const char* name) {
        T* part = Window().Element<T>(QString::fromLatin1(name));
        EXPECT_NE(part, nullptr) << name;
        return part;
    }
};

TEST_F(PracticeWindowTest, ALongPracticeChangesNothingOfTheGame) {
    program->MagicNumber().ChooseMagicNumber(7);
    TableFlow& table = program->Table();
    // A hand drawn and revealing: the table's timers run under the practice.
    Script({1, 14, 3, 18, 35});
    table.DealHand();
    After(700);
    table.ToggleSlot(0);
    table.ToggleSlot(1);
    Script({20, 21, 22});
    table.DrawCards();
    After(250);

    const auto state = Members(table.State());
    const TableView view = table.View();
    const auto timers = clock->RunningIntervals();
    const Millis now = clock->Now();
    ASSERT_FALSE(timers.empty());
    ScriptedRandom untouched = *random;  // the game's source as it stands
    const int reseeds = random->reseeds;
    const std::vector<std::string> sounds = sound->events;
    const std::size_t errorsShown = errors->shown.size();

    Key(program->PRINCIPALE(), Qt::Key_R);
    ASSERT_NE(program->PracticeScreen(), nullptr);
    ASSERT_TRUE(Window().isVisible());
    EXPECT_EQ(Flow().View().Settings.MagicNumber, 7);  // the game's
    for (int hand = 0; hand < 300; ++hand) {
        if (hand == 100) Part<QSpinBox>("Bet")->setValue(20);
        if (hand == 200) Part<QSpinBox>("MagicNumber")->setValue(4);  // a new hand of its chart
        Key(Window(), Qt::Key_1 + hand % 5);
        if (hand % 3 == 0) Key(Window(), Qt::Key_3);
        Key(Window(), Qt::Key_Return);
        ASSERT_TRUE(Flow().View().Grade) << hand;
        Key(Window(), Qt::Key_Return);
    }
    EXPECT_EQ(Flow().View().Score.Hands, 300);
    Key(Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window().isVisible());

    EXPECT_EQ(Members(table.State()), state);
    EXPECT_EQ(table.View(), view);
    EXPECT_EQ(clock->RunningIntervals(), timers);
    EXPECT_EQ(clock->Now(), now);
    EXPECT_EQ(random->reseeds, reseeds);
    for (int k = 0; k < 20; ++k) EXPECT_EQ(random->Uniform(1, 53), untouched.Uniform(1, 53)) << k;
    EXPECT_EQ(sound->events, sounds);
    EXPECT_EQ(errors->shown.size(), errorsShown);
    // The game's hand goes on as without the practice.
    After(700);
    EXPECT_EQ(table.State().SlotCard[0], 1);
    EXPECT_EQ(table.State().SlotCard[1], 14);
}

TEST_F(PracticeWindowTest, KeysAndClicksHoldConfirmAndGoOn) {
    program->MagicNumber().ChooseMagicNumber(5);
    Key(program->PRINCIPALE(), Qt::Key_R);
    PracticeWindow& window = Window();
    Key(window, Qt::Key_2);
    Key(window, Qt::Key_4);
    EXPECT_EQ(Flow().View().Held, 0b01010u);
    QCoreApplication::processEvents();  // the window system's activation
    EXPECT_TRUE(window.hasFocus());  // not a setting: the digits hold cards
    Part<QSpinBox>("Bet")->setFocus();
    EXPECT_TRUE(Part("Bet")->hasFocus());
    QTest::mouseClick(Part("Card4"), Qt::LeftButton);  // released again, and the keys back to the window
    EXPECT_TRUE(window.hasFocus());
    QTest::mouseClick(Part("Hold5"), Qt::LeftButton);  // the caption under a card is its click too
    EXPECT_EQ(Flow().View().Held, 0b10010u);
    EXPECT_EQ(Part<TextLabel>("Hold5")->text(), QStringLiteral("HOLD"));
    EXPECT_TRUE(Part<TextLabel>("Hold1")->text().isEmpty());
    EXPECT_TRUE(Part("Card5")->accessibleName().endsWith(QStringLiteral(", held")));
    EXPECT_EQ(Part<QPushButton>("Confirm")->text(), QStringLiteral("Confirm hold"));

    Key(window, Qt::Key_Enter);
    ASSERT_TRUE(Flow().View().Grade);
    const PracticeGrade grade = *Flow().View().Grade;
    EXPECT_EQ(grade.Held, 0b10010u);
    const QString verdict = Part<QLabel>("Verdict")->text();
    EXPECT_TRUE(verdict.startsWith(grade.Right ? QStringLiteral("Right") : QStringLiteral("It costs"))) << verdict.toStdString();
    EXPECT_TRUE(Part<QLabel>("BestHold")->text().startsWith(QStringLiteral("Best hold: ")));
    EXPECT_EQ(Part<QLabel>("Score")->text(),
              QStringLiteral("Hands 1 \u00b7 right %1 \u00b7 total cost %2 points")
                  .arg(grade.Right ? 1 : 0)
                  .arg(grade.Cost, 0, 'f', 2));
    Key(window, Qt::Key_1);  // the hold is given
    EXPECT_EQ(Flow().View().Held, 0b10010u);
    EXPECT_EQ(Part<QPushButton>("Confirm")->text(), QStringLiteral("Next hand"));

    const auto cards = Flow().View().Cards;
    QTest::mouseClick(Part("Confirm"), Qt::LeftButton);
    EXPECT_FALSE(Flow().View().Grade);
    EXPECT_NE(Flow().View().Cards, cards);
    EXPECT_TRUE(Part<QLabel>("Verdict")->text().isEmpty());
    Key(window, Qt::Key_R);
    EXPECT_FALSE(window.isVisible());
    Key(program->PRINCIPALE(), Qt::Key_R);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PracticeWindowTest, TheChooserOpensItWithTheGamesNumberUntilThePlayerSetsOne) {
    program->Start();
    Key(program->MagicNumber(), Qt::Key_R);
    ASSERT_NE(program->PracticeScreen(), nullptr);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Flow().View().Settings.MagicNumber, 3);  // the table's before a number is picked
    Key(Window(), Qt::Key_Escape);
    program->MagicNumber().ChooseMagicNumber(8);
    Key(program->PRINCIPALE(), Qt::Key_R);
    EXPECT_EQ(Flow().View().Settings.MagicNumber, 8);
    EXPECT_EQ(Part<QSpinBox>("MagicNumber")->value(), 8);
    Part<QSpinBox>("MagicNumber")->setValue(6);
    Key(Window(), Qt::Key_R);
    Key(program->PRINCIPALE(), Qt::Key_R);
    EXPECT_EQ(Flow().View().Settings.MagicNumber, 6);  // the player's choice stays
}

// The settings reach the flow and show what it holds; the drill of one line
// offers the chart's lines by name and deals that line.
TEST_F(PracticeWindowTest, SettingsAndTheDrillOfOneLine) {
    program->MagicNumber().ChooseMagicNumber(2);
    Key(program->PRINCIPALE(), Qt::Key_R);
    Part<QSpinBox>("Jackpot")->setValue(1200);
    Part<QSpinBox>("Bet")->setValue(7);
    EXPECT_EQ(Flow().View().Settings.Jackpot, 1200);
    EXPECT_EQ(Flow().View().Settings.Bet, 7);
    auto* lines = Part<QComboBox>("Lines");
    const odds::Chart& chart = *odds::CommittedChart(2);
    ASSERT_EQ(lines->count(), static_cast<int>(chart.size()));
    for (int line = 0; line < lines->count(); ++line)  // in English, the odds' own names
        EXPECT_EQ(lines->itemText(line), QStringLiteral("%1. ").arg(line + 1) + QString::fromStdString(odds::NameOf(chart[line])));
    EXPECT_FALSE(lines->isEnabled());
    auto* deals = Part<QComboBox>("Deals");
    deals->setCurrentIndex(deals->findData(static_cast<int>(DrillMode::OneLine)));
    EXPECT_TRUE(lines->isEnabled());
    const int last = static_cast<int>(chart.size());  // draw five: common
    lines->setCurrentIndex(last - 1);
    EXPECT_EQ(Flow().View().Settings.Mode, DrillMode::OneLine);
    EXPECT_EQ(Flow().View().Settings.Line, last);
    for (int hand = 0; hand < 5; ++hand) {
        EXPECT_EQ(Flow().View().Line, last);
        Key(Window(), Qt::Key_Return);
        Key(Window(), Qt::Key_Return);
    }
    // Every part a screen reader reaches has a name.
    for (const char* name : {"MagicNumber", "Bet", "Jackpot", "Deals", "Lines", "Confirm", "Card1", "Status", "Score"})
        EXPECT_FALSE(Part(name)->accessibleName().isEmpty()) << name;
}

// In each language the window's words and the chart's phrases are its own,
// and the figures are written as the language writes them.
TEST_F(PracticeWindowTest, SpeaksTheGamesLanguage) {
    struct Case {
        const char* language;
        const char* locale;
        const char* practice;
        const char* underACent;
    };
    const Case cases[] = {
        {"it", "it_IT", "Allenamento", "meno di 0,01"},
        {"de", "de_DE", "\u00dcbung", "unter 0,01"},
        {"fr", "fr_FR", "Entra\u00eenement", "moins de 0,01"},
        {"es", "es_ES", "Pr\u00e1ctica", "menos de 0,01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const std::vector<QTranslator*> installed = InstallTranslations(*qApp, QString::fromLatin1(c.language));
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        EXPECT_EQ(PracticeWindow::tr("Practice"), QString::fromUtf8(c.practice));
        EXPECT_EQ(PracticeWindow::tr("under %1").arg(QLocale().toString(0.01, 'f', 2)), QString::fromUtf8(c.underACent));
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace quintavo::testing
