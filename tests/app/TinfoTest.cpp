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

// Every text of the rules screen's own tables is on the screen as its row
// says: where the font in use runs wider than the designed box, a label grows
// to the right (moving left at the window's edge) and a heading on both sides,
// so that no text is cut. The figures in the texts are the next test's.
TEST_F(ProgramTest, RulesScreenShowsEveryTextAsDesigned) {
    TINFO& info = program->INFO();
    EXPECT_EQ(info.size(), QSize(692, 473));
    EXPECT_TRUE(info.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(info.palette().color(QPalette::Window), QColor(Qt::black));

    ASSERT_FALSE(TINFO::Labels().empty());
    for (const auto& c : TINFO::Labels()) {
        SCOPED_TRACE(c.name);
        auto* label = info.Element<TextLabel>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->Colour(), ToQColor(c.colour));
        EXPECT_FALSE(label->Background().has_value());  // transparent on the black window
        EXPECT_EQ(label->font().pixelSize(), c.height);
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
    ASSERT_FALSE(TINFO::Headings().empty());
    for (const auto& c : TINFO::Headings()) {
        SCOPED_TRACE(c.name);
        auto* heading = info.Element<ShadowLabel>(c.name);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->Text(), c.text);
        EXPECT_EQ(heading->TextColour(), ToQColor(c.colour));
        EXPECT_EQ(heading->ShadowColour(), ToQColor(c.shadow));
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
    EXPECT_EQ(info.findChildren<QLabel*>().size() - info.findChildren<PictureBox*>().size(), TINFO::Labels().size());
    EXPECT_EQ(info.findChildren<ShadowLabel*>().size(), TINFO::Headings().size());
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
        {info.Element<PictureBox>("Image2"), {190, 7, 313, 161}, Fit::Stretch, ScreenPicture(":/table/LOGO.jpg")},
        {info.Element<PictureBox>("Image3"), {128, 392, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLY")},
        {info.Element<PictureBox>("Image5"), {512, 352, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLY")},
        {info.Element<PictureBox>("Image4"), {512, 416, 49, 49}, Fit::KeepAspectCentred, program->RISORSE().Picture("JOLLYBAD")},
    };
    EXPECT_EQ(info.Element<PictureBox>("Image2")->toolTip(), "CLOSE");
    EXPECT_EQ(info.Element<PictureBox>("Image2")->cursor().shape(), Qt::PointingHandCursor);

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
        QTest::mouseClick(info.Element<PictureBox>("Image2"), Qt::LeftButton);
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
        QTest::mouseClick(program->INFO().Element<PictureBox>("Image2"), Qt::LeftButton);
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

    QTest::mouseClick(program->INFO().Element<PictureBox>("Image2"), Qt::LeftButton);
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
    EXPECT_EQ(QAccessible::queryAccessibleInterface(info.Element<PictureBox>("Image2"))->role(), QAccessible::Button);
    EXPECT_EQ(name("Image4"), "Bad jolly card");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&info)->text(QAccessible::Name).toStdString(), "Rules");
}

}  // namespace
}  // namespace quintavo::testing
