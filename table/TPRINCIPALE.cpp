#include "table/TPRINCIPALE.h"
#include "app/platform/ScreenWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <utility>

#include "rules/Cards.h"
#include "rules/TableState.h"

namespace quintavo {

namespace {

QColor ToQColor(Colour colour) { return QColor::fromRgb(Rgb(colour)); }

const QColor kLime = ToQColor(Colour::Lime);
const QColor kYellow = ToQColor(Colour::Yellow);
const QColor kRed = ToQColor(Colour::Red);
const QColor kWhite = ToQColor(Colour::White);
const QColor kAqua = ToQColor(Colour::Aqua);
const QColor kBlack = ToQColor(Colour::Black);

constexpr int kSlotLeft[kSlots] = {7, 144, 280, 416, 552};
constexpr int kPlateLeft[kSlots] = {8, 144, 280, 416, 552};
constexpr int kCaptionLeft[kSlots] = {6, 143, 279, 415, 551};
const char* const kCardNames[kSlots] = {"IMAGE1", "Image2", "Image3", "Image4", "Image5"};

// Name labels by line, top to bottom: the screen was drawn with Label9 above Label8.
constexpr int kLineNameLabel[kLineCount] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10};
// Payout labels run the other way: Label21 on top, Label12 ("Jacks or Better") at the bottom.
constexpr int kPayoutLabel(int line) { return 21 - line; }
constexpr int kRowTop(int line) { return 4 + 17 * line; }

// The panel's pictures fill Panel1 inside its 1-pixel border.
const QRect kPanel1(188, 5, 315, 163);
const QRect kPanelPicture(1, 1, 313, 161);

QString Label(int number) { return QStringLiteral("Label%1").arg(number); }

QString SlotSpoken(int slot, const SlotView& shown) {
    const int card = CardOfPicture(shown.Picture);
    QString text = QStringLiteral("Card %1: ").arg(slot + 1);
    text += card == kNoCard ? QStringLiteral("face down") : QString::fromStdString(CardName(card));
    if (shown.Caption == CaptionText(SlotWord::Hold)) text += QStringLiteral(", held");
    return text;
}

QString DefaultFolderShown() {
    QString folder = QDir::toNativeSeparators(DefaultPictureFolder());
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

}  // namespace

TPRINCIPALE::TPRINCIPALE(TableFlow& flow, const TRISORSE& store, QWidget* parent) : TPRINCIPALE(flow, parent) {
    store_ = &store;
}

TPRINCIPALE::TPRINCIPALE(TableFlow& flow, QWidget* parent) : TPRINCIPALE(flow, Elements::Now, parent) {}

TPRINCIPALE::TPRINCIPALE(TableFlow& flow, Elements elements, QWidget* parent)
    : QWidget(parent), flow_(flow), pictureFolder_(DefaultFolderShown()) {
    setObjectName(QStringLiteral("PRINCIPALE"));
    setWindowTitle(QStringLiteral("Quintavo"));
    MakeGameWindow(*this, QSize(kClientWidth, kClientHeight));
    if (elements == Elements::Now) EnsureBuilt();
    flow_.Changed = [this] { Refresh(); };
}

void TPRINCIPALE::EnsureBuilt() {
    if (built_) return;
    built_ = true;
    Build();
    SetPictureFolder(pictureFolder_);
    if (std::exchange(refreshWanted_, false)) Refresh();
}

// Children made after the window is shown would stay hidden: they are made first.
void TPRINCIPALE::setVisible(bool visible) {
    if (visible) EnsureBuilt();
    QWidget::setVisible(visible);
}

TPRINCIPALE::~TPRINCIPALE() { flow_.Changed = nullptr; }

void TPRINCIPALE::SetStore(const TRISORSE& store) {
    store_ = &store;
    shown_.reset();  // show every picture afresh
}

void TPRINCIPALE::SetPictureFolder(const QString& folderShown) {
    pictureFolder_ = folderShown;
    if (pannello_) pannello_->SetHint(QStringLiteral("SAVE THIS PICTURE TO ") + folderShown);
}

// Elements are made in drawing order: a later one lies above an earlier one.
void TPRINCIPALE::Build() {
    using Handler = void (TPRINCIPALE::*)();
    static constexpr Handler kCardClick[kSlots] = {&TPRINCIPALE::IMAGE1Click, &TPRINCIPALE::Image2Click,
                                                   &TPRINCIPALE::Image3Click, &TPRINCIPALE::Image4Click,
                                                   &TPRINCIPALE::Image5Click};
    static constexpr Handler kCaptionClick[kSlots] = {&TPRINCIPALE::Label23Click, &TPRINCIPALE::Label24Click,
                                                      &TPRINCIPALE::Label25Click, &TPRINCIPALE::Label26Click,
                                                      &TPRINCIPALE::Label27Click};
    const auto clickable = [](PictureBox* box) {
        box->SetHandCursor(true);
        return box;
    };
    const auto screenBox = [this](const char* name, QRect where, const QString& resource) {
        auto* box = new PictureBox(this, QString::fromLatin1(name), where);
        box->SetPictureResource(resource);
        return box;
    };

    for (int slot = 0; slot < kSlots; ++slot) {
        cards_[slot] = clickable(new PictureBox(this, QString::fromLatin1(kCardNames[slot]),
                                                QRect(kSlotLeft[slot], 184, 130, 140)));
        connect(cards_[slot], &PictureBox::clicked, this, kCardClick[slot]);
    }
    for (int slot = 0; slot < kSlots; ++slot)
        plates_[slot] =
            new PictureBox(this, QStringLiteral("Image%1").arg(8 + slot), QRect(kPlateLeft[slot], 328, 130, 50));
    for (int slot = 0; slot < kSlots; ++slot) {
        captions_[slot] = new TextLabel(this, Label(23 + slot), QRect(kCaptionLeft[slot], 340, 129, 33), 19, kYellow,
                                        Qt::AlignCenter);
        captions_[slot]->setCursor(Qt::PointingHandCursor);
        connect(captions_[slot], &TextLabel::clicked, this, kCaptionClick[slot]);
    }

    button2_ = clickable(screenBox("Button2", QRect(0, 392, 160, 80), QStringLiteral(":/table/Button2.jpg")));
    connect(button2_, &PictureBox::clicked, this, &TPRINCIPALE::Image25Click);
    button7_ = clickable(screenBox("Button7", QRect(0, 392, 160, 80), QStringLiteral(":/table/Button7.jpg")));
    connect(button7_, &PictureBox::clicked, this, &TPRINCIPALE::Image26Click);
    take_ = clickable(new PictureBox(this, QStringLiteral("TAKE"), QRect(480, 392, 160, 80)));
    connect(take_, &PictureBox::clicked, this, &TPRINCIPALE::Image27Click);
    button4_ = clickable(screenBox("Button4", QRect(248, 392, 160, 80), QStringLiteral(":/table/Button4.jpg")));
    connect(button4_, &PictureBox::clicked, this, &TPRINCIPALE::Image28Click);
    button1_ = clickable(screenBox("Button1", QRect(635, 392, 50, 80), QStringLiteral(":/table/Button1.jpg")));
    connect(button1_, &PictureBox::clicked, this, &TPRINCIPALE::Image29Click);

    image29_ = screenBox("Image29", QRect(506, 0, 185, 177), QStringLiteral(":/table/Image29.jpg"));
    for (int line = 0; line < kLineCount; ++line) {
        lineNames_[line] = new TextLabel(this, Label(kLineNameLabel[line]), QRect(512, kRowTop(line), 113, 16), 13,
                                         kLime, Qt::AlignLeft | Qt::AlignVCenter);
        lineNames_[line]->SetBackground(kBlack);
    }
    for (int line = 0; line < kLineCount; ++line) {
        payouts_[line] = new TextLabel(this, Label(kPayoutLabel(line)), QRect(627, kRowTop(line), 58, 16), 13,
                                       kYellow, Qt::AlignCenter);
        payouts_[line]->SetBackground(kBlack);
    }
    label11_ = new TextLabel(this, Label(11), QRect(392, 168, 52, 16), 13, kWhite);
    label11_->setText(QStringLiteral("CREDIT"));
    label22_ = new TextLabel(this, Label(22), QRect(448, 168, 8, 16), 13, kRed,
                             Qt::AlignLeft | Qt::AlignVCenter, /*autoWidth=*/true);

    quadrifoglio_ = new GifAnimator(this, QStringLiteral("QUADRIFOGLIO"), QRect(0, 0, 185, 177),
                                    QStringLiteral(":/table/QUADRIFOGLIO.gif"));
    quadrifoglio_->setScaledContents(true);
    const QRect markBoxes[kMarks] = {{70, 12, 45, 45}, {16, 64, 45, 45}, {122, 64, 45, 45}, {68, 112, 50, 50}};
    for (int mark = 0; mark < kMarks; ++mark) {
        marks_[mark] = new GifAnimator(this, QStringLiteral("MagicAni%1").arg(mark + 1), markBoxes[mark],
                                       QStringLiteral(":/table/MagicAni%1.gif").arg(mark + 1));
        marks_[mark]->setScaledContents(true);
    }
    image7_ = new PictureBox(this, QStringLiteral("Image7"), QRect(68, 62, 50, 50));

    image6_ = clickable(screenBox("Image6", QRect(8, 8, 40, 40), QStringLiteral(":/table/Image6.jpg")));
    image6_->SetHint(QStringLiteral("EXIT GAME"));
    connect(image6_, &PictureBox::clicked, this, &TPRINCIPALE::Image6Click);
    image13_ = clickable(screenBox("Image13", QRect(152, 8, 29, 40), QStringLiteral(":/table/Image13.jpg")));
    image13_->SetHint(QStringLiteral("SEXY/NORMAL"));
    connect(image13_, &PictureBox::clicked, this, &TPRINCIPALE::Image13Click);
    image14_ = clickable(screenBox("Image14", QRect(8, 144, 25, 25), QStringLiteral(":/table/Image14.jpg")));
    image14_->SetHint(QStringLiteral("INFO"));
    connect(image14_, &PictureBox::clicked, this, &TPRINCIPALE::Image14Click);
    image15_ = clickable(screenBox("Image15", QRect(152, 144, 25, 25), QStringLiteral(":/table/Image15.jpg")));
    image15_->SetHint(QStringLiteral("AMBIENT ON/OFF"));
    connect(image15_, &PictureBox::clicked, this, &TPRINCIPALE::Image15Click);

    label28_ = new TextLabel(this, Label(28), QRect(188, 168, 64, 16), 13, kWhite);
    label28_->setText(QStringLiteral("JACKPOT"));
    label29_ = new TextLabel(this, Label(29), QRect(255, 168, 8, 16), 13, kAqua,
                             Qt::AlignLeft | Qt::AlignVCenter, /*autoWidth=*/true);

    // Shown, the banner lies over the whole bottom row and swallows its clicks.
    jackimg_ = new PictureBox(this, QStringLiteral("JACKIMG"), QRect(0, 392, 690, 80), Fit::KeepAspectCentred);
    jackimg_->SetPictureResource(QStringLiteral(":/table/JACKIMG.jpg"));
    jackimg_->hide();

    image16_ = clickable(screenBox("Image16", QRect(152, 144, 25, 25), QStringLiteral(":/table/Image15.jpg")));
    image16_->SetHint(QStringLiteral("AMBIENT ON/OFF"));
    connect(image16_, &PictureBox::clicked, this, &TPRINCIPALE::Image15Click);
    image16_->hide();

    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setGeometry(kPanel1);
    QPalette panelPalette = panel1_->palette();
    panelPalette.setColor(QPalette::Window, kBlack);
    panel1_->setPalette(panelPalette);
    panel1_->setAutoFillBackground(true);
    pannello_ = clickable(new PictureBox(panel1_, QStringLiteral("PANNELLO"), kPanelPicture, Fit::KeepAspectCentred));
    connect(pannello_, &PictureBox::clicked, this, &TPRINCIPALE::PANNELLOClick);
    pannello_->hide();
    logo_ = new PictureBox(panel1_, QStringLiteral("LOGO"), kPanelPicture);
    logo_->SetPictureResource(QStringLiteral(":/table/LOGO.jpg"));

    // What a screen reader calls the elements that never change.
    button2_->setAccessibleName(QStringLiteral("Draw"));
    button7_->setAccessibleName(QStringLiteral("Change"));
    take_->setAccessibleName(QStringLiteral("Take"));
    button4_->setAccessibleName(QStringLiteral("Double"));
    image6_->setAccessibleName(QStringLiteral("Exit game"));
    image13_->setAccessibleName(QStringLiteral("Swap picture and title"));
    image14_->setAccessibleName(QStringLiteral("Rules"));
    image15_->setAccessibleName(QStringLiteral("Music on or off"));
    image16_->setAccessibleName(QStringLiteral("Music on or off"));
    jackimg_->setAccessibleName(QStringLiteral("Jackpot paid out"));
    logo_->setAccessibleName(QStringLiteral("Quintavo title picture"));
    quadrifoglio_->setAccessibleName(QStringLiteral("Clover"));
}

void TPRINCIPALE::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(*this);
    if (!formShown_) FormShow();
    activateWindow();  // the first key works without a click
}

void TPRINCIPALE::FormShow() {
    formShown_ = true;
    flow_.FormShow();
    Refresh();
}

void TPRINCIPALE::ShowPicture(PictureBox* box, const std::string& storeName) {
    if (store_) box->SetPicture(store_->Picture(storeName));
}

// Each element is touched only when its part of the view differs from what it shows.
void TPRINCIPALE::Refresh() {
    if (!built_) {
        refreshWanted_ = true;
        return;
    }
    const TableView& v = flow_.View();
    const TableView* old = shown_ ? &*shown_ : nullptr;
    const bool all = old == nullptr;

    if (all && store_) {
        // Fixed pictures from the store, as when the table is shown.
        for (PictureBox* plate : plates_) plate->SetPicture(store_->Picture("Bottone"));
        take_->SetPicture(store_->Picture("TAKE"));
    }

    for (int slot = 0; slot < kSlots; ++slot) {
        const SlotView& now = v.Slots[slot];
        const SlotView* was = all ? nullptr : &old->Slots[slot];
        if (!was || was->Picture != now.Picture) ShowPicture(cards_[slot], now.Picture);
        if (!was || was->Caption != now.Caption) captions_[slot]->setText(QString::fromStdString(now.Caption));
        if (!was || was->CaptionColour != now.CaptionColour) captions_[slot]->SetColour(ToQColor(now.CaptionColour));
    }
    if (all || old->CardsEnabled != v.CardsEnabled) {
        for (int slot = 0; slot < kSlots; ++slot) {
            cards_[slot]->setEnabled(v.CardsEnabled);
            captions_[slot]->setEnabled(v.CardsEnabled);
        }
    }

    for (int line = 0; line < kLineCount; ++line) {
        const PaytableRowView& now = v.Paytable[line];
        const PaytableRowView* was = all ? nullptr : &old->Paytable[line];
        if (!was || was->Caption != now.Caption) lineNames_[line]->setText(QString::fromStdString(now.Caption));
        if (!was || was->Payout != now.Payout) payouts_[line]->setText(QString::number(now.Payout));
        if (!was || was->Background != now.Background) {
            lineNames_[line]->SetBackground(ToQColor(now.Background));
            payouts_[line]->SetBackground(ToQColor(now.Background));
        }
    }

    if (all || old->Credit != v.Credit) label22_->setText(QString::number(v.Credit));
    if (all || old->Jackpot != v.Jackpot) label29_->setText(QString::number(v.Jackpot));

    if (all || old->DrawShown != v.DrawShown) {
        button2_->setVisible(!v.DrawShown);
        button7_->setVisible(v.DrawShown);
    }
    if (all || old->DealEnabled != v.DealEnabled) button2_->setEnabled(v.DealEnabled);
    if (all || old->DrawEnabled != v.DrawEnabled) button7_->setEnabled(v.DrawEnabled);
    if (all || old->BetEnabled != v.BetEnabled) button1_->setEnabled(v.BetEnabled);
    if (all || old->TakeEnabled != v.TakeEnabled) take_->setEnabled(v.TakeEnabled);
    if (all || old->DoubleEnabled != v.DoubleEnabled) button4_->setEnabled(v.DoubleEnabled);
    if (all || old->ToolsEnabled != v.ToolsEnabled) {
        for (PictureBox* tool : {image6_, image13_, image14_, image15_, image16_}) tool->setEnabled(v.ToolsEnabled);
    }

    for (int mark = 0; mark < kMarks; ++mark) {
        if (!all && old->Marks[mark] == v.Marks[mark]) continue;
        if (v.Marks[mark] == MarkState::Running) {
            marks_[mark]->Start();
        } else {
            marks_[mark]->Stop();
            marks_[mark]->SetFrame(0);
        }
    }

    if (all || old->JackpotBannerShown != v.JackpotBannerShown) jackimg_->setVisible(v.JackpotBannerShown);
    if (all || old->HintBusy != v.HintBusy) v.HintBusy ? setCursor(Qt::BusyCursor) : unsetCursor();

    if (all || old->PanelPicture != v.PanelPicture) ShowPicture(pannello_, v.PanelPicture);
    if (all || old->PanelShown != v.PanelShown) pannello_->setVisible(v.PanelShown);
    if (all || old->PanelClickable != v.PanelClickable) {
        pannello_->setEnabled(v.PanelClickable);
        pannello_->SetHandCursor(v.PanelClickable);
    }
    if (all || old->LogoShown != v.LogoShown) logo_->setVisible(v.LogoShown);
    if (all || old->Image15Shown != v.Image15Shown) image15_->setVisible(v.Image15Shown);
    if (all || old->Image16Shown != v.Image16Shown) image16_->setVisible(v.Image16Shown);

    if (all || old->MagicNumberPicture != v.MagicNumberPicture) {
        if (v.MagicNumberPicture.empty())
            image7_->ClearPicture();
        else
            image7_->SetPicture(ScreenPicture(QString::fromStdString(v.MagicNumberPicture)));
    }

    ShowNames(v, old);

    // Without the store no picture has been shown yet: keep showing everything afresh.
    if (store_)
        shown_ = v;
    else
        shown_.reset();
}

// The names a screen reader reads, from the same view, touched only where it changed.
void TPRINCIPALE::ShowNames(const TableView& v, const TableView* old) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const SlotView& now = v.Slots[slot];
        if (old && old->Slots[slot] == now) continue;
        SetSpokenName(cards_[slot], SlotSpoken(slot, now));
        SetSpokenName(captions_[slot],
                      QStringLiteral("Card %1 caption: %2").arg(slot + 1).arg(QString::fromStdString(now.Caption)));
    }
    for (int line = 0; line < kLineCount; ++line) {
        const PaytableRowView& now = v.Paytable[line];
        if (old && old->Paytable[line] == now) continue;
        const QString caption = QString::fromStdString(now.Caption);
        QString row = caption + QStringLiteral(" pays %1").arg(now.Payout);
        if (now.Background == Colour::Red) row += QStringLiteral(", lit");
        SetSpokenName(lineNames_[line], row);
        SetSpokenName(payouts_[line], caption + QStringLiteral(" payout: %1").arg(now.Payout));
    }
    if (!old || old->Credit != v.Credit) SetSpokenName(label22_, QStringLiteral("Credit: %1").arg(v.Credit));
    if (!old || old->Jackpot != v.Jackpot) SetSpokenName(label29_, QStringLiteral("Jackpot: %1").arg(v.Jackpot));
    if (!old || old->BetStaked != v.BetStaked) {
        const Points bet = v.BetStaked;
        SetSpokenName(button1_, bet == 1 ? QStringLiteral("Bet, 1 point") : QStringLiteral("Bet, %1 points").arg(bet));
    }
    for (int mark = 0; mark < kMarks; ++mark) {
        if (old && old->Marks[mark] == v.Marks[mark]) continue;
        QString name = QStringLiteral("Magic mark %1").arg(mark + 1);
        if (v.Marks[mark] == MarkState::Running) name += QStringLiteral(", flickering");
        SetSpokenName(marks_[mark], name);
    }
    if (!old || old->MagicNumber != v.MagicNumber)
        SetSpokenName(image7_, v.MagicNumber ? QStringLiteral("Magic number %1").arg(v.MagicNumber) : QString());
    if (!old || old->PanelPicture != v.PanelPicture)
        SetSpokenName(pannello_,
                      v.PanelPicture == "LOSTALL" ? QStringLiteral("Game over") : QStringLiteral("Reward picture"));
}

// ---- keys: each is the click on its control, through the control itself, so
// it is refused wherever that click is (disabled, hidden, under the jackpot
// banner, after game over).

void TPRINCIPALE::keyPressEvent(QKeyEvent* event) {
    EnsureBuilt();
    // A key that reaches the table while the double-up or rules screen lies
    // over it (the window system gave the table the focus) is for that screen:
    // the table takes no key there, as it takes no click.
    if (QWidget* cover = Cover()) {
        cover->windowHandle()->requestActivate();
        QCoreApplication::sendEvent(cover, event);
        return;
    }
    if (!KeyPress(*event)) QWidget::keyPressEvent(event);
}

bool TPRINCIPALE::KeyPress(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = CommandModifiers(key);
    PictureBox* target = nullptr;
    if (modifiers == Qt::ControlModifier && key.key() == Qt::Key_Q) {
        target = image6_;  // nothing else ends the game from the keyboard
    } else if (modifiers != Qt::NoModifier) {
        return false;
    } else {
        switch (key.key()) {
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
        case Qt::Key_5: target = cards_[key.key() - Qt::Key_1]; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: target = button7_->isVisible() ? button7_ : button2_; break;
        case Qt::Key_B: target = button1_; break;
        case Qt::Key_T: target = take_; break;
        case Qt::Key_D: target = button4_; break;
        case Qt::Key_F1:
        case Qt::Key_Question: target = image14_; break;
        case Qt::Key_M: target = image16_->isVisible() ? image16_ : image15_; break;
        case Qt::Key_P: target = image13_; break;
        case Qt::Key_H:  // the hint has no control of its own; the flow refuses it where a card click is refused
            if (!key.isAutoRepeat()) HintKey();
            return true;
        case Qt::Key_C:  // the coach changes nothing in the game, so no state refuses it
            if (!key.isAutoRepeat() && ToggleCoach) ToggleCoach();
            return true;
        default: return false;
        }
    }
    // A held key is one click, not a stream of deals and draws.
    if (!key.isAutoRepeat()) target->Press();
    return true;
}

// The shown window that belongs to the table and lies over it (the double-up
// or rules screen), if any; the coach beside it leaves the keys to the table.
QWidget* TPRINCIPALE::Cover() const {
    const QWindow* table = windowHandle();
    if (!table) return nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const QWindow* handle = window->windowHandle();
        if (window != this && window->isVisible() && handle && handle->transientParent() == table &&
            !LiesBesideOwner(*window))
            return window;
    }
    return nullptr;
}

// ---- click handlers: the flow's operation, then its data

void TPRINCIPALE::Image25Click() {
    flow_.DealHand();
    Refresh();
}

void TPRINCIPALE::Image26Click() {
    flow_.DrawCards();
    Refresh();
}

void TPRINCIPALE::Image29Click() {
    flow_.StepBet();
    Refresh();
}

void TPRINCIPALE::Image27Click() {
    flow_.TakeWin();
    Refresh();
}

void TPRINCIPALE::Image28Click() {
    flow_.StartDoubleUp();
    Refresh();
}

void TPRINCIPALE::SlotClick(int slot) {
    flow_.ToggleSlot(slot);
    Refresh();
}

void TPRINCIPALE::IMAGE1Click() { SlotClick(0); }
void TPRINCIPALE::Image2Click() { SlotClick(1); }
void TPRINCIPALE::Image3Click() { SlotClick(2); }
void TPRINCIPALE::Image4Click() { SlotClick(3); }
void TPRINCIPALE::Image5Click() { SlotClick(4); }
void TPRINCIPALE::Label23Click() { SlotClick(0); }
void TPRINCIPALE::Label24Click() { SlotClick(1); }
void TPRINCIPALE::Label25Click() { SlotClick(2); }
void TPRINCIPALE::Label26Click() { SlotClick(3); }
void TPRINCIPALE::Label27Click() { SlotClick(4); }

void TPRINCIPALE::Image6Click() {
    flow_.GameOver();
    Refresh();
}

void TPRINCIPALE::Image13Click() {
    flow_.TogglePanel();
    Refresh();
}

void TPRINCIPALE::Image14Click() {
    if (ShowRules) ShowRules();
    Refresh();
}

void TPRINCIPALE::Image15Click() {
    flow_.ToggleAmbient();
    Refresh();
}

void TPRINCIPALE::PANNELLOClick() {
    flow_.SavePanelPicture();
    Refresh();
}

void TPRINCIPALE::HintKey() {
    flow_.ShowHint();
    Refresh();
}

}  // namespace quintavo
