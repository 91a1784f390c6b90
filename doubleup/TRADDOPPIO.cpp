#include "doubleup/TRADDOPPIO.h"
#include "app/platform/ScreenWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMovie>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

#include "rules/Cards.h"

namespace quintavo {

namespace {

const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kWhite(0xFF, 0xFF, 0xFF);

constexpr std::array<int, kDoublePositions> kCardLeft{7, 144, 280, 416, 552};
constexpr int kCardTop = 184;
constexpr QSize kCardSize(130, 140);

// The boy's mood, by the picture that shows it.
QString Mood(const std::string& picture) {
    if (picture.starts_with("paura")) return QStringLiteral("Anxious boy");
    if (picture.starts_with("vinci")) return QStringLiteral("Cheering boy");
    if (picture.starts_with("perdi")) return QStringLiteral("Angry boy");
    return {};
}

void ShowAnimation(GifAnimator* gif, const Animation& wanted) {
    if (wanted.animating && !gif->Animating()) gif->Start();
    if (!wanted.animating && gif->Animating()) gif->Stop();
    gif->setVisible(wanted.visible);
}

}  // namespace

TRADDOPPIO::TRADDOPPIO(DoubleUpFlow& flow, const TRISORSE& store, QWidget* parent) : TRADDOPPIO(flow, parent) {
    SetStore(store);
}

TRADDOPPIO::TRADDOPPIO(DoubleUpFlow& flow, QWidget* parent) : TRADDOPPIO(flow, Elements::Now, parent) {}

TRADDOPPIO::TRADDOPPIO(DoubleUpFlow& flow, Elements elements, QWidget* parent)
    : QWidget(parent), flow_(flow) {
    setObjectName(QStringLiteral("RADDOPPIO"));
    setWindowTitle(QStringLiteral("RADDOPPIO"));
    MakeGameWindow(*this, QSize(kClientWidth, kClientHeight));
    setAccessibleName(QStringLiteral("Double up"));

    flow_.Changed = [this] { Refresh(); };
    flow_.Close = [this] { hide(); };

    if (elements == Elements::Now) EnsureBuilt();
}

void TRADDOPPIO::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
    if (store_) Image29->SetPicture(store_->Picture("TAKE"));
    Refresh();
}

// Children made after the window is shown would stay hidden: they are made first.
void TRADDOPPIO::setVisible(bool visible) {
    if (visible) EnsureBuilt();
    QWidget::setVisible(visible);
}

void TRADDOPPIO::Build() {
    // Created in the screen's order: a later element lies above an earlier one.
    for (int k = 0; k < kDoublePositions; ++k) {
        Image1to5[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 1),
                                      QRect(QPoint(kCardLeft[k], kCardTop), kCardSize));
        Image1to5[k]->hide();
    }
    label1 = new TextLabel(this, QStringLiteral("label1"), QRect(208, 96, 281, 57), 48, kYellow, Qt::AlignCenter);
    label1->setFont(GameFont(48, false));  // the stake is the one figure not in bold
    label1->setText(QStringLiteral("0"));
    for (int k = 0; k < kDoublePositions; ++k) {
        Image6to10[k] = new PictureBox(this, QStringLiteral("Image%1").arg(k + 6),
                                       QRect(QPoint(kCardLeft[k], kCardTop), kCardSize));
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

    for (PictureBox* button : {Image11, Image12, Image13, Image29}) button->SetHandCursor(true);
    connect(Image11, &PictureBox::clicked, this, &TRADDOPPIO::Image11Click);
    connect(Image12, &PictureBox::clicked, this, &TRADDOPPIO::Image12Click);
    connect(Image13, &PictureBox::clicked, this, &TRADDOPPIO::Image13Click);
    connect(Image29, &PictureBox::clicked, this, &TRADDOPPIO::Image29Click);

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
}

// The flow may outlive the screen; it must not call into a screen that is gone.
TRADDOPPIO::~TRADDOPPIO() {
    flow_.Changed = nullptr;
    flow_.Close = nullptr;
}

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

void TRADDOPPIO::SetStore(const TRISORSE& store) {
    store_ = &store;
    if (!built_) return;  // the elements take their pictures when made
    Image29->SetPicture(store_->Picture("TAKE"));
    // A hidden screen shows its pictures when it opens: none decoded at start-up.
    if (isVisible()) Refresh();
}

void TRADDOPPIO::ShowPicture(PictureBox* box, std::string& shown, const std::string& name) {
    if (shown == name || !store_) return;
    shown = name;
    if (name.empty())
        box->ClearPicture();
    else
        box->SetPicture(store_->Picture(name));
}

void TRADDOPPIO::Refresh() {
    if (!built_) return;  // the elements show the whole view when made
    const DoubleUpView& v = flow_.View();
    label1->setText(QString::number(v.label1));
    Label22->setText(QString::number(v.Label22));
    Label29->setText(QString::number(v.Label29));

    for (int k = 0; k < kDoublePositions; ++k) {
        if (!v.facePicture[k].empty()) ShowPicture(Image1to5[k], faceShown_[k], v.facePicture[k]);
        Image1to5[k]->setVisible(v.faceShown[k]);
        ShowPicture(Image6to10[k], backShown_[k], v.backShown[k] ? "BASE" : "");
    }

    for (PictureBox* button : {Image11, Image12, Image13, Image29}) button->setEnabled(v.buttonsEnabled);
    DOUBLELIGHT->setVisible(v.doubleLightShown);

    ShowAnimation(YOUWIN, v.YOUWIN);
    ShowAnimation(youlost, v.youlost);
    if (v.youlostRewound && !v.youlost.animating && youlost->CurrentFrame() != 0) youlost->SetFrame(0);
    ShowAnimation(jollywin, v.jollywin);

    ShowPicture(Image15, image15Shown_, v.Image15);
    ShowPicture(Image16, image16Shown_, v.Image16);
    Image16->setVisible(v.Image16Shown);
    ShowNames(v);
}

void TRADDOPPIO::ShowNames(const DoubleUpView& v) {
    SetSpokenName(label1, QStringLiteral("Stake: %1").arg(v.label1));
    SetSpokenName(Label22, QStringLiteral("Credit: %1").arg(v.Label22));
    SetSpokenName(Label29, QStringLiteral("Jackpot: %1").arg(v.Label29));
    // A card is named once turned: the faces wait hidden from the opening,
    // and a reader must not tell what a sighted player cannot see.
    for (int k = 0; k < kDoublePositions; ++k) {
        const int card = v.faceShown[k] ? CardOfPicture(v.facePicture[k]) : kNoCard;
        SetSpokenName(Image1to5[k], card == kNoCard ? QString()
                                                    : QStringLiteral("Card %1: %2").arg(k + 1).arg(
                                                          QString::fromStdString(CardName(card))));
    }
    SetSpokenName(Image15, Mood(v.Image15));
    SetSpokenName(Image16, Mood(v.Image16));
}

// Each key is the click on its button, through the button, so it is refused
// wherever the click is (the buttons are disabled during a display).
void TRADDOPPIO::keyPressEvent(QKeyEvent* event) {
    EnsureBuilt();
    const Qt::KeyboardModifiers modifiers = CommandModifiers(*event);
    PictureBox* target = nullptr;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_L:
        case Qt::Key_Left: target = Image11; break;
        case Qt::Key_H:
        case Qt::Key_Right: target = Image12; break;
        case Qt::Key_2:
        case Qt::Key_Slash: target = Image13; break;
        case Qt::Key_T:
        case Qt::Key_Return:
        case Qt::Key_Enter: target = Image29; break;
        case Qt::Key_C:  // the coach changes nothing in the double-up, so no display refuses it
            if (!event->isAutoRepeat() && ToggleCoach) ToggleCoach();
            return;
        default: break;
        }
    }
    if (!target) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) target->Press();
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
