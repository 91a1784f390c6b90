// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubleup/TRADDOPPIO.h"

#include <QCloseEvent>
#include <QMovie>
#include <QShowEvent>

#include "platform/GameWords.h"
#include "platform/Language.h"
#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "rules/Cards.h"
#include "table/TPRINCIPALE.h"

namespace quintavo {

namespace {

// Both boy pictures get the same spoken text; the trailing return covers only a value outside the
// enum.
QString Spoken(Mood mood) {
    switch (mood) {
    case Mood::Anxious: return TRADDOPPIO::tr("Anxious boy");
    case Mood::Cheering: return TRADDOPPIO::tr("Cheering boy");
    case Mood::Angry: return TRADDOPPIO::tr("Angry boy");
    }
    return {};
}

// Start and Stop are called only on a change of state, so a refresh every 10 ms never calls them
// again on a gif already running or stopped.
void ShowAnimation(GifAnimator* gif, const Animation& wanted) {
    if (wanted.animating && !gif->Animating()) gif->Start();
    if (!wanted.animating && gif->Animating()) gif->Stop();
    gif->setVisible(wanted.visible);
}

}  // namespace

// Refresh returns early until the elements exist, so a Changed tick before Build does nothing; the
// connections in following_ end with the screen.
TRADDOPPIO::TRADDOPPIO(DoubleUpFlow& flow, const TRISORSE& store, Elements elements, QWidget* parent)
    : Screen("RADDOPPIO", kTableSize, parent), flow_(flow), store_(store) {
    setWindowTitle(tr("RADDOPPIO"));
    setAccessibleName(tr("Double up"));

    following_[0] = flow_.Changed.Connect([this] { Refresh(); });
    following_[1] = flow_.Close.Connect([this] { hide(); });

    MakeElements(elements);
}

// Created in the screen's order: a later element lies above an earlier one.
const TRADDOPPIO::Row TRADDOPPIO::kStake[] = {
    // The stake is the one figure not in bold.
    {.name = "label1", .box = {208, 96, 281, 57}, .label = &TRADDOPPIO::label1_, .pixels = 48, .bold = false,
     .colour = Colour::Yellow, .align = Qt::AlignCenter, .text = "0"},
};

// Drawing order matters: DOUBLELIGHT, made after YOUWIN in the same box, lies above it, and
// Image16 (504,8,180,160) covers jollywin (552,40,100,100), which is why the flow hides the right
// boy while the jolly plays.
const TRADDOPPIO::Row TRADDOPPIO::kButtonsAndDisplays[] = {
    {.name = "Image11", .box = {0, 392, 160, 80}, .picture = &TRADDOPPIO::image11_,
     .resource = ":/doubleup/Image11.jpg", .click = &TRADDOPPIO::Image11Click,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "Low")},
    {.name = "Image12", .box = {320, 392, 160, 80}, .picture = &TRADDOPPIO::image12_,
     .resource = ":/doubleup/Image12.jpg", .click = &TRADDOPPIO::Image12Click,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "High")},
    {.name = "Image29", .box = {480, 392, 160, 80}, .picture = &TRADDOPPIO::image29_,
     .click = &TRADDOPPIO::Image29Click, .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "Take")},
    {.name = "Label11", .box = {392, 168, 52, 16}, .label = &TRADDOPPIO::label11_,
     .text = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "CREDIT")},
    {.name = "Label22", .box = {448, 168, 0, 16}, .label = &TRADDOPPIO::label22_, .colour = Colour::Red,
     .autoWidth = true},
    {.name = "YOUWIN", .box = {200, 24, 300, 80}, .animation = &TRADDOPPIO::youwin_,
     .resource = ":/doubleup/YOUWIN.gif", .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "You win"),
     .hidden = true},
    {.name = "youlost", .box = {264, 8, 169, 145}, .animation = &TRADDOPPIO::youlost_,
     .resource = ":/doubleup/youlost.gif", .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "You lost"),
     .hidden = true},
    {.name = "Image13", .box = {160, 392, 160, 80}, .picture = &TRADDOPPIO::image13_,
     .resource = ":/doubleup/Image13.jpg", .click = &TRADDOPPIO::Image13Click,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "Half")},
    {.name = "Image14", .box = {8, 336, 680, 40}, .picture = &TRADDOPPIO::image14_,
     .resource = ":/doubleup/Image14.jpg", .fit = Fit::KeepAspectCentred,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "Card suits")},
    {.name = "jollywin", .box = {552, 40, 100, 100}, .animation = &TRADDOPPIO::jollywin_,
     .resource = ":/doubleup/jollywin.gif", .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO",
         "Jolly: stake times three"), .hidden = true},
    {.name = "DOUBLELIGHT", .box = {200, 24, 300, 80}, .picture = &TRADDOPPIO::doublelight_,
     .resource = ":/doubleup/DOUBLELIGHT.jpg", .spoken = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "Low or High?")},
    {.name = "Image15", .box = {8, 8, 180, 160}, .picture = &TRADDOPPIO::image15_},
    {.name = "Image16", .box = {504, 8, 180, 160}, .picture = &TRADDOPPIO::image16_, .fit = Fit::Centre},
    {.name = "Label28", .box = {188, 168, 64, 16}, .label = &TRADDOPPIO::label28_,
     .text = QT_TRANSLATE_NOOP("quintavo::TRADDOPPIO", "JACKPOT")},
    {.name = "Label29", .box = {255, 168, 0, 16}, .label = &TRADDOPPIO::label29_, .colour = Colour::Aqua,
     .autoWidth = true},
};

// Faces first, then the stake, then the backs in the same CardPlace, so each back lies over its
// face; the faces start hidden until turned.
void TRADDOPPIO::Build() {
    for (int k = 0; k < kDoublePositions; ++k) {
        faces_[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 1), CardPlace(k));
        faces_[k]->hide();
    }
    MakeRows<TRADDOPPIO>(kStake);
    for (int k = 0; k < kDoublePositions; ++k) {
        backs_[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 6), CardPlace(k));
        backs_[k]->setAccessibleName(tr("Card %1: face down").arg(k + 1));
    }
    MakeRows<TRADDOPPIO>(kButtonsAndDisplays);
    if (GameLanguage() != QLatin1String("en")) GrowLeftToText(*label11_);
    // Stretched to the element's 169 by 145 box, and filled behind so nothing under it shows
    // through.
    youlost_->Movie()->setScaledSize(youlost_->size());  // stretched to the element
    youlost_->setAutoFillBackground(true);                 // opaque

    // Each key is the click on its button, so it is refused wherever the
    // click is (the buttons are disabled during a display).
    SetKeys({
        {Qt::Key_L, "Low", {image11_}},
        {Qt::Key_Left, "Low", {image11_}},
        {Qt::Key_H, "High", {image12_}},
        {Qt::Key_Right, "High", {image12_}},
        {Qt::Key_2, "\u00bd", {image13_}},
        {Qt::Key_Slash, "\u00bd", {image13_}},
        {Qt::Key_T, "Take", {image29_}},
        {Qt::Key_Return, "Take", {image29_}},
        {Qt::Key_Enter, "Take", {image29_}},
        // The coach changes nothing in the double-up, so no display refuses it.
        {Qt::Key_C, kToggleCoach, {}, [this] { ToggleCoach.Emit(); }},
    });

    // The take button has no resource in its row; its picture comes from the store.
    image29_->SetPicture(store_.Picture("TAKE"));
    // Shows the flow's current view as soon as the elements exist.
    Refresh();
}

TRADDOPPIO::~TRADDOPPIO() = default;

// Each click refreshes itself, since the flow emits Changed only on timer ticks.
void TRADDOPPIO::Image11Click() {
    flow_.Image11Click();
    Refresh();
}

void TRADDOPPIO::Image12Click() {
    flow_.Image12Click();
    Refresh();
}

void TRADDOPPIO::Image13Click() {
    flow_.Image13Click();
    Refresh();
}

void TRADDOPPIO::Image29Click() {
    flow_.Image29Click();
    Refresh();
}

void TRADDOPPIO::Refresh() {
    // Nothing to show into before Build has made the elements.
    if (!ElementsReady()) return;
    const DoubleUpView& v = flow_.View();
    ShowFigure(stake_, *label1_, v.Stake, QT_TRANSLATE_NOOP("Figure", "Stake"));
    ShowFigure(credit_, *label22_, v.Credit, QT_TRANSLATE_NOOP("Figure", "Credit"));
    ShowFigure(jackpot_, *label29_, v.Jackpot, QT_TRANSLATE_NOOP("Figure", "Jackpot"));
    ShowCards(v);
    // The four buttons share one flag: all on or all off.
    for (PictureBox* button : {image11_, image12_, image13_, image29_}) button->setEnabled(v.ButtonsEnabled);
    ShowDisplays(v);
}

// Shown caches make each step happen only on a change. At the opening a dealt card loads its face,
// which stays hidden and unnamed; when that card is called, Revealed turns, the back is cleared
// and the face shows as "Card 3: …".
void TRADDOPPIO::ShowCards(const DoubleUpView& v) {
    for (int k = 0; k < kDoublePositions; ++k) {
        const int card = v.Cards[k];
        const bool up = v.Revealed[k];
        // Changed is true on a new card as well as on the first refresh.
        const bool dealt = face_[k].Changed(card);
        if (dealt && card != kNoCard) faces_[k]->SetPicture(store_.Picture(PictureOf(card)));
        faces_[k]->setVisible(up);
        const bool turned = faceUp_[k].Changed(up);
        if (turned) {
            if (up)
                backs_[k]->ClearPicture();
            else
                backs_[k]->SetPicture(store_.Picture(kCardBackPicture));
        }
        // A card is named once turned: the faces wait hidden from the opening,
        // and a reader must not tell what a sighted player cannot see.
        if (dealt || turned) {
            SetSpokenName(faces_[k],
                up && card != kNoCard ? tr("Card %1: %2").arg(k + 1).arg(CardName(card)) : QString());
        }
    }
}

void TRADDOPPIO::ShowDisplays(const DoubleUpView& v) {
    doublelight_->setVisible(v.LowOrHighShown);
    ShowAnimation(youwin_, v.Win);
    ShowAnimation(youlost_, v.Loss);
    // While a loss is on display LossRewound is false and the last frame stays; once
    // TimerLostTimer stops it, youlost goes back to frame 0 for the next loss.
    if (v.LossRewound && !v.Loss.animating && youlost_->CurrentFrame() != 0) youlost_->SetFrame(0);
    ShowAnimation(jollywin_, v.Jolly);

    // Both boy pictures and their spoken names are loaded only when the mood changes.
    if (boys_.Changed(v.Boys)) {
        image15_->SetPicture(store_.Picture(v.LeftBoyPicture()));
        image16_->SetPicture(store_.Picture(v.RightBoyPicture()));
        SetSpokenName(image15_, Spoken(v.Boys));
        SetSpokenName(image16_, Spoken(v.Boys));
    }
    // Set on every refresh, since a jolly hides the right boy without changing the mood, which
    // stays Cheering.
    image16_->setVisible(v.RightBoyShown);
}

void TRADDOPPIO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored by the system must not call FormShow, which would deal a new double-up if
    // the last one had ended.
    if (event->spontaneous()) return;  // restored by the window system: no new double-up
    CentreOnScreen(*this);
    // A window shown again keeps its old place in the stack, and the table is
    // raised at every closing: without this the second double-up would open
    // under the table, whose take and double still accept clicks.
    raise();
    activateWindow();
    // FormShow does nothing while a double-up is open, so a show in the middle of one only raises
    // and activates the window.
    flow_.FormShow();
    Refresh();
}

// The screen closes only itself; a close from the window system while a
// double-up runs would hand back the credit without the stake.
void TRADDOPPIO::closeEvent(QCloseEvent* event) {
    // Ignored while open: closing now would skip FormClose's hand-back of the stake; after the
    // flow has closed, the close goes through.
    if (flow_.IsOpen())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

}  // namespace quintavo
