// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TPRINCIPALE.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QPalette>
#include <QShowEvent>

#include "platform/DataPaths.h"
#include "platform/GameWords.h"
#include "platform/Language.h"
#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "rules/Cards.h"
#include "rules/TableState.h"

namespace quintavo {

namespace {

// Converted once, at static initialisation: lime paytable names on black, yellow captions and
// payouts.
const QColor kLime = ToQColor(Colour::Lime);
const QColor kYellow = ToQColor(Colour::Yellow);
const QColor kBlack = ToQColor(Colour::Black);

// Left edges by slot; each caption sits one or two pixels left of its plate and is one pixel
// narrower (129 against 130), so it lies inside the plate's box.
constexpr int kPlateLeft[kSlots] = {8, 144, 280, 416, 552};
constexpr int kCaptionLeft[kSlots] = {6, 143, 279, 415, 551};
// Object names by slot, in their mixed case; the card click handlers (IMAGE1Click, Image2Click
// ...) follow the same names.
const char* const kCardNames[kSlots] = {"IMAGE1", "Image2", "Image3", "Image4", "Image5"};

// Name labels by line, top to bottom: the screen was drawn with Label9 above Label8.
constexpr int kLineNameLabel[kLineCount] = {1, 2, 3, 4, 5, 6, 7, 9, 8, 10};
// Payout labels run the other way: Label21 on top, Label12 ("Jacks or Better") at the bottom.
constexpr int kPayoutLabel(int line) { return 21 - line; }
constexpr int kRowTop(int line) { return 4 + 17 * line; }

// The panel's pictures fill Panel1 inside its 1-pixel border.
const QRect kPanel1(188, 5, 315, 163);
// Panel1's size less its 1-pixel border on each side (315 - 2 = 313, 163 - 2 = 161), placed at (1,
// 1) in Panel1's own coordinates.
const QRect kPanelPicture(1, 1, 313, 161);

// The smallest face a paytable name may take to fit a translation.
constexpr int kNarrowestName = 12;

// Object name of a numbered label: Label(23) gives "Label23".
QString Label(int number) { return QStringLiteral("Label%1").arg(number); }

// Uses the same context as the QT_TRANSLATE_NOOP marks in this file, so the texts marked there are
// found at run time.
QString Tr(const char* text) { return QCoreApplication::translate("quintavo::TPRINCIPALE", text); }

// Spoken name of a card: "face down" while the slot has no card, else its card name, with ", held"
// only when the caption reads HOLD; the slot is spoken 1-based, so slot 0 reads "Card 1".
QString SlotSpoken(int slot, const SlotView& shown) {
    const QString card =
        shown.Card == kNoCard ? Tr(QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "face down")) : CardName(shown.Card);
    const char* spoken = shown.Word == SlotWord::Hold ? QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Card %1: %2, held")
                                                      : QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Card %1: %2");
    return Tr(spoken).arg(slot + 1).arg(card);
}

// Native separators and a trailing separator, so the save hint shows the path as a folder.
QString DefaultFolderShown() {
    QString folder = QDir::toNativeSeparators(DefaultPictureFolder());
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

}  // namespace

TPRINCIPALE::TPRINCIPALE(TableFlow& flow, const TRISORSE& store, Elements elements, QWidget* parent)
    : Screen("PRINCIPALE", kTableSize, parent),
      flow_(flow),
      store_(store),
      pictureFolder_(DefaultFolderShown()) {
    setWindowTitle(QStringLiteral("Quintavo"));
    // Connected before any element exists; Refresh returns at once until ElementsReady, so a
    // change arriving first touches nothing.
    refresh_ = flow_.Changed.Connect([this] { Refresh(); });
    MakeElements(elements);
}

TPRINCIPALE::~TPRINCIPALE() = default;

// Keeps the folder even while the panel does not exist yet; MakePanel calls this again with the
// stored folder to set the hint.
void TPRINCIPALE::SetPictureFolder(const QString& folderShown) {
    pictureFolder_ = folderShown;
    if (pannello_) pannello_->SetHint(tr("SAVE THIS PICTURE TO %1").arg(folderShown));
}

// Elements are made in drawing order: a later one lies above an earlier one.
const TPRINCIPALE::Row TPRINCIPALE::kButtons[] = {
    {.name = "Button2", .box = {0, 392, 160, 80}, .picture = &TPRINCIPALE::button2_, .resource = ":/table/Button2.jpg",
     .click = &TPRINCIPALE::Image25Click, .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Draw")},
    {.name = "Button7", .box = {0, 392, 160, 80}, .picture = &TPRINCIPALE::button7_, .resource = ":/table/Button7.jpg",
     .click = &TPRINCIPALE::Image26Click, .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Change")},
    {.name = "TAKE", .box = {480, 392, 160, 80}, .picture = &TPRINCIPALE::take_, .click = &TPRINCIPALE::Image27Click,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Take")},
    {.name = "Button4", .box = {248, 392, 160, 80}, .picture = &TPRINCIPALE::button4_,
     .resource = ":/table/Button4.jpg", .click = &TPRINCIPALE::Image28Click,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Double")},
    {.name = "Button1", .box = {635, 392, 50, 80}, .picture = &TPRINCIPALE::button1_, .resource = ":/table/Button1.jpg",
     .click = &TPRINCIPALE::Image29Click},
    {.name = "Image29", .box = {506, 0, 185, 177}, .picture = &TPRINCIPALE::image29_,
     .resource = ":/table/Image29.jpg"},
};

// The clover, made before kToolsAndBanner, lies under the tool pictures that sit inside its 185 by
// 177 box.
const TPRINCIPALE::Row TPRINCIPALE::kCreditAndClover[] = {
    {.name = "Label11", .box = {392, 168, 52, 16}, .label = &TPRINCIPALE::label11_,
     .text = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "CREDIT")},
    {.name = "Label22", .box = {448, 168, 8, 16}, .label = &TPRINCIPALE::label22_, .colour = Colour::Red,
     .autoWidth = true},
    {.name = "QUADRIFOGLIO", .box = {0, 0, 185, 177}, .animation = &TPRINCIPALE::quadrifoglio_,
     .resource = ":/table/QUADRIFOGLIO.gif", .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Clover")},
};

// Image7 has no resource: ShowMagicNumber fills it. Image15 and Image16 share one place, picture
// and click; Refresh sets which one shows from TableView::Image15Shown and Image16Shown.
const TPRINCIPALE::Row TPRINCIPALE::kToolsAndBanner[] = {
    {.name = "Image7", .box = {68, 62, 50, 50}, .picture = &TPRINCIPALE::image7_},
    {.name = "Image6", .box = {8, 8, 40, 40}, .picture = &TPRINCIPALE::image6_, .resource = ":/table/Image6.jpg",
     .click = &TPRINCIPALE::Image6Click, .hint = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "EXIT GAME"),
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Exit game")},
    {.name = "Image13", .box = {152, 8, 29, 40}, .picture = &TPRINCIPALE::image13_, .resource = ":/table/Image13.jpg",
     .click = &TPRINCIPALE::Image13Click, .hint = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "SEXY/NORMAL"),
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Swap picture and title")},
    {.name = "Image14", .box = {8, 144, 25, 25}, .picture = &TPRINCIPALE::image14_, .resource = ":/table/Image14.jpg",
     .click = &TPRINCIPALE::Image14Click, .hint = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "INFO"),
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Rules")},
    {.name = "Image15", .box = {152, 144, 25, 25}, .picture = &TPRINCIPALE::image15_, .resource = ":/table/Image15.jpg",
     .click = &TPRINCIPALE::Image15Click, .hint = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "AMBIENT ON/OFF"),
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Music on or off")},
    {.name = "Label28", .box = {188, 168, 64, 16}, .label = &TPRINCIPALE::label28_,
     .text = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "JACKPOT")},
    {.name = "Label29", .box = {255, 168, 8, 16}, .label = &TPRINCIPALE::label29_, .colour = Colour::Aqua,
     .autoWidth = true},
    // Shown, the banner lies over the whole bottom row and swallows its clicks.
    {.name = "JACKIMG", .box = {0, 392, 690, 80}, .picture = &TPRINCIPALE::jackimg_, .resource = ":/table/JACKIMG.jpg",
     .fit = Fit::KeepAspectCentred, .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Jackpot paid out"),
     .hidden = true},
    {.name = "Image16", .box = {152, 144, 25, 25}, .picture = &TPRINCIPALE::image16_, .resource = ":/table/Image15.jpg",
     .click = &TPRINCIPALE::Image15Click, .hint = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "AMBIENT ON/OFF"),
     .spoken = QT_TRANSLATE_NOOP("quintavo::TPRINCIPALE", "Music on or off"), .hidden = true},
};

// Pairs each view flag with the button it enables; ShowControls walks this table, so a new button
// needs an entry here and a larger kControlCount.
const TPRINCIPALE::Control TPRINCIPALE::kControls[kControlCount] = {
    {&TableView::DealEnabled, &TPRINCIPALE::button2_}, {&TableView::DrawEnabled, &TPRINCIPALE::button7_},
    {&TableView::BetEnabled, &TPRINCIPALE::button1_},  {&TableView::TakeEnabled, &TPRINCIPALE::take_},
    {&TableView::DoubleEnabled, &TPRINCIPALE::button4_},
};

// Order matters: each Make step adds widgets above the earlier ones, so the banner, made late,
// covers the buttons. Keys come last because they read the widget pointers made above.
void TPRINCIPALE::Build() {
    MakeSlots();
    MakeRows<TPRINCIPALE>(kButtons);
    MakePaytable();
    MakeRows<TPRINCIPALE>(kCreditAndClover);
    quadrifoglio_->setScaledContents(true);
    MakeMarks();
    MakeRows<TPRINCIPALE>(kToolsAndBanner);
    MakePanel();
    if (GameLanguage() != QLatin1String("en")) GrowLeftToText(*label11_);
    SetKeys(Keys());
}

// Cards first, then the plates (Image8..Image12), then the captions (Label23..Label27), so each
// caption lies above its plate; a slot's card and caption both end in SlotClick with that slot.
void TPRINCIPALE::MakeSlots() {
    using Handler = void (TPRINCIPALE::*)();
    static constexpr Handler kCardClick[kSlots] = {&TPRINCIPALE::IMAGE1Click, &TPRINCIPALE::Image2Click,
                                                   &TPRINCIPALE::Image3Click, &TPRINCIPALE::Image4Click,
                                                   &TPRINCIPALE::Image5Click};
    static constexpr Handler kCaptionClick[kSlots] = {&TPRINCIPALE::Label23Click, &TPRINCIPALE::Label24Click,
                                                      &TPRINCIPALE::Label25Click, &TPRINCIPALE::Label26Click,
                                                      &TPRINCIPALE::Label27Click};
    for (int slot = 0; slot < kSlots; ++slot)
        cards_[slot] =
            Clickable(new PictureBox(this, QString::fromLatin1(kCardNames[slot]), CardPlace(slot)), kCardClick[slot]);
    for (int slot = 0; slot < kSlots; ++slot)
        plates_[slot] =
            new PictureBox(this, QStringLiteral("Image%1").arg(8 + slot), QRect(kPlateLeft[slot], 328, 130, 50));
    for (int slot = 0; slot < kSlots; ++slot) {
        captions_[slot] = Clickable(new TextLabel(this, Label(23 + slot), QRect(kCaptionLeft[slot], 340, 129, 33), 19,
                                                  kYellow, Qt::AlignCenter),
                                    kCaptionClick[slot]);
    }
}

void TPRINCIPALE::MakePaytable() {
    for (int line = 0; line < kLineCount; ++line) {
        // Line l's name goes to the label numbered kLineNameLabel[l], so Three of a Kind uses
        // Label9 and Two Pairs Label8.
        lineNames_[line] = new TextLabel(this, Label(kLineNameLabel[line]), QRect(512, kRowTop(line), 113, 16), 13,
                                         kLime, Qt::AlignLeft | Qt::AlignVCenter);
        lineNames_[line]->SetBackground(kBlack);
        lineNames_[line]->setText(PaytableName(LineAt(line)));
    }
    // A translation's longer names take a narrower face, the same for the
    // whole column; the English names fit as they are.
    if (GameLanguage() != QLatin1String("en")) {
        // Picks the name widest in pixels, each measured with its own label's font; the single
        // font FittingFont returns for it is then set on every name, keeping the column one size.
        QString widest;
        for (const TextLabel* name : lineNames_)
            if (name->fontMetrics().horizontalAdvance(name->text()) > name->fontMetrics().horizontalAdvance(widest))
                widest = name->text();
        const QFont narrow = FittingFont(lineNames_[0]->font(), widest, lineNames_[0]->width(), kNarrowestName);
        for (TextLabel* name : lineNames_) name->setFont(narrow);
    }
    for (int line = 0; line < kLineCount; ++line) {
        // No text yet: ShowPaytable writes the figures from the view whenever they differ from
        // what is shown.
        payouts_[line] = new TextLabel(this, Label(kPayoutLabel(line)), QRect(627, kRowTop(line), 58, 16), 13,
                                       kYellow, Qt::AlignCenter);
        payouts_[line]->SetBackground(kBlack);
    }
}

// Four animations MagicAni1..MagicAni4, each from its own GIF; the fourth box is larger, 50
// against 45. Made after the clover, they lie above it.
void TPRINCIPALE::MakeMarks() {
    const QRect markBoxes[kMarks] = {{70, 12, 45, 45}, {16, 64, 45, 45}, {122, 64, 45, 45}, {68, 112, 50, 50}};
    for (int mark = 0; mark < kMarks; ++mark) {
        marks_[mark] = new GifAnimator(this, QStringLiteral("MagicAni%1").arg(mark + 1), markBoxes[mark],
                                       QStringLiteral(":/table/MagicAni%1.gif").arg(mark + 1));
        marks_[mark]->setScaledContents(true);
    }
}

// The reward picture and the title share the black frame, inside its border.
void TPRINCIPALE::MakePanel() {
    panel1_ = new QFrame(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setGeometry(kPanel1);
    QPalette panelPalette = panel1_->palette();
    panelPalette.setColor(QPalette::Window, kBlack);
    panel1_->setPalette(panelPalette);
    // Without auto fill the black Window colour of the palette would not be painted behind the
    // pictures.
    panel1_->setAutoFillBackground(true);
    // Starts hidden, so the logo made after it shows; ShowPanel sets both visibilities on each
    // change of PanelShown.
    pannello_ = Clickable(new PictureBox(panel1_, QStringLiteral("PANNELLO"), kPanelPicture, Fit::KeepAspectCentred),
                          &TPRINCIPALE::PANNELLOClick);
    pannello_->hide();
    logo_ = new PictureBox(panel1_, QStringLiteral("LOGO"), kPanelPicture);
    logo_->SetPictureResource(QStringLiteral(":/table/LOGO.jpg"));
    logo_->setAccessibleName(tr("Quintavo title picture"));
    // Now that pannello_ exists, this sets its save hint from the stored folder.
    SetPictureFolder(pictureFolder_);
}

// Each key is the click on its control, through the control itself, so it
// is refused wherever that click is (disabled, hidden, under the jackpot
// banner, after game over). Where two controls share a place, the one shown.
std::vector<KeyBinding> TPRINCIPALE::Keys() {
    static constexpr const char* kCard = "the card of that slot (hold or release)";
    static constexpr const char* kDeal = "Draw (deal), or Change (draw) while it shows";
    static constexpr const char* kRules = "the question mark (rules)";
    // Keys 1..5 click cards_[0]..cards_[4], so key 1 is slot 0, spoken as card 1.
    return {
        {Qt::Key_1, kCard, {cards_[0]}},
        {Qt::Key_2, kCard, {cards_[1]}},
        {Qt::Key_3, kCard, {cards_[2]}},
        {Qt::Key_4, kCard, {cards_[3]}},
        {Qt::Key_5, kCard, {cards_[4]}},
        {Qt::Key_Return, kDeal, {button7_, button2_}},
        {Qt::Key_Enter, kDeal, {button7_, button2_}},
        {Qt::Key_Space, kDeal, {button7_, button2_}},
        {Qt::Key_B, "the bet coin", {button1_}},
        {Qt::Key_T, "Take", {take_}},
        {Qt::Key_D, "Double", {button4_}},
        {Qt::Key_F1, kRules, {image14_}},
        {Qt::Key_Question, kRules, {image14_}},
        {Qt::Key_M, "the loudspeaker (music on or off)", {image16_, image15_}},
        {Qt::Key_P, "the rabbit (picture or title)", {image13_}},
        // The hint has no control of its own; the flow refuses it where a card click is refused.
        {Qt::Key_H,
         "the hint: holds the cards the exact odds say to keep (no click of its own; refused wherever a card click "
         "is, and under the jackpot banner)",
         {},
         [this] { HintKey(); }},
        // The coach changes nothing in the game, so no state refuses it.
        {Qt::Key_C, kToggleCoach, {}, [this] { ToggleCoach.Emit(); }},
        // The practice deals from a deck of its own: nothing of the game refuses it.
        {Qt::Key_R, kTogglePractice, {}, [this] { TogglePractice.Emit(); }},
        // Nothing else ends the game from the keyboard.
        {Qt::Key_Q, "the red cross: ends the game (Escape does not)", {image6_}, {}, Qt::ControlModifier},
    };
}

// Spontaneous shows, sent by the window system, are skipped, so centring and activation happen
// only when the program itself shows the screen; FormShow runs just on the first such show.
void TPRINCIPALE::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(*this);
    if (!formShown_) FormShow();
    activateWindow();  // the first key works without a click
}

// The flag is set first so FormShow runs once per screen; Refresh then paints what the flow's
// FormShow produced.
void TPRINCIPALE::FormShow() {
    formShown_ = true;
    flow_.FormShow();
    Refresh();
}

void TPRINCIPALE::ShowPicture(PictureBox* box,
    std::string_view storeName) { box->SetPicture(store_.Picture(storeName)); }

// Each element is touched only when its part of the view differs from what it
// shows, and so is the name a screen reader reads for it.
void TPRINCIPALE::Refresh() {
    if (!ElementsReady()) return;
    const TableView& v = flow_.View();

    // Changed(true) differs only the first time, so the fixed pictures and loudspeaker
    // visibilities are set once.
    if (fixedPictures_.Changed(true)) {
        // Fixed pictures from the store, as when the table is shown.
        for (PictureBox* plate : plates_) plate->SetPicture(store_.Picture("Bottone"));
        take_->SetPicture(store_.Picture("TAKE"));
        image15_->setVisible(TableView::Image15Shown());
        image16_->setVisible(TableView::Image16Shown());
    }
    ShowSlots(v);
    ShowPaytable(v);
    ShowFigure(credit_, *label22_, v.Credit, QT_TRANSLATE_NOOP("Figure", "Credit"));
    ShowFigure(jackpot_, *label29_, v.Jackpot, QT_TRANSLATE_NOOP("Figure", "Jackpot"));
    // A bet of 1 takes the singular text explicitly, so it reads "Bet, 1 point"; any other bet
    // reads "Bet, N points".
    if (betStaked_.Changed(v.BetStaked)) {
        const Points bet = v.BetStaked;
        SetSpokenName(button1_, bet == 1 ? tr("Bet, %n point", nullptr, 1) : tr("Bet, %n points", nullptr, int(bet)));
    }
    ShowControls(v);
    ShowMarks(v);
    // While shown, the banner lies over the whole bottom row, so its buttons cannot be clicked.
    if (banner_.Changed(v.JackpotBannerShown)) jackimg_->setVisible(v.JackpotBannerShown);
    // The busy cursor lasts as long as the view reports the hint busy.
    if (hintBusy_.Changed(v.HintBusy)) v.HintBusy ? setCursor(Qt::BusyCursor) : unsetCursor();
    ShowPanel(v);
    ShowMagicNumber(v);
}

void TPRINCIPALE::ShowSlots(const TableView& v) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const SlotView& now = v.Slots[slot];
        // Spoken names are rebuilt when either the card or the word changes, since both appear in
        // them; a change of caption colour alone leaves them as they are.
        const bool turned = cardShown_[slot].Changed(now.Card);
        if (turned) ShowPicture(cards_[slot], now.Picture());
        const bool worded = wordShown_[slot].Changed(now.Word);
        if (worded) captions_[slot]->setText(SlotCaption(now.Word));
        if (captionColour_[slot].Changed(now.CaptionColour())) captions_[slot]->SetColour(ToQColor(now.CaptionColour()));
        if (turned || worded) {
            SetSpokenName(cards_[slot], SlotSpoken(slot, now));
            SetSpokenName(captions_[slot], tr("Card %1 caption: %2").arg(slot + 1).arg(SlotCaption(now.Word)));
        }
    }
    // Cards and captions are enabled together, so a caption click is refused exactly when a card
    // click is.
    if (cardsEnabled_.Changed(v.CardsEnabled)) {
        for (int slot = 0; slot < kSlots; ++slot) {
            cards_[slot]->setEnabled(v.CardsEnabled);
            captions_[slot]->setEnabled(v.CardsEnabled);
        }
    }
}

void TPRINCIPALE::ShowPaytable(const TableView& v) {
    for (int line = 0; line < kLineCount; ++line) {
        const PaytableRowView& now = v.Paytable[line];
        const bool paid = payoutShown_[line].Changed(now.Payout);
        if (paid) payouts_[line]->setText(QString::number(now.Payout));
        // A red background is what the spoken name reads as lit; the name and payout labels of a
        // line always share one background.
        const bool lit = backgroundShown_[line].Changed(now.Background);
        if (lit) {
            lineNames_[line]->SetBackground(ToQColor(now.Background));
            payouts_[line]->SetBackground(ToQColor(now.Background));
        }
        if (paid || lit) {
            const QString caption = PaytableName(LineAt(line));
            SetSpokenName(lineNames_[line], now.Background == Colour::Red
                                                ? tr("%1 pays %2, lit").arg(caption).arg(now.Payout)
                                                : tr("%1 pays %2").arg(caption).arg(now.Payout));
            SetSpokenName(payouts_[line], tr("%1 payout: %2").arg(caption).arg(now.Payout));
        }
    }
}

void TPRINCIPALE::ShowControls(const TableView& v) {
    // Button2 (deal, "Draw") and Button7 (draw, "Change") share one box; exactly one of them is
    // visible at a time.
    if (drawShown_.Changed(v.DrawShown)) {
        button2_->setVisible(!v.DrawShown);
        button7_->setVisible(v.DrawShown);
    }
    for (int i = 0; i < kControlCount; ++i) {
        // Reads the view flag through its member pointer and touches the paired button only when
        // that flag changed.
        const bool enabled = v.*kControls[i].enabled;
        if (controlEnabled_[i].Changed(enabled)) (this->*kControls[i].button)->setEnabled(enabled);
    }
    if (toolsEnabled_.Changed(v.ToolsEnabled)) {
        // Both loudspeakers follow the flag, the hidden one included, so whichever shows next
        // agrees with it.
        for (PictureBox* tool : {image6_, image13_, image14_, image15_, image16_}) tool->setEnabled(v.ToolsEnabled);
    }
}

// A mark that stops is also rewound to frame 0, so it rests on its first frame rather than where
// it paused.
void TPRINCIPALE::ShowMarks(const TableView& v) {
    for (int mark = 0; mark < kMarks; ++mark) {
        if (!markShown_[mark].Changed(v.Marks[mark])) continue;
        const bool running = v.Marks[mark] == MarkState::Running;
        const QString name = (running ? tr("Magic mark %1, flickering") : tr("Magic mark %1")).arg(mark + 1);
        if (running) {
            marks_[mark]->Start();
        } else {
            marks_[mark]->Stop();
            marks_[mark]->SetFrame(0);
        }
        SetSpokenName(marks_[mark], name);
    }
}

void TPRINCIPALE::ShowPanel(const TableView& v) {
    if (panelPicture_.Changed(v.PanelPicture())) ShowPicture(pannello_, v.PanelPicture());
    if (gameOver_.Changed(v.GameOver))
        SetSpokenName(pannello_, v.GameOver ? tr("Game over") : tr("Reward picture"));
    // The logo's visibility is taken from the view on the same change, so picture and logo switch
    // together.
    if (panelShown_.Changed(v.PanelShown)) {
        pannello_->setVisible(v.PanelShown);
        logo_->setVisible(v.LogoShown());
    }
    // A disabled panel also loses the hand cursor, so the picture does not look clickable.
    if (panelClickable_.Changed(v.PanelClickable())) {
        pannello_->setEnabled(v.PanelClickable());
        pannello_->SetHandCursor(v.PanelClickable());
    }
}

void TPRINCIPALE::ShowMagicNumber(const TableView& v) {
    if (!magicNumber_.Changed(v.MagicNumber)) return;
    // A magic number of 0 clears both the picture and the spoken name.
    if (v.MagicNumber == 0)
        image7_->ClearPicture();
    else
        image7_->SetPicture(ScreenPicture(QString::fromStdString(v.MagicNumberPicture())));
    SetSpokenName(image7_, v.MagicNumber ? tr("Magic number %1").arg(v.MagicNumber) : QString());
}

// ---- click handlers: the flow's operation, then its data

void TPRINCIPALE::Image25Click() {
    // When Changed has already refreshed, this second Refresh finds nothing different and touches
    // nothing.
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

// Both the card click and the caption click of a slot land here and toggle the same slot.
void TPRINCIPALE::SlotClick(int slot) {
    flow_.ToggleSlot(slot);
    Refresh();
}

// Slots are 0-based: IMAGE1 and Label23 are slot 0.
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

// Reached by the red cross and by Ctrl+Q.
void TPRINCIPALE::Image6Click() {
    flow_.GameOver();
    Refresh();
}

void TPRINCIPALE::Image13Click() {
    flow_.TogglePanel();
    Refresh();
}

// The screen only emits; opening the rules belongs to whoever listens to ShowRules.
void TPRINCIPALE::Image14Click() {
    ShowRules.Emit();
    Refresh();
}

// Serves both loudspeakers, Image15 and Image16.
void TPRINCIPALE::Image15Click() {
    flow_.ToggleAmbient();
    Refresh();
}

// Arrives only while ShowPanel has enabled pannello_.
void TPRINCIPALE::PANNELLOClick() {
    flow_.SavePanelPicture();
    Refresh();
}

// Reached only from the H key, which has no control of its own.
void TPRINCIPALE::HintKey() {
    flow_.ShowHint();
    Refresh();
}

}  // namespace quintavo
