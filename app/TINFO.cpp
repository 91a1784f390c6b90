// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TINFO.h"

#include <QShowEvent>

#include <algorithm>
#include <string>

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
// pays than the game makes.
std::string Times(Points factor) { return "x " + std::to_string(factor); }
std::string Caption(Line line) { return std::string(InfoOf(line).caption); }

using LabelSpec = TINFO::LabelSpec;
using HeadingSpec = TINFO::HeadingSpec;

const LabelSpec kLabels[] = {
    {"Label31", {512, 0, 178, 12}, "For best play set screen at 800x600", kWhite, kNoteHeight},
    {"Label3", {8, 96, 109, 16}, Caption(Line::JacksOrBetter), kLime},
    {"Label13", {128, 96, 22, 16}, Times(InfoOf(Line::JacksOrBetter).multiplier), kYellow},
    {"Label4", {8, 128, 69, 16}, Caption(Line::TwoPairs), kLime},
    {"Label14", {128, 128, 22, 16}, Times(InfoOf(Line::TwoPairs).multiplier), kYellow},
    {"Label5", {8, 160, 107, 16}, Caption(Line::ThreeOfAKind), kLime},
    {"Label15", {128, 160, 22, 16}, Times(InfoOf(Line::ThreeOfAKind).multiplier), kYellow},
    {"Label6", {8, 192, 58, 16}, Caption(Line::Straight), kLime},
    {"Label16", {128, 192, 22, 16}, Times(InfoOf(Line::Straight).multiplier), kYellow},
    {"Label7", {8, 224, 39, 16}, Caption(Line::Flush), kLime},
    {"Label17", {128, 224, 22, 16}, Times(InfoOf(Line::Flush).multiplier), kYellow},
    {"Label8", {8, 256, 76, 16}, Caption(Line::FullHouse), kLime},
    {"Label18", {128, 256, 31, 16}, Times(InfoOf(Line::FullHouse).multiplier), kYellow},
    {"Label9", {8, 288, 99, 16}, Caption(Line::FourOfAKind), kLime},
    {"Label19", {128, 288, 31, 16}, Times(InfoOf(Line::FourOfAKind).multiplier), kYellow},
    {"Label10", {8, 320, 101, 16}, Caption(Line::StraightFlush), kLime},
    {"Label20", {128, 320, 40, 16}, Times(InfoOf(Line::StraightFlush).multiplier), kYellow},
    {"Label11", {8, 352, 83, 16}, Caption(Line::RoyalFlush), kLime},
    {"Label21", {128, 352, 40, 16}, Times(InfoOf(Line::RoyalFlush).multiplier), kYellow},
    {"Label24", {8, 408, 105, 16}, "All above plus ", kLime},
    {"Label12", {8, 448, 97, 16}, Caption(Line::FiveOfAKind), kLime},
    {"Label22", {128, 448, 49, 16}, Times(InfoOf(Line::FiveOfAKind).multiplier), kYellow},
    {"Label1", {200, 376, 303, 16}, "Every Jolly, Jackpot increases " + std::to_string(kJackpotPerJolly) + " Points.", kLime},
    {"Label2", {208, 392, 282, 16}, "You win Jackpot when you get a Poker.", kLime},
    {"Label27", {512, 96, 116, 16}, "1 Magic Number", kLime},
    {"Label38", {648, 96, 22, 16}, Times(MagicFactor(1)), kYellow},
    {"Label28", {512, 128, 124, 16}, "2 Magic Numbers", kLime},
    {"Label39", {648, 128, 22, 16}, Times(MagicFactor(2)), kYellow},
    {"Label29", {512, 160, 124, 16}, "3 Magic Numbers", kLime},
    {"Label40", {648, 160, 22, 16}, Times(MagicFactor(3)), kYellow},
    {"Label30", {512, 192, 124, 16}, "4 Magic Numbers", kLime},
    {"Label41", {648, 192, 31, 16}, Times(MagicFactor(4)), kYellow},
    {"Label32", {512, 256, 57, 16}, "A to 6 =", kLime},
    {"Label42", {584, 256, 33, 16}, "LOW", kYellow},
    {"Label33", {512, 288, 56, 16}, "8 to K =", kLime},
    {"Label43", {584, 288, 38, 16}, "HIGH", kYellow},
    {"Label34", {544, 320, 24, 16}, "7 =", kLime},
    {"Label44", {584, 320, 64, 16}, "NEUTRAL", kYellow},
    {"Label35", {584, 368, 51, 16}, "win " + Times(kJollyStakeFactor), kYellow},
    {"Label36", {576, 432, 100, 16}, "Loose " + std::to_string(100 / kBadJollyDivisor) + "% of", kWhite},
    {"Label37", {576, 448, 101, 16}, "your credit !!!", kWhite},
};

const HeadingSpec kHeadings[] = {
    {"RxLabel4", {8, 40, 155, 18}, "WINNING HANDS", kYellow, kRed},
    {"RxLabel5", {8, 72, 124, 18}, "Normal Points", kRed, kYellow},
    {"RxLabel6", {8, 376, 110, 18}, "Joker Points", kRed, kYellow},
    {"RxLabel8", {296, 352, 85, 18}, "JACKPOT", kYellow, kRed},
    {"RxLabel3", {512, 40, 155, 18}, "MAGIC NUMBERS", kYellow, kRed},
    {"RxLabel9", {512, 72, 170, 18}, "Normal Points plus:", kRed, kYellow},
    {"RxLabel2", {512, 232, 75, 18}, "DOUBLE", kYellow, kRed},
    {"RxLabel7", {576, 408, 79, 18}, "Bad Jolly", kRed, kYellow},
};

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

}  // namespace

const TINFO::Row TINFO::kTitle[] = {
    {.name = "Image2", .box = {190, 7, 313, 161}, .picture = &TINFO::image2_, .click = &TINFO::Image2Click,
     .hint = "CLOSE", .spoken = "Close the rules"},
};

const TINFO::Row TINFO::kJollies[] = {
    {.name = "Image3", .box = {128, 392, 49, 49}, .picture = &TINFO::image3_, .fit = Fit::KeepAspectCentred,
     .spoken = "Jolly card"},
    {.name = "Image5", .box = {512, 352, 49, 49}, .picture = &TINFO::image5_, .fit = Fit::KeepAspectCentred,
     .spoken = "Jolly card"},
    {.name = "Image4", .box = {512, 416, 49, 49}, .picture = &TINFO::image4_, .fit = Fit::KeepAspectCentred,
     .spoken = "Bad jolly card"},
};

std::span<const TINFO::LabelSpec> TINFO::Labels() { return kLabels; }
std::span<const TINFO::HeadingSpec> TINFO::Headings() { return kHeadings; }

TINFO::TINFO(const TRISORSE& store, Elements elements, QWidget* parent)
    : Screen("INFO", kTableSize, parent), store_(store) {
    setAccessibleName("Rules");
    MakeElements(elements);
}

void TINFO::Build() {
    MakeRows<TINFO>(kTitle);
    for (const auto& h : kHeadings)
        FitHeading(
            *new ShadowLabel(this, h.name, h.box, h.text, kHeadingHeight, ToQColor(h.colour), ToQColor(h.shadow)));
    MakeRows<TINFO>(kJollies);
    for (const auto& l : kLabels) {
        auto* label =
            new TextLabel(this, l.name, l.box, l.height, ToQColor(l.colour), Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(QString::fromStdString(l.text));
        FitLabel(*label, width());
    }

    // Escape, Enter and Space are the click on the title picture that closes the screen.
    static constexpr const char* kClose = "the title picture (closes the rules)";
    SetKeys({
        {Qt::Key_Escape, kClose, {image2_}},
        {Qt::Key_Return, kClose, {image2_}},
        {Qt::Key_Enter, kClose, {image2_}},
        {Qt::Key_Space, kClose, {image2_}},
    });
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
