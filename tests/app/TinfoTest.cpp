// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QRegularExpression>
#include <QTest>

#include <sstream>

#include "app/TINFO.h"
#include "app/TMagicNumber.h"
#include "rules/DoubleUp.h"
#include "rules/Hand.h"
#include "rules/Magic.h"
#include "tests/app/ProgramFixture.h"

namespace quintavo::testing {
namespace {

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

struct LabelCase {
    const char* name;
    QRect box;  // as designed for Verdana
    const char* text;
    QColor colour;
    int pixelHeight = 13;
};

const LabelCase kLabelCases[] = {
    {"Label31", {512, 0, 178, 12}, "For best play set screen at 800x600", kWhite, 9},
    {"Label3", {8, 96, 109, 16}, "Jacks or Better", kLime},
    {"Label13", {128, 96, 22, 16}, "x 1", kYellow},
    {"Label4", {8, 128, 69, 16}, "Two Pairs", kLime},
    {"Label14", {128, 128, 22, 16}, "x 2", kYellow},
    {"Label5", {8, 160, 107, 16}, "Three of a Kind", kLime},
    {"Label15", {128, 160, 22, 16}, "x 3", kYellow},
    {"Label6", {8, 192, 58, 16}, "Straight", kLime},
    {"Label16", {128, 192, 22, 16}, "x 5", kYellow},
    {"Label7", {8, 224, 39, 16}, "Flush", kLime},
    {"Label17", {128, 224, 22, 16}, "x 7", kYellow},
    {"Label8", {8, 256, 76, 16}, "Full House", kLime},
    {"Label18", {128, 256, 31, 16}, "x 10", kYellow},
    {"Label9", {8, 288, 99, 16}, "Four of a Kind", kLime},
    {"Label19", {128, 288, 31, 16}, "x 40", kYellow},
    {"Label10", {8, 320, 101, 16}, "Straight Flush", kLime},
    {"Label20", {128, 320, 40, 16}, "x 100", kYellow},
    {"Label11", {8, 352, 83, 16}, "Royal Flush", kLime},
    {"Label21", {128, 352, 40, 16}, "x 500", kYellow},
    {"Label24", {8, 408, 105, 16}, "All above plus ", kLime},
    {"Label12", {8, 448, 97, 16}, "Five of a Kind", kLime},
    {"Label22", {128, 448, 49, 16}, "x 1100", kYellow},
    {"Label1", {200, 376, 303, 16}, "Every Jolly, Jackpot increases 100 Points.", kLime},
    {"Label2", {208, 392, 282, 16}, "You win Jackpot when you get a Poker.", kLime},
    {"Label27", {512, 96, 116, 16}, "1 Magic Number", kLime},
    {"Label38", {648, 96, 22, 16}, "x 2", kYellow},
    {"Label28", {512, 128, 124, 16}, "2 Magic Numbers", kLime},
    {"Label39", {648, 128, 22, 16}, "x 4", kYellow},
    {"Label29", {512, 160, 124, 16}, "3 Magic Numbers", kLime},
    {"Label40", {648, 160, 22, 16}, "x 8", kYellow},
    {"Label30", {512, 192, 124, 16}, "4 Magic Numbers", kLime},
    {"Label41", {648, 192, 31, 16}, "x 16", kYellow},
    {"Label32", {512, 256, 57, 16}, "A to 6 =", kLime},
    {"Label42", {584, 256, 33, 16}, "LOW", kYellow},
    {"Label33", {512, 288, 56, 16}, "8 to K =", kLime},
    {"Label43", {584, 288, 38, 16}, "HIGH", kYellow},
    {"Label34", {544, 320, 24, 16}, "7 =", kLime},
    {"Label44", {584, 320, 64, 16}, "NEUTRAL", kYellow},
    {"Label35", {584, 368, 51, 16}, "win x 3", kYellow},
    {"Label36", {576, 432, 100, 16}, "Loose 10% of", kWhite},
    {"Label37", {576, 448, 101, 16}, "your credit !!!", kWhite},
};

struct HeadingCase {
    const char* name;
    QRect box;
    const char* text;
    QColor colour;
    QColor shadow;
};

const HeadingCase kHeadingCases[] = {
    {"RxLabel4", {8, 40, 155, 18}, "WINNING HANDS", kYellow, kRed},
    {"RxLabel5", {8, 72, 124, 18}, "Normal Points", kRed, kYellow},
    {"RxLabel6", {8, 376, 110, 18}, "Joker Points", kRed, kYellow},
    {"RxLabel8", {296, 352, 85, 18}, "JACKPOT", kYellow, kRed},
    {"RxLabel3", {512, 40, 155, 18}, "MAGIC NUMBERS", kYellow, kRed},
    {"RxLabel9", {512, 72, 170, 18}, "Normal Points plus:", kRed, kYellow},
    {"RxLabel2", {512, 232, 75, 18}, "DOUBLE", kYellow, kRed},
    {"RxLabel7", {576, 408, 79, 18}, "Bad Jolly", kRed, kYellow},
};

TEST_F(ProgramTest, RulesScreenShowsEveryTextAsDesigned) {
    TINFO& info = program->INFO();
    EXPECT_EQ(info.size(), QSize(692, 473));
    EXPECT_TRUE(info.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(info.palette().color(QPalette::Window), QColor(Qt::black));

    for (const auto& c : kLabelCases) {
        SCOPED_TRACE(c.name);
        auto* label = info.findChild<TextLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(label->Colour(), c.colour);
        EXPECT_FALSE(label->Background().has_value());  // transparent on the black window
        EXPECT_EQ(label->font().pixelSize(), c.pixelHeight);
        EXPECT_TRUE(label->font().bold());
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
        EXPECT_EQ(label->y(), c.box.y());
        EXPECT_EQ(label->height(), c.box.height());
        // The designed width, or wider where the font in use needs it: never a
        // cut text, never past the window's edge.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_EQ(label->width(), std::max(c.box.width(), needed));
        EXPECT_EQ(label->x(), std::min(c.box.x(), info.width() - label->width()));
        EXPECT_LE(label->geometry().right(), info.width() - 1);
    }
    for (const auto& c : kHeadingCases) {
        SCOPED_TRACE(c.name);
        auto* heading = info.findChild<ShadowLabel*>(c.name);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->Text(), QString::fromUtf8(c.text));
        EXPECT_EQ(heading->TextColour(), c.colour);
        EXPECT_EQ(heading->ShadowColour(), c.shadow);
        EXPECT_EQ(heading->font().pixelSize(), 16);
        EXPECT_TRUE(heading->font().bold());
        EXPECT_EQ(heading->y(), c.box.y());
        EXPECT_EQ(heading->height(), c.box.height());
        // Centred text: a heading widened for its font keeps its centre.
        EXPECT_LE(std::abs(heading->geometry().center().x() - c.box.center().x()), 1);
        EXPECT_GE(heading->width(), c.box.width());
        EXPECT_GE(heading->width(), heading->fontMetrics().horizontalAdvance(heading->Text()));
    }
    // Nothing else says anything.
    EXPECT_EQ(info.findChildren<QLabel*>().size() - info.findChildren<PictureBox*>().size(),
              std::size(kLabelCases));
    EXPECT_EQ(info.findChildren<ShadowLabel*>().size(), std::size(kHeadingCases));
}

// The one whole number a text states ("x 40", "Loose 10% of").
Points FigureIn(const QString& text) {
    const auto numbers = QRegularExpression("\\d+").globalMatch(text);
    std::vector<Points> found;
    for (auto it = numbers; it.hasNext();) found.push_back(it.next().captured().toLongLong());
    EXPECT_EQ(found.size(), 1u) << text.toStdString();
    return found.empty() ? -1 : found.front();
}

// The figure beside a text on the rules screen: the nearest label to its
// right on the same row whose text begins with `prefix`.
Points FigureBeside(TINFO& info, const QString& text, const QString& prefix) {
    const auto labels = info.findChildren<TextLabel*>();
    const auto name = std::find_if(labels.begin(), labels.end(), [&](TextLabel* l) { return l->text() == text; });
    EXPECT_NE(name, labels.end()) << text.toStdString();
    if (name == labels.end()) return -1;
    TextLabel* figure = nullptr;
    for (TextLabel* l : labels)
        if (l->y() == (*name)->y() && l->x() > (*name)->x() && l->text().startsWith(prefix) &&
            (!figure || l->x() < figure->x()))
            figure = l;
    if (!figure) {
        ADD_FAILURE() << "no figure beside " << text.toStdString();
        return -1;
    }
    return FigureIn(figure->text());
}

QString TextOf(TINFO& info, const char* label) {
    auto* l = info.findChild<TextLabel*>(label);
    return l ? l->text() : QString();
}

// What the screen states is what the rules do: read from the screen, checked
// against the paytable and against the rules at work.
TEST_F(ProgramTest, RulesScreenFiguresAreThoseTheGamePays) {
    TINFO& info = program->INFO();
    info.EnsureBuilt();
    for (const auto& line : kPaytable) {
        SCOPED_TRACE(std::string(line.caption));
        EXPECT_EQ(FigureBeside(info, QString::fromUtf8(line.caption.data(), line.caption.size()), "x "),
                  line.multiplier);
    }
    for (int count = 1; count <= kMaxMagicCount; ++count) {
        SCOPED_TRACE(count);
        TableState s;
        s.ChosenMagicNumber = 2;  // rank letter B
        s.HandCodes = std::string("BC BQ BF BP").substr(0, 3 * count - 1);
        s.LitLine = Line::Flush;
        s.PayoutOf(Line::Flush) = 1;
        ApplyMagicBonus(s);
        const QString label = QString::number(count) + (count == 1 ? " Magic Number" : " Magic Numbers");
        EXPECT_EQ(FigureBeside(info, label, "x "), s.PayoutOf(Line::Flush));
    }
    {
        TableState s;
        s.SlotCard[0] = kJolly;
        RevealSlot(s, 0, Reveal::AfterDeal);
        EXPECT_EQ(FigureIn(TextOf(info, "Label1")), s.Jackpot) << "a jolly on the table";
    }
    {
        DoubleUpState d;
        d.Stake = 7;
        ApplyOutcome(d, DoubleOutcome::Jolly);
        EXPECT_EQ(FigureIn(TextOf(info, "Label35")) * 7, d.Stake) << "the jolly in the double-up";
        EXPECT_EQ(FigureIn(TextOf(info, "Label1")), d.Jackpot) << "the jolly in the double-up";
    }
    {
        DoubleUpState d;
        d.Credit = 1000;
        d.Stake = 5;
        ApplyOutcome(d, DoubleOutcome::BadJolly);
        EXPECT_EQ(FigureIn(TextOf(info, "Label36")), (1000 - d.Credit) * 100 / 1000) << "the bad jolly";
        EXPECT_EQ(d.Stake, 5);
    }
}

TEST_F(ProgramTest, RulesScreenPicturesAreFetchedOnEveryShowing) {
    TINFO& info = program->INFO();
    struct PictureCase {
        PictureBox* box;
        QRect geometry;
        Fit fit;
        QPixmap expected;
    };
    const PictureCase cases[] = {
        {info.Image2(), {190, 7, 313, 161}, Fit::Stretch, ScreenPicture(":/table/LOGO.jpg")},
        {info.Image3(), {128, 392, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLY")},
        {info.Image5(), {512, 352, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLY")},
        {info.Image4(), {512, 416, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLYBAD")},
    };
    EXPECT_EQ(info.Image2()->toolTip(), "CLOSE");
    EXPECT_EQ(info.Image2()->cursor().shape(), Qt::PointingHandCursor);

    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE(showing);
        for (const auto& c : cases) c.box->ClearPicture();
        info.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.box->objectName().toStdString());
            EXPECT_EQ(c.box->geometry(), c.geometry);
            EXPECT_EQ(c.box->FitMode(), c.fit);
            EXPECT_TRUE(SameImage(c.box->Picture(), c.expected));
        }
        QTest::mouseClick(info.Image2(), Qt::LeftButton);
        EXPECT_FALSE(info.isVisible());
    }
}

// What the player sees of the table, in one comparable text.
std::string Seen(const TableView& v) {
    std::ostringstream out;
    for (const auto& slot : v.Slots) out << slot.Picture() << '/' << slot.Caption() << '/' << int(slot.CaptionColour()) << ' ';
    for (const auto& row : v.Paytable) out << row.Payout << '/' << int(row.Background) << ' ';
    out << "credit " << v.Credit << " jackpot " << v.Jackpot << " flags " << v.DealEnabled << v.DrawShown
        << v.DrawEnabled << v.BetEnabled << v.TakeEnabled << v.DoubleEnabled << v.CardsEnabled << v.ToolsEnabled
        << " panel " << v.PanelPicture() << v.PanelShown << v.PanelClickable() << v.LogoShown() << " magic "
        << v.MagicNumber;
    return out.str();
}

TEST_F(ProgramTest, OpeningAndClosingTheRulesChangesNothingOnTheTable) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(4);
    Script({1, 14, 3, 18, 35});  // a pair of aces
    program->Table().DealHand();
    After(700);
    const std::string before = Seen(program->Table().View());
    const auto cuesBefore = sound->events;

    auto* rulesIcon = TableChild<PictureBox>("Image14");
    ASSERT_NE(rulesIcon, nullptr);
    for (int time = 0; time < 3; ++time) {
        SCOPED_TRACE(time);
        QTest::mouseClick(rulesIcon, Qt::LeftButton);
        ASSERT_TRUE(program->INFO().isVisible());
        EXPECT_EQ(program->INFO().pos(), program->PRINCIPALE().pos());  // lies exactly over the table
        QTest::mouseClick(program->INFO().Image2(), Qt::LeftButton);
        EXPECT_FALSE(program->INFO().isVisible());
        EXPECT_TRUE(program->PRINCIPALE().isVisible());
        EXPECT_EQ(Seen(program->Table().View()), before);
    }
    EXPECT_EQ(sound->events, cuesBefore);
}

TEST_F(ProgramTest, TheTableGoesOnBehindTheRules) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(4);
    Script({1, 14, 3, 18, 35});
    program->Table().DealHand();
    QTest::mouseClick(TableChild<PictureBox>("Image14"), Qt::LeftButton);
    ASSERT_TRUE(program->INFO().isVisible());

    After(700);  // the reveal and the check of the dealt hand run behind the rules

    QTest::mouseClick(program->INFO().Image2(), Qt::LeftButton);
    const TableView& v = program->Table().View();
    EXPECT_EQ(v.Slots[0].Picture(), "Image1");
    EXPECT_EQ(v.Slots[4].Picture(), "Image35");
    EXPECT_TRUE(v.DrawEnabled);
    EXPECT_EQ(v.LitLine, Line::JacksOrBetter);
}

// Escape, Enter and Space close the rules as the click on the title does; no other key does.
TEST_F(ProgramTest, RulesCloseByTheirKeysOnly) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(4);
    TINFO& info = program->INFO();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        info.show();
        for (int other : {Qt::Key_A, Qt::Key_Q, Qt::Key_F1, Qt::Key_B})
            QTest::keyClick(info.windowHandle(), Qt::Key(other));
        EXPECT_TRUE(info.isVisible()) << key;
        QTest::keyClick(info.windowHandle(), Qt::Key(key));
        EXPECT_FALSE(info.isVisible()) << key;
    }
    EXPECT_EQ(program->Table().State().Bet(), 1) << "keys on the rules never reach the table";
}

TEST_F(ProgramTest, ScreenReaderReadsTheRules) {
    program->Start();
    program->MagicNumber().ChooseMagicNumber(4);
    TINFO& info = program->INFO();
    info.show();
    const auto name = [&](const char* child) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(info.findChild<QWidget*>(child));
        return iface ? iface->text(QAccessible::Name).toStdString() : std::string("(none)");
    };
    EXPECT_EQ(name("RxLabel4"), "WINNING HANDS");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(info.findChild<QWidget*>("RxLabel4"))->role(),
              QAccessible::StaticText);
    EXPECT_EQ(name("Label1"), "Every Jolly, Jackpot increases 100 Points.");
    EXPECT_EQ(name("Label22"), "x 1100");
    EXPECT_EQ(name("Image2"), "Close the rules");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(info.Image2())->role(), QAccessible::Button);
    EXPECT_EQ(name("Image4"), "Bad jolly card");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&info)->text(QAccessible::Name).toStdString(), "Rules");
}

}  // namespace
}  // namespace quintavo::testing
