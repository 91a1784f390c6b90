// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubleup/TRADDOPPIO.h"

#include <QCloseEvent>
#include <QMovie>
#include <QShowEvent>

#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "rules/Cards.h"

namespace quintavo {

namespace {

const QColor kYellow = ToQColor(Colour::Yellow);
const QColor kRed = ToQColor(Colour::Red);
const QColor kAqua = ToQColor(Colour::Aqua);
const QColor kWhite = ToQColor(Colour::White);

QString Spoken(Mood mood) {
    switch (mood) {
    case Mood::Anxious: return QStringLiteral("Anxious boy");
    case Mood::Cheering: return QStringLiteral("Cheering boy");
    case Mood::Angry: return QStringLiteral("Angry boy");
    }
    return {};
}

void ShowAnimation(GifAnimator* gif, const Animation& wanted) {
    if (wanted.animating && !gif->Animating()) gif->Start();
    if (!wanted.animating && gif->Animating()) gif->Stop();
    gif->setVisible(wanted.visible);
}

}  // namespace

TRADDOPPIO::TRADDOPPIO(DoubleUpFlow& flow, const TRISORSE& store, Elements elements, QWidget* parent)
    : Screen("RADDOPPIO", QSize(kClientWidth, kClientHeight), parent), flow_(flow), store_(store) {
    setWindowTitle(QStringLiteral("RADDOPPIO"));
    setAccessibleName(QStringLiteral("Double up"));

    following_[0] = flow_.Changed.Connect([this] { Refresh(); });
    following_[1] = flow_.Close.Connect([this] { hide(); });

    MakeElements(elements);
}

void TRADDOPPIO::Build() {
    // Created in the screen's order: a later element lies above an earlier one.
    for (int k = 0; k < kDoublePositions; ++k) {
        Image1to5[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 1),
                                      CardPlace(k));
        Image1to5[k]->hide();
    }
    label1 = new TextLabel(this, QStringLiteral("label1"), QRect(208, 96, 281, 57), 48, kYellow, Qt::AlignCenter);
    label1->setFont(GameFont(48, false));  // the stake is the one figure not in bold
    label1->setText(QStringLiteral("0"));
    for (int k = 0; k < kDoublePositions; ++k) {
        Image6to10[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 6),
                                       CardPlace(k));
    }
    Image11 = new PictureBox(this, QStringLiteral("Image11"), QRect(0, 392, 160, 80));
    Image11->SetPictureResource(QStringLiteral(":/doubleup/Image11.jpg"));
    Image12 = new PictureBox(this, QStringLiteral("Image12"), QRect(320, 392, 160, 80));
    Image12->SetPictureResource(QStringLiteral(":/doubleup/Image12.jpg"));
    Image29 = new PictureBox(this, QStringLiteral("Image29"), QRect(480, 392, 160, 80));
    Label11 = new TextLabel(this, QStringLiteral("Label11"), QRect(392, 168, 52, 16), 13, kWhite);
    Label11->setText(QStringLiteral("CREDIT"));
    Label22 = new TextLabel(this, QStringLiteral("Label22"), QRect(448, 168, 0, 16), 13, kRed,
                            Qt::AlignLeft | Qt::AlignVCenter, true);
    YOUWIN = new GifAnimator(this, QStringLiteral("YOUWIN"), QRect(200, 24, 300, 80),
                             QStringLiteral(":/doubleup/YOUWIN.gif"));
    YOUWIN->hide();
    youlost = new GifAnimator(this, QStringLiteral("youlost"), QRect(264, 8, 169, 145),
                              QStringLiteral(":/doubleup/youlost.gif"));
    youlost->Movie()->setScaledSize(youlost->size());  // stretched to the element
    youlost->setAutoFillBackground(true);                // opaque
    youlost->hide();
    Image13 = new PictureBox(this, QStringLiteral("Image13"), QRect(160, 392, 160, 80));
    Image13->SetPictureResource(QStringLiteral(":/doubleup/Image13.jpg"));
    Image14 = new PictureBox(this, QStringLiteral("Image14"), QRect(8, 336, 680, 40), Fit::KeepAspectCentred);
    Image14->SetPictureResource(QStringLiteral(":/doubleup/Image14.jpg"));
    jollywin = new GifAnimator(this, QStringLiteral("jollywin"), QRect(552, 40, 100, 100),
                               QStringLiteral(":/doubleup/jollywin.gif"));
    jollywin->hide();
    DOUBLELIGHT = new PictureBox(this, QStringLiteral("DOUBLELIGHT"), QRect(200, 24, 300, 80));
    DOUBLELIGHT->SetPictureResource(QStringLiteral(":/doubleup/DOUBLELIGHT.jpg"));
    Image15 = new PictureBox(this, QStringLiteral("Image15"), QRect(8, 8, 180, 160), Fit::Stretch);
    Image16 = new PictureBox(this, QStringLiteral("Image16"), QRect(504, 8, 180, 160), Fit::Centre);
    Label28 = new TextLabel(this, QStringLiteral("Label28"), QRect(188, 168, 64, 16), 13, kWhite);
    Label28->setText(QStringLiteral("JACKPOT"));
    Label29 = new TextLabel(this, QStringLiteral("Label29"), QRect(255, 168, 0, 16), 13, kAqua,
                            Qt::AlignLeft | Qt::AlignVCenter, true);

    Clickable(Image11, &TRADDOPPIO::Image11Click);
    Clickable(Image12, &TRADDOPPIO::Image12Click);
    Clickable(Image13, &TRADDOPPIO::Image13Click);
    Clickable(Image29, &TRADDOPPIO::Image29Click);

    Image11->setAccessibleName(QStringLiteral("Low"));
    Image12->setAccessibleName(QStringLiteral("High"));
    Image13->setAccessibleName(QStringLiteral("Half"));
    Image29->setAccessibleName(QStringLiteral("Take"));
    YOUWIN->setAccessibleName(QStringLiteral("You win"));
    youlost->setAccessibleName(QStringLiteral("You lost"));
    jollywin->setAccessibleName(QStringLiteral("Jolly: stake times three"));
    DOUBLELIGHT->setAccessibleName(QStringLiteral("Low or High?"));
    Image14->setAccessibleName(QStringLiteral("Card suits"));
    for (int k = 0; k < kDoublePositions; ++k)
        Image6to10[k]->setAccessibleName(QStringLiteral("Card %1: face down").arg(k + 1));

    // Each key is the click on its button, so it is refused wherever the
    // click is (the buttons are disabled during a display).
    SetKeys({
        {Qt::Key_L, {Image11}},
        {Qt::Key_Left, {Image11}},
        {Qt::Key_H, {Image12}},
        {Qt::Key_Right, {Image12}},
        {Qt::Key_2, {Image13}},
        {Qt::Key_Slash, {Image13}},
        {Qt::Key_T, {Image29}},
        {Qt::Key_Return, {Image29}},
        {Qt::Key_Enter, {Image29}},
        // The coach changes nothing in the double-up, so no display refuses it.
        {Qt::Key_C, {}, [this] { ToggleCoach.Emit(); }},
    });

    Image29->SetPicture(store_.Picture("TAKE"));
    Refresh();
}

TRADDOPPIO::~TRADDOPPIO() = default;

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
    if (!ElementsReady()) return;
    const DoubleUpView& v = flow_.View();
    ShowFigure(stake_, *label1, v.Stake, "Stake");
    ShowFigure(credit_, *Label22, v.Credit, "Credit");
    ShowFigure(jackpot_, *Label29, v.Jackpot, "Jackpot");

    for (int k = 0; k < kDoublePositions; ++k) {
        const int card = v.Cards[k];
        const bool up = v.Revealed[k];
        const bool dealt = face_[k].Changed(card);
        if (dealt && card != kNoCard) Image1to5[k]->SetPicture(store_.Picture(PictureOf(card)));
        Image1to5[k]->setVisible(up);
        const bool turned = faceUp_[k].Changed(up);
        if (turned) {
            if (up)
                Image6to10[k]->ClearPicture();
            else
                Image6to10[k]->SetPicture(store_.Picture(kCardBackPicture));
        }
        // A card is named once turned: the faces wait hidden from the opening,
        // and a reader must not tell what a sighted player cannot see.
        if (dealt || turned) {
            SetSpokenName(Image1to5[k], up && card != kNoCard ? QStringLiteral("Card %1: %2").arg(k + 1).arg(
                                                                    QString::fromStdString(CardInWords(card)))
                                                              : QString());
        }
    }

    for (PictureBox* button : {Image11, Image12, Image13, Image29}) button->setEnabled(v.ButtonsEnabled);
    DOUBLELIGHT->setVisible(v.LowOrHighShown);

    ShowAnimation(YOUWIN, v.Win);
    ShowAnimation(youlost, v.Loss);
    if (v.LossRewound && !v.Loss.animating && youlost->CurrentFrame() != 0) youlost->SetFrame(0);
    ShowAnimation(jollywin, v.Jolly);

    if (boys_.Changed(v.Boys)) {
        Image15->SetPicture(store_.Picture(v.LeftBoyPicture()));
        Image16->SetPicture(store_.Picture(v.RightBoyPicture()));
        SetSpokenName(Image15, Spoken(v.Boys));
        SetSpokenName(Image16, Spoken(v.Boys));
    }
    Image16->setVisible(v.RightBoyShown);
}

void TRADDOPPIO::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;  // restored by the window system: no new double-up
    CentreOnScreen(*this);
    // A window shown again keeps its old place in the stack, and the table is
    // raised at every closing: without this the second double-up would open
    // under the table, whose take and double still accept clicks.
    raise();
    activateWindow();
    flow_.FormShow();
    Refresh();
}

// The screen closes only itself; a close from the window system while a
// double-up runs would hand back the credit without the stake.
void TRADDOPPIO::closeEvent(QCloseEvent* event) {
    if (flow_.IsOpen())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

}  // namespace quintavo
