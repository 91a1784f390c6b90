// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TINFO.h"

#include <QCoreApplication>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameWords.h"
#include "platform/Language.h"
#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "platform/Widgets.h"
#include "rules/DoubleUp.h"
#include "rules/Hand.h"
#include "rules/Magic.h"
#include "rules/Paytable.h"

namespace quintavo {

namespace {

constexpr int kNoteHeight = 9;
constexpr int kHeadingHeight = 16;

constexpr Colour kLime = Colour::Lime;
constexpr Colour kYellow = Colour::Yellow;
constexpr Colour kRed = Colour::Red;
constexpr Colour kWhite = Colour::White;

// The figures come from the rules, so that the screen cannot state other
// pays than the game makes; they are written as the game's language writes
// them ("x 1.100" in Italian, "x 1100" in English).
QString Times(Points factor) { return QStringLiteral("x ") + GameNumber(factor); }

// The boxes fit the texts in Verdana. Where the fallback font runs wider, a
// label grows to the right and a heading on both sides (it is centred), so
// that no text is ever cut.
// A label at the window's right edge moves left rather than out of the window.
void FitLabel(TextLabel& label, int windowWidth) {
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    if (needed <= label.width()) return;
    label.resize(needed, label.height());
    if (label.x() + needed > windowWidth) label.move(std::max(0, windowWidth - needed), label.y());
}

void FitHeading(ShadowLabel& heading) {
    // The shadow lies one pixel to the left of the text.
    const int needed = heading.fontMetrics().horizontalAdvance(heading.Text()) + 2;
    if (needed <= heading.width()) return;
    const int grow = needed - heading.width();
    QRect box = heading.geometry();
    box.adjust(-(grow / 2), 0, grow - grow / 2, 0);
    heading.setGeometry(box);
}

// A heading widened for a translation stays centred where it can, within
// its column: narrower in the condensed face where the column is too narrow.
void KeepInColumn(ShadowLabel& heading, int left, int right) {
    const int room = right - left;
    if (heading.fontMetrics().horizontalAdvance(heading.Text()) + 2 > room) {
        heading.setFont(FittingFont(heading.font(), heading.Text(), room - 2, kHeadingHeight - 2));
        FitHeading(heading);
    }
    QRect box = heading.geometry();
    if (box.width() > room) box.setWidth(room);
    if (box.left() < left) box.moveLeft(left);
    if (box.right() >= right) box.moveRight(right - 1);
    heading.setGeometry(box);
}

// A sentence longer than its box in a translation, centred on it between
// the elements either side.
void CentreBetween(TextLabel& label, int left, int right) {
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    QRect box = label.geometry();
    const int centre = box.center().x();
    box.setWidth(needed);
    box.moveLeft(std::clamp(centre - needed / 2, left, std::max(left, right - needed)));
    label.setGeometry(box);
}

// Moves a column of figures (and the pictures among them) to the right of
// the widest of the names beside it, as far as the window allows; where that
// is not far enough, the names take the condensed face.
void MakeRoomBeside(QWidget& screen, std::initializer_list<const char*> names,
                    std::initializer_list<const char*> figures) {
    constexpr int kGap = 6;
    const auto child = [&](const char* name) { return screen.findChild<QWidget*>(QString::fromLatin1(name)); };
    const auto widest = [&] {
        int right = 0;
        for (const char* name : names) right = std::max(right, child(name)->geometry().right() + 1);
        return right;
    };
    int designed = screen.width();
    int room = 0;
    for (const char* figure : figures) {
        designed = std::min(designed, child(figure)->x());
        room = std::max(room, child(figure)->width());
    }
    if (widest() + kGap > designed) {
        if (widest() + kGap + room > screen.width()) {
            for (const char* name : names) {
                auto* label = static_cast<TextLabel*>(child(name));
                QFont font = label->font();
                font.setStretch(QFont::Condensed);
                label->setFont(font);
                label->resize(label->fontMetrics().horizontalAdvance(label->text()),
                              label->height());
            }
        }
        const int shift = std::max(0, widest() + kGap - designed);
        for (const char* figure : figures) child(figure)->move(child(figure)->x() + shift, child(figure)->y());
    }
}

}  // namespace

const TINFO::Row TINFO::kTitle[] = {
    {.name = "Image2", .box = {190, 7, 313, 161}, .picture = &TINFO::image2_, .click = &TINFO::Image2Click,
     .hint = QT_TRANSLATE_NOOP("quintavo::TINFO", "CLOSE"), .spoken = QT_TRANSLATE_NOOP("quintavo::TINFO",
         "Close the rules")},
};

const TINFO::Row TINFO::kJollies[] = {
    {.name = "Image3", .box = {128, 392, 49, 49}, .picture = &TINFO::image3_, .fit = Fit::KeepAspectCentred,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TINFO", "Jolly card")},
    {.name = "Image5", .box = {512, 352, 49, 49}, .picture = &TINFO::image5_, .fit = Fit::KeepAspectCentred,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TINFO", "Jolly card")},
    {.name = "Image4", .box = {512, 416, 49, 49}, .picture = &TINFO::image4_, .fit = Fit::KeepAspectCentred,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TINFO", "Bad jolly card")},
};

std::vector<TINFO::LabelSpec> TINFO::Labels() {
    const auto name = [](Line line) { return PaytableName(line); };
    const auto times = [](Line line) { return Times(InfoOf(line).multiplier); };
    return {
        {"Label31", {512, 0, 178, 12}, tr("For best play set screen at 800x600"), kWhite, kNoteHeight},
        {"Label3", {8, 96, 109, 16}, name(Line::JacksOrBetter), kLime},
        {"Label13", {128, 96, 22, 16}, times(Line::JacksOrBetter), kYellow},
        {"Label4", {8, 128, 69, 16}, name(Line::TwoPairs), kLime},
        {"Label14", {128, 128, 22, 16}, times(Line::TwoPairs), kYellow},
        {"Label5", {8, 160, 107, 16}, name(Line::ThreeOfAKind), kLime},
        {"Label15", {128, 160, 22, 16}, times(Line::ThreeOfAKind), kYellow},
        {"Label6", {8, 192, 58, 16}, name(Line::Straight), kLime},
        {"Label16", {128, 192, 22, 16}, times(Line::Straight), kYellow},
        {"Label7", {8, 224, 39, 16}, name(Line::Flush), kLime},
        {"Label17", {128, 224, 22, 16}, times(Line::Flush), kYellow},
        {"Label8", {8, 256, 76, 16}, name(Line::FullHouse), kLime},
        {"Label18", {128, 256, 31, 16}, times(Line::FullHouse), kYellow},
        {"Label9", {8, 288, 99, 16}, name(Line::FourOfAKind), kLime},
        {"Label19", {128, 288, 31, 16}, times(Line::FourOfAKind), kYellow},
        {"Label10", {8, 320, 101, 16}, name(Line::StraightFlush), kLime},
        {"Label20", {128, 320, 40, 16}, times(Line::StraightFlush), kYellow},
        {"Label11", {8, 352, 83, 16}, name(Line::RoyalFlush), kLime},
        {"Label21", {128, 352, 40, 16}, times(Line::RoyalFlush), kYellow},
        {"Label24", {8, 408, 105, 16}, tr("All above plus "), kLime},
        {"Label12", {8, 448, 97, 16}, name(Line::FiveOfAKind), kLime},
        {"Label22", {128, 448, 49, 16}, times(Line::FiveOfAKind), kYellow},
        {"Label1", {200, 376, 303, 16}, tr("Every Jolly, Jackpot increases %1 Points.").arg(GameNumber(kJackpotPerJolly)),
         kLime},
        {"Label2", {208, 392, 282, 16}, tr("You win Jackpot when you get a Poker."), kLime},
        {"Label27", {512, 96, 116, 16}, tr("1 Magic Number"), kLime},
        {"Label38", {648, 96, 22, 16}, Times(MagicFactor(1)), kYellow},
        {"Label28", {512, 128, 124, 16}, tr("2 Magic Numbers"), kLime},
        {"Label39", {648, 128, 22, 16}, Times(MagicFactor(2)), kYellow},
        {"Label29", {512, 160, 124, 16}, tr("3 Magic Numbers"), kLime},
        {"Label40", {648, 160, 22, 16}, Times(MagicFactor(3)), kYellow},
        {"Label30", {512, 192, 124, 16}, tr("4 Magic Numbers"), kLime},
        {"Label41", {648, 192, 31, 16}, Times(MagicFactor(4)), kYellow},
        {"Label32", {512, 256, 57, 16}, tr("A to 6 ="), kLime},
        {"Label42", {584, 256, 33, 16}, tr("LOW"), kYellow},
        {"Label33", {512, 288, 56, 16}, tr("8 to K ="), kLime},
        {"Label43", {584, 288, 38, 16}, tr("HIGH"), kYellow},
        {"Label34", {544, 320, 24, 16}, tr("7 ="), kLime},
        {"Label44", {584, 320, 64, 16}, tr("NEUTRAL"), kYellow},
        {"Label35", {584, 368, 51, 16}, tr("win %1").arg(Times(kJollyStakeFactor)), kYellow},
        {"Label36", {576, 432, 100, 16}, tr("Loose %1% of").arg(GameNumber(100 / kBadJollyDivisor)), kWhite},
        {"Label37", {576, 448, 101, 16}, tr("your credit !!!"), kWhite},
    };
}

std::vector<TINFO::HeadingSpec> TINFO::Headings() {
    return {
        {"RxLabel4", {8, 40, 155, 18}, tr("WINNING HANDS"), kYellow, kRed},
        {"RxLabel5", {8, 72, 124, 18}, tr("Normal Points"), kRed, kYellow},
        {"RxLabel6", {8, 376, 110, 18}, tr("Joker Points"), kRed, kYellow},
        {"RxLabel8", {296, 352, 85, 18}, tr("JACKPOT"), kYellow, kRed},
        {"RxLabel3", {512, 40, 155, 18}, tr("MAGIC NUMBERS"), kYellow, kRed},
        {"RxLabel9", {512, 72, 170, 18}, tr("Normal Points plus:"), kRed, kYellow},
        {"RxLabel2", {512, 232, 75, 18}, tr("DOUBLE"), kYellow, kRed},
        {"RxLabel7", {576, 408, 79, 18}, tr("Bad Jolly"), kRed, kYellow},
    };
}


TINFO::TINFO(const TRISORSE& store, Elements elements, QWidget* parent)
    : Screen("INFO", kTableSize, parent), store_(store) {
    setAccessibleName(tr("Rules"));
    MakeElements(elements);
}

void TINFO::Build() {
    MakeRows<TINFO>(kTitle);
    const bool translated = GameLanguage() != QLatin1String("en");
    for (const auto& h : Headings()) {
        auto* heading =
            new ShadowLabel(this, h.name, h.box, h.text, kHeadingHeight, ToQColor(h.colour), ToQColor(h.shadow));
        FitHeading(*heading);
        if (translated) KeepInColumn(*heading, ColumnOf(h.box).first, ColumnOf(h.box).second);
    }
    MakeRows<TINFO>(kJollies);
    for (const auto& l : Labels()) {
        auto* label =
            new TextLabel(this, l.name, l.box, l.height, ToQColor(l.colour), Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(l.text);
        FitLabel(*label, width());
    }
    // The English texts fit the designed places; a translation's longer
    // names push their figures to the right.
    if (translated) MakeRoomForNames();

    // Escape, Enter and Space are the click on the title picture that closes the screen.
    static constexpr const char* kClose = "the title picture (closes the rules)";
    SetKeys({
        {Qt::Key_Escape, kClose, {image2_}},
        {Qt::Key_Return, kClose, {image2_}},
        {Qt::Key_Enter, kClose, {image2_}},
        {Qt::Key_Space, kClose, {image2_}},
    });
}

// The columns the headings may take in a translation: left of the title
// picture, under it, right of it, and right of the bad jolly.
std::pair<int, int> TINFO::ColumnOf(QRect designed) const {
    if (designed.left() < kTitle[0].box.left()) return {0, kTitle[0].box.left() - 2};
    if (designed.left() < kTitle[0].box.right()) return {kTitle[0].box.left(), kTitle[0].box.right() + 1};
    if (designed.top() >= kJollies[2].box.top() - 18) return {kJollies[2].box.right() + 4, width()};
    return {kTitle[0].box.right() + 3, width()};
}

void TINFO::MakeRoomForNames() {
    MakeRoomBeside(*this, {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11",
                           "Label12", "Label24"},
                   {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21",
                    "Label22", "Image3"});
    MakeRoomBeside(*this, {"Label27", "Label28", "Label29", "Label30"}, {"Label38", "Label39", "Label40", "Label41"});
    MakeRoomBeside(*this, {"Label32", "Label33", "Label34"}, {"Label42", "Label43", "Label44", "Label35"});
    // The jolly's heading left of the jolly, wherever the names put it.
    KeepInColumn(*findChild<ShadowLabel*>(QStringLiteral("RxLabel6")), 0, image3_->x() - 2);
    // The jackpot's sentences left of the jolly on the right: the first
    // beside the jolly's heading, the second beside the jolly on the left.
    const QWidget* leftOf[] = {findChild<ShadowLabel*>(QStringLiteral("RxLabel6")), image3_};
    const char* sentences[] = {"Label1", "Label2"};
    for (int i = 0; i < 2; ++i) {
        auto* label = findChild<TextLabel*>(QString::fromLatin1(sentences[i]));
        if (label->geometry().right() >= image5_->x() - 4)
            CentreBetween(*label, leftOf[i]->geometry().right() + 5, image5_->x() - 4);
    }
    // The bad jolly's lines right of its card, narrower where they must be.
    const int besideBadJolly = image4_->geometry().right() + 4;
    for (const char* line : {"Label36", "Label37"}) {
        auto* label = findChild<TextLabel*>(QString::fromLatin1(line));
        if (label->x() >= besideBadJolly) continue;
        label->setFont(FittingFont(label->font(), label->text(), width() - besideBadJolly, 12));
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        label->setGeometry(width() - needed, label->y(), needed, label->height());
    }
}

void TINFO::FormShow() {
    EnsureBuilt();
    image2_->SetPicture(ScreenPicture(":/table/LOGO.jpg"));
    image3_->SetPicture(store_.Picture("JOLLY"));
    image5_->SetPicture(store_.Picture("JOLLY"));
    image4_->SetPicture(store_.Picture("JOLLYBAD"));
}

void TINFO::Image2Click() { hide(); }

void TINFO::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreen(*this);
        // Shown again, a window keeps its old place in the stack; the table
        // is raised whenever a double-up closes and would hide the rules.
        raise();
        activateWindow();
        FormShow();
    }
    QWidget::showEvent(event);
}

}  // namespace quintavo
