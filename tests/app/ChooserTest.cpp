// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/TMagicNumber.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

// Checks the chooser's fixed layout: its size, frameless black window, two fixed pictures and the
// row of eight number balls with their pictures and hand cursor.
TEST_F(ProgramTest, ChooserIsAFramelessBlackWindowWithItsPicturesInPlace) {
    TMagicNumber& chooser = program->MagicNumber();
    EXPECT_EQ(chooser.size(), QSize(442, 194));
    EXPECT_TRUE(chooser.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(chooser.palette().color(QPalette::Window), QColor(Qt::black));

    struct Expected {
        const char* name;
        QRect box;
        Fit fit;
    };
    const Expected fixed[] = {
        {"Image1", {72, 16, 300, 65}, Fit::Stretch},
        {"Image13", {8, 96, 430, 50}, Fit::KeepAspectCentred},
    };
    for (const auto& e : fixed) {
        SCOPED_TRACE(e.name);
        auto* box = chooser.findChild<PictureBox*>(e.name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), e.box);
        EXPECT_EQ(box->FitMode(), e.fit);
        EXPECT_TRUE(box->HasPicture());
    }
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE(n);
        PictureBox* ball = chooser.Element<PictureBox>(QStringLiteral("Image%1").arg(n));
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->objectName(), QString("Image%1").arg(n));
        // Balls sit 56 pixels apart from x = 0, each 50 wide: ball 9 starts at 56 × 7 = 392 and
        // its last pixel column is 441, one less than the window's width of 442, which the check
        // after the loop confirms.
        EXPECT_EQ(ball->geometry(), QRect(56 * (n - 2), 144, 50, 50));
        EXPECT_EQ(ball->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_TRUE(SameImage(ball->Picture(), ScreenPicture(QString(":/chooser/Image%1.gif").arg(n))));
    }
    // The rightmost ball ends at the right edge.
    EXPECT_EQ(chooser.Element<PictureBox>("Image9")->geometry().right(), chooser.width() - 1);
}

// Runs the pick test once for each magic number given by the instantiation below.
class ChooserPick : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ChooserPick, EachBallSetsItsOwnNumberAndOpensTheTableShowingIt) {
    const int n = GetParam();
    program->Start();
    ASSERT_TRUE(program->MagicNumber().isVisible());
    ASSERT_FALSE(program->PRINCIPALE().isVisible());

    QTest::mouseClick(program->MagicNumber().Element<PictureBox>(QStringLiteral("Image%1").arg(n)), Qt::LeftButton);

    EXPECT_EQ(program->Table().State().ChosenMagicNumber, n);
    EXPECT_FALSE(program->MagicNumber().isVisible());
    EXPECT_TRUE(program->PRINCIPALE().isVisible());
    // Only the table is left on screen: the chooser has gone and no other window opened.
    EXPECT_EQ(VisibleWindows(), std::vector<QString>{"PRINCIPALE"});

    // The clover's centre shows the chooser's picture of the number.
    auto* image7 = TableChild<PictureBox>("Image7");
    ASSERT_NE(image7, nullptr);
    EXPECT_TRUE(SameImage(image7->Picture(), program->MagicNumber().Element<PictureBox>(QStringLiteral("Image%1").arg(n))->Picture()));
    // Comparing against every other ball shows that Image7 carries this number's own picture, not
    // merely some ball's.
    for (int other = 2; other <= 9; ++other) {
        if (other == n) continue;
        EXPECT_FALSE(SameImage(image7->Picture(), program->MagicNumber().Element<PictureBox>(QStringLiteral("Image%1").arg(other))->Picture()))
            << "Image7 shows " << other;
    }

    // The table's first showing ran: the music plays.
    EXPECT_NE(std::find(sound->events.begin(), sound->events.end(), "play play1 notify"), sound->events.end());
}

// The range is half-open, so the numbers run 2 to 9.
INSTANTIATE_TEST_SUITE_P(Numbers, ChooserPick, ::testing::Range(2, 10));

TEST_F(ProgramTest, ARightClickOrAClickOutsideTheBallsPicksNothing) {
    program->Start();
    TMagicNumber& chooser = program->MagicNumber();
    QTest::mouseClick(chooser.Element<PictureBox>("Image7"), Qt::RightButton);
    // Ball 2 spans x 0 to 49 and ball 3 starts at 56, so x = 53 falls in the gap; y = 170 lies
    // within the balls' row (144 to 193).
    QTest::mouseClick(&chooser, Qt::LeftButton, {}, QPoint(53, 170));  // between the 2 and the 3
    // Image13 is a fixed picture, not a ball, so clicking it picks nothing.
    QTest::mouseClick(chooser.findChild<QWidget*>("Image13"), Qt::LeftButton);

    EXPECT_TRUE(chooser.isVisible());
    EXPECT_FALSE(program->PRINCIPALE().isVisible());
    // No sound at all means the table's first showing, which starts the music, never ran.
    EXPECT_TRUE(sound->events.empty());
}

}  // namespace
}  // namespace quintavo::testing
