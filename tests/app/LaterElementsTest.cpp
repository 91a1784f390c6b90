// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "doubleup/TRADDOPPIO.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// The screens as the program made them, without the accessors that make
// their elements on the way.
struct Behind {
    explicit Behind(Program& program)
        : table(static_cast<TPRINCIPALE*>(program.Screens().at(1))),
          doubleUp(static_cast<TRADDOPPIO*>(program.Screens().at(2))),
          rules(static_cast<TINFO*>(program.Screens().at(4))) {}
    TPRINCIPALE* table;
    TRADDOPPIO* doubleUp;
    TINFO* rules;
};

// Made after its window is shown, an element would stay hidden: every named
// element must be there and on screen, unless the screen hides it itself.
void ExpectShownWith(QWidget* screen, std::initializer_list<const char*> names) {
    ASSERT_TRUE(screen->isVisible()) << screen->objectName().toStdString();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* element = screen->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->isVisible());
    }
}

// Waits for the chooser's first paint and what the program does after it.
bool ChooserPainted(TPRINCIPALE& table) {
    return QTest::qWaitFor([&] { return table.Built(); }, 10000);
}

TEST_F(ProgramTest, ScreensBehindTheChooserHaveTheirElementsByTheirFirstShowing) {
    Behind s(*program);
    EXPECT_FALSE(s.table->Built());
    EXPECT_FALSE(s.doubleUp->Built());
    EXPECT_FALSE(s.rules->Built());
    EXPECT_EQ(s.table->findChild<PictureBox*>("IMAGE1"), nullptr);

    // Picked before the chooser was ever painted: the table makes its
    // elements as it is shown.
    program->Start();
    ASSERT_FALSE(s.table->Built());
    program->MagicNumber().ChooseMagicNumber(9);
    ExpectShownWith(s.table, {"IMAGE1", "Image5", "Label23", "Label22", "Button2", "Button1", "TAKE",
                              "QUADRIFOGLIO", "Image7", "Image14", "LOGO"});
    auto* take = s.table->findChild<PictureBox*>("TAKE");
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->HasPicture());
    EXPECT_EQ(s.table->findChild<QWidget*>("Button7")->isVisible(), false);  // hidden by the table itself
    EXPECT_EQ(s.table->findChild<QWidget*>("JACKIMG")->isVisible(), false);

    ASSERT_FALSE(s.rules->Built());
    s.table->Image14Click();
    ExpectShownWith(s.rules, {"Image2", "Image3", "Image4", "Image5", "RxLabel4", "Label31", "Label37"});
    EXPECT_TRUE(s.rules->findChild<PictureBox*>("Image3")->HasPicture());
    s.rules->hide();

    PlayWinningHand();
    ASSERT_TRUE(program->Table().View().DoubleEnabled);
    ASSERT_FALSE(s.doubleUp->Built());
    s.table->Image28Click();
    ExpectShownWith(s.doubleUp, {"label1", "Image6", "Image10", "Image11", "Image12", "Image13", "Image29",
                                 "DOUBLELIGHT", "Label22"});
    EXPECT_TRUE(s.doubleUp->Element<PictureBox>("Image29")->HasPicture());
    EXPECT_TRUE(s.doubleUp->Element<PictureBox>("Image29")->isEnabled());
}

TEST_F(ProgramTest, ScreensBehindTheChooserMakeTheirElementsOnceTheChooserIsPaintedAndStayHidden) {
    Behind s(*program);
    program->Start();
    ASSERT_TRUE(ChooserPainted(*s.table));
    EXPECT_TRUE(s.doubleUp->Built());
    EXPECT_TRUE(s.rules->Built());
    EXPECT_EQ(VisibleWindows(), std::vector<QString>{"MagicNumber"});
    // Made, not shown: the table's first showing has not run.
    EXPECT_TRUE(sound->events.empty());
    EXPECT_EQ(program->Table().View().MagicNumber, 0);
    EXPECT_FALSE(program->DoubleUp().IsOpen());

    program->MagicNumber().ChooseMagicNumber(4);
    ExpectShownWith(s.table, {"IMAGE1", "Button2", "TAKE", "Image7"});
    EXPECT_EQ(program->Table().View().MagicNumber, 4);
}

// The program as the game runs it: the real clock, sound board, error box and saver.
TEST(RealProgram, ReachesATableWithItsElementsAfterANumberIsPicked) {
    Program program;
    Behind s(program);
    program.Start();
    ASSERT_TRUE(ChooserPainted(*s.table));
    program.MagicNumber().ChooseMagicNumber(7);
    ExpectShownWith(s.table, {"IMAGE1", "Image2", "Image3", "Image4", "Image5", "Button2", "Button1", "TAKE",
                              "Image6", "Image14", "LOGO"});
    for (const char* card : {"IMAGE1", "Image5"})
        EXPECT_TRUE(s.table->findChild<PictureBox*>(card)->HasPicture()) << card;
    EXPECT_EQ(program.Table().View().MagicNumber, 7);
    EXPECT_FALSE(program.Ended());
}

}  // namespace
}  // namespace quintavo::testing
