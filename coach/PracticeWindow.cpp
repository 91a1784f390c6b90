// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/PracticeWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>

#include <utility>

#include "platform/GameWords.h"
#include "platform/PictureStore.h"
#include "platform/ScreenWindow.h"
#include "platform/Widgets.h"
#include "rules/Cards.h"

namespace quintavo {

namespace {

constexpr int kTextPixels = 13;
constexpr int kMargin = 8;
constexpr int kCardsTop = 96;
// Left edges of the five card boxes, each 130 pixels wide and about 136 apart.
constexpr int kCardLeft[kSlots] = {7, 144, 280, 416, 552};

const QColor kBackground(0, 0, 0);
const QColor kText(224, 224, 224);
const QColor kDim(150, 150, 150);
const QColor kRight(0, 220, 0);
const QColor kWrong(255, 96, 64);
const QColor kChartColour(0, 200, 255);
const QColor kHold(255, 0, 0);

// Starts from the application font, so only size and weight differ.
QFont TextFont(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Plain text, so card signs and translated words are never read as markup; the object name lets
// the label be found by name.
QLabel* MakeLabel(QWidget* parent, const char* name, QRect box, bool bold = false, int pixels = kTextPixels) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(TextFont(pixels, bold));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(box);
    return label;
}

// Sets only the WindowText role, which is the colour a label's text uses.
void SetColour(QWidget* widget, QColor colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, colour);
    widget->setPalette(p);
}

// Two decimals in the user's locale: 1.5 shows as "1.50", or "1,50" where the comma is the decimal
// sign.
QString Figure(double points) { return QLocale().toString(points, 'f', 2); }

// A cost in points: "0.42", or "under 0.01" for one all but nothing.
QString Cost(double points) {
    // Below 0.005 the two-decimal figure would read as zero, so "under 0.01" is shown instead:
    // 0.003 gives "under 0.01", and 0.42 gives "0.42".
    return points < 0.005 ? PracticeWindow::tr("under %1").arg(Figure(0.01)) : Figure(points);
}

}  // namespace

PracticeWindow::PracticeWindow(PracticeFlow& flow, const TRISORSE& store, QWidget& table, Elements elements)
    : Screen("PRACTICE", kSize, nullptr), flow_(flow), store_(store), table_(table) {
    setWindowTitle(tr("Quintavo practice"));
    setAccessibleName(tr("Practice"));
    // Over the table, taking its keys: the table waits under it, untouched.
    MakeOwnedWindow(*this, table_, Owned::Over);
    setFixedSize(kSize);
    // Every Changed from the flow re-renders through Refresh; the connection handle is kept in
    // refresh_.
    refresh_ = flow_.Changed.Connect([this] { Refresh(); });
    MakeElements(elements);
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::Build() {
    QPalette colours = palette();
    // Black background with light text for the window, the inputs and the tooltips.
    for (auto role : {QPalette::Window, QPalette::Base}) colours.setColor(role, kBackground);
    for (auto role : {QPalette::WindowText, QPalette::Text}) colours.setColor(role, kText);
    colours.setColor(QPalette::Button, QColor(40, 40, 40));
    colours.setColor(QPalette::ButtonText, kText);
    colours.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    colours.setColor(QPalette::ToolTipText, kText);
    setPalette(colours);
    setAutoFillBackground(true);
    // The window itself has the keys as it opens and after a click on a
    // card, so 1 to 5 hold cards rather than type into a setting.
    setFocusPolicy(Qt::StrongFocus);

    QLabel* title = MakeLabel(this, "Title", QRect(kMargin, 6, 200, 22), true, 16);
    title->setText(tr("Practice"));
    status_ = MakeLabel(this, "Status", QRect(210, 6, kSize.width() - 210 - kMargin, 22));
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MakeSettings();

    for (int slot = 0; slot < kSlots; ++slot) {
        // A click on a card first takes focus back to the window, so the number keys hold cards
        // again rather than typing into a spin box, and then toggles the slot.
        cards_[slot] = Clickable(new PictureBox(this, CardName(slot), QRect(kCardLeft[slot], kCardsTop, 130, 140)),
                                 [this, slot] {
                                     setFocus();
                                     flow_.ToggleSlot(slot);
                                 });
        // The caption under each card toggles the same slot; its text is "HOLD" only while held.
        captions_[slot] = Clickable(new TextLabel(this, QStringLiteral("Hold%1").arg(slot + 1),
                                                  QRect(kCardLeft[slot], kCardsTop + 144, 130, 26), 19, kHold,
                                                  Qt::AlignCenter),
                                    [this, slot] {
                                        setFocus();
                                        flow_.ToggleSlot(slot);
                                    });
    }

    // Cards take rows 96 to 236 and captions 240 to 266, so the buttons start just below the
    // captions.
    const int buttonTop = kCardsTop + 176;
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("Confirm"));
    confirm_->setFont(TextFont(kTextPixels, true));
    confirm_->setGeometry(150, buttonTop, 200, 28);
    confirm_->setFocusPolicy(Qt::StrongFocus);
    connect(confirm_, &QPushButton::clicked, this, [this] { Confirm(); });
    QLabel* keys = MakeLabel(this, "Keys", QRect(360, buttonTop - 4, kSize.width() - 360 - kMargin, 36));
    keys->setWordWrap(true);  // two rows where a language needs them
    keys->setText(tr("1 to 5 hold, Enter confirms, R closes"));
    SetColour(keys, kDim);

    const int width = kSize.width() - 2 * kMargin;
    verdict_ = MakeLabel(this, "Verdict", QRect(kMargin, buttonTop + 36, width, 20), true);
    best_ = MakeLabel(this, "BestHold", QRect(kMargin, buttonTop + 56, width, 20));
    chartLine_ = MakeLabel(this, "ChartLine", QRect(kMargin, buttonTop + 76, width, 36));
    chartLine_->setWordWrap(true);
    chartLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetColour(chartLine_, kChartColour);
    score_ = MakeLabel(this, "Score", QRect(kMargin, kSize.height() - 56, width, 20), true);
    missed_ = MakeLabel(this, "Missed", QRect(kMargin, kSize.height() - 36, width, 32));
    missed_->setWordWrap(true);
    missed_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    static constexpr const char* kCard = "the card of that slot (hold or release)";
    static constexpr const char* kConfirm = "confirms the hold, or deals the next hand once it is graded";
    static constexpr const char* kClose = "closes the practice";
    const auto confirm = [this] { Confirm(); };
    const auto close = [this] { hide(); };
    std::vector<KeyBinding> bindings;
    // Qt::Key_1 + slot maps keys 1..5 to slots 0..4, each bound to that slot's card widget.
    for (int slot = 0; slot < kSlots; ++slot) bindings.push_back({Qt::Key_1 + slot, kCard, {cards_[slot]}});
    // Return, Enter and Space all do what the confirm button does.
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) bindings.push_back({key, kConfirm, {}, confirm});
    // Before a list takes the letter for a search.
    for (int key : {Qt::Key_Escape, Qt::Key_R})
        bindings.push_back({key, kClose, {}, close, Qt::NoModifier, /*repeats=*/false, /*beforeChildren=*/true});
    SetKeys(std::move(bindings));
    // Draws every part once; no view has been shown before this.
    Refresh();
}

// The values the practice is computed for, and which hands it deals.
void PracticeWindow::MakeSettings() {
    // Each settings row is a full-width strip 26 pixels high with no inner margins.
    const auto row = [this](int top) {
        auto* box = new QWidget(this);
        box->setGeometry(kMargin, top, kSize.width() - 2 * kMargin, 26);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        return std::pair{box, layout};
    };
    const auto spin = [](QWidget* parent, const char* name, int low, int high, const QString& spoken) {
        auto* box = new QSpinBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setFont(TextFont(kTextPixels));
        box->setRange(low, high);
        box->setAccessibleName(spoken);
        // Without keyboard tracking, typing "12" sends one change for 12 rather than one for 1 and
        // then one for 12.
        box->setKeyboardTracking(false);  // the figures follow a number once it is typed whole
        return box;
    };
    const auto caption = [](QWidget* parent, const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text, parent);
        label->setFont(TextFont(kTextPixels));
        // The buddy makes the caption's & mnemonic move focus to its input.
        label->setBuddy(buddy);
        return label;
    };

    auto [first, firstLayout] = row(34);
    magic_ = spin(first, "MagicNumber", 2, 9, tr("Magic number"));
    bet_ = spin(first, "Bet", 1, static_cast<int>(PracticeFlow::kMaxBet), tr("Bet"));
    jackpot_ = spin(first, "Jackpot", 0, static_cast<int>(PracticeFlow::kMaxJackpot), tr("Jackpot pool"));
    jackpot_->setSingleStep(100);
    jackpot_->setGroupSeparatorShown(true);
    jackpot_->setMinimumWidth(110);
    firstLayout->addWidget(caption(first, tr("&Magic number"), magic_));
    firstLayout->addWidget(magic_);
    firstLayout->addSpacing(12);
    firstLayout->addWidget(caption(first, tr("&Bet"), bet_));
    firstLayout->addWidget(bet_);
    firstLayout->addSpacing(12);
    firstLayout->addWidget(caption(first, tr("&Jackpot pool"), jackpot_));
    firstLayout->addWidget(jackpot_);
    firstLayout->addStretch(1);

    auto [second, secondLayout] = row(64);
    mode_ = new QComboBox(second);
    mode_->setObjectName(QStringLiteral("Deals"));
    mode_->setFont(TextFont(kTextPixels));
    // Each item carries its DrillMode as data, so the list order can differ from the enum's;
    // Refresh finds the item by that data.
    mode_->addItem(tr("Lines you missed come back"), static_cast<int>(DrillMode::Missed));
    mode_->addItem(tr("Random deals"), static_cast<int>(DrillMode::Random));
    mode_->addItem(tr("One chart line"), static_cast<int>(DrillMode::OneLine));
    mode_->setAccessibleName(tr("Deals"));
    lines_ = new QComboBox(second);
    lines_->setObjectName(QStringLiteral("Lines"));
    lines_->setFont(TextFont(kTextPixels));
    lines_->setAccessibleName(tr("Chart line to drill"));
    lines_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lines_->setMinimumContentsLength(20);
    secondLayout->addWidget(caption(second, tr("&Deals"), mode_));
    secondLayout->addWidget(mode_);
    secondLayout->addWidget(lines_, 1);

    connect(magic_, &QSpinBox::valueChanged, this, [this](int n) { flow_.SetMagicNumber(n); });
    connect(bet_, &QSpinBox::valueChanged, this, [this](int n) { flow_.SetBet(n); });
    connect(jackpot_, &QSpinBox::valueChanged, this, [this](int n) { flow_.SetJackpot(n); });
    const auto mode = [this] {
        flow_.SetMode(static_cast<DrillMode>(mode_->currentData().toInt()), lines_->currentIndex() + 1);
    };
    connect(mode_, &QComboBox::currentIndexChanged, this, mode);
    connect(lines_, &QComboBox::currentIndexChanged, this, mode);
}

void PracticeWindow::FillLines() {
    const int magic = flow_.View().Settings.MagicNumber;
    // The list is rebuilt only when the magic number changes, since each number has its own chart.
    if (linesOf_ == magic) return;
    linesOf_ = magic;
    // Signals are blocked so that clearing and filling the list do not send mode requests back to
    // the flow.
    const QSignalBlocker quiet(lines_);
    lines_->clear();
    const odds::Chart& chart = flow_.Chart();
    for (int i = 0; i < static_cast<int>(chart.size()); ++i)
        lines_->addItem(QStringLiteral("%1. %2").arg(QLocale().toString(i + 1), ChartLineName(chart[i])));
}

void PracticeWindow::Confirm() {
    const PracticeView& v = flow_.View();
    // One control serves both steps. Before the answer it answers; after it, the flow refuses Next
    // until a grade exists.
    if (!v.Answered)
        flow_.Answer();
    else
        flow_.Next();
}

void PracticeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shows that come from the window system, such as a restore, skip centring and focus; only a
    // show by the program does them.
    if (event->spontaneous()) return;
    CentreOnScreen(*this);
    activateWindow();  // the keys are the practice's at once
    keysToWindow_ = true;
    setFocus();
    flow_.Start();
}

// An activated window gives the keys to its first setting unless it has
// one focused: the practice's first keys hold cards.
bool PracticeWindow::event(QEvent* event) {
    const bool done = Screen::event(event);
    // keysToWindow_ is set by the show, so only the first activation after it takes the focus back
    // from the first setting; std::exchange clears the flag.
    if (event->type() == QEvent::WindowActivate && std::exchange(keysToWindow_, false)) setFocus();
    return done;
}

void PracticeWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden is sent only when the program hides the window, not when the system does.
    if (!event->spontaneous()) Hidden.Emit();
}

// ---- the view

QString PracticeWindow::HoldText(unsigned mask, bool spoken) const {
    const PracticeView& v = flow_.View();
    QStringList kept;
    // Bit n of the mask is slot n: 0b00101 lists the cards of slots 0 and 2, as signs on screen or
    // as names when spoken.
    for (int slot = 0; slot < kSlots; ++slot)
        if (mask & (1u << slot))
            kept << (spoken ? CardName(v.Cards[slot]) : QString::fromStdString(CardInSigns(v.Cards[slot])));
    if (kept.isEmpty()) return tr("none: draw five");
    // "all five cards" is used only for the spoken form; on screen all five signs are listed.
    if (spoken && kept.size() == kSlots) return tr("all five cards");
    return kept.join(spoken ? QStringLiteral(", ") : QStringLiteral(" "));
}

QString PracticeWindow::LineText(int line) const {
    const odds::Chart& chart = flow_.Chart();
    if (line < 1 || line > static_cast<int>(chart.size())) return {};
    return tr("line %1 of %2: %3")
        .arg(QLocale().toString(line), QLocale().toString(static_cast<int>(chart.size())), ChartLineName(chart[line - 1]));
}

void PracticeWindow::Refresh() {
    // Skipped until the window's elements exist; Build ends with its own Refresh.
    if (!ElementsReady()) return;
    const PracticeView& v = flow_.View();
    // shown_ is the last view drawn. Each part below is redrawn only when its own fields differ,
    // and everything is drawn when there is no earlier view.
    const PracticeView* old = shown_ ? &*shown_ : nullptr;

    if (!old || old->Settings != v.Settings) {
        FillLines();
        // Signals are blocked so that setting the inputs from the view does not send the same
        // values back to the flow.
        const QSignalBlocker a(magic_), b(bet_), c(jackpot_), d(mode_), e(lines_);
        magic_->setValue(v.Settings.MagicNumber);
        bet_->setValue(static_cast<int>(v.Settings.Bet));
        jackpot_->setValue(static_cast<int>(v.Settings.Jackpot));
        mode_->setCurrentIndex(mode_->findData(static_cast<int>(v.Settings.Mode)));
        // Settings hold 1-based lines, while the combo box counts from 0.
        lines_->setCurrentIndex(v.Settings.Line - 1);
        lines_->setEnabled(v.Settings.Mode == DrillMode::OneLine);
    }

    QString status;
    // Preparing wins over the other states, including an answer that waits for the engine.
    if (v.Preparing || (v.Answered && !v.Grade))
        status = tr("Preparing the odds\u2026");
    else if (!v.Answered)
        status = tr("Choose your holds");
    else
        status = tr("Graded");
    // The deal's origin is put before the state, separated by a middle dot.
    if (!v.LineFound)
        status = tr("No deal of that line came up: a random hand") + QStringLiteral(" \u00b7 ") + status;
    else if (v.Drilled && v.Settings.Mode == DrillMode::Missed)
        status = tr("A line you missed") + QStringLiteral(" \u00b7 ") + status;
    // The status text and its spoken name are set only when the text differs.
    if (status_->text() != status) {
        status_->setText(status);
        SetSpokenName(status_, tr("Practice: %1").arg(status));
    }

    if (!old || old->Cards != v.Cards || old->Held != v.Held) ShowCards(v);
    confirm_->setText(v.Answered ? tr("Next hand") : tr("Confirm hold"));
    // "Next hand" stays disabled while the answer waits for its grade.
    confirm_->setEnabled(!v.Answered || v.Grade.has_value());
    SetSpokenName(confirm_, confirm_->text());
    // Without a grade, ShowGrade clears the three texts, so a new hand shows none of the last
    // hand's verdict.
    if (!old || old->Grade != v.Grade || old->Cards != v.Cards) ShowGrade(v);
    if (!old || old->Score != v.Score) ShowScore(v);
    shown_ = v;
}

void PracticeWindow::ShowCards(const PracticeView& v) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool held = v.Held & (1u << slot);
        cards_[slot]->SetPicture(store_.Picture(PictureOf(v.Cards[slot])));
        captions_[slot]->setText(held ? tr("HOLD") : QString());
        const QString card = CardName(v.Cards[slot]);
        SetSpokenName(cards_[slot], held ? tr("Card %1: %2, held").arg(slot + 1).arg(card)
                                         : tr("Card %1: %2").arg(slot + 1).arg(card));
        SetSpokenName(captions_[slot], held ? tr("Card %1 held").arg(slot + 1) : tr("Card %1 not held").arg(slot + 1));
    }
}

void PracticeWindow::ShowGrade(const PracticeView& v) {
    QString verdict, best, line, spokenBest, spokenLine;
    if (v.Grade) {
        const PracticeGrade& g = *v.Grade;
        const QString bet = tr("bet %1").arg(QLocale().toString(static_cast<int>(v.Settings.Bet)));
        // The first arg fills %1 to %4 with strings, and the second fills %5 with the rank.
        verdict = g.Right ? tr("Right: the best hold, worth %1 points (%2).").arg(Figure(g.Expected), bet)
                          : tr("It costs %1 points: %2 against %3 for the best hold (%4; rank %5 of 32).")
                                .arg(Cost(g.Cost), Figure(g.Expected), Figure(g.BestExpected), bet)
                                .arg(g.Rank);
        SetColour(verdict_, g.Right ? kRight : kWrong);
        best = tr("Best hold: %1").arg(HoldText(g.BestMask, false));
        spokenBest = tr("Best hold: %1").arg(HoldText(g.BestMask, true));
        // The chart sentence appears only when a line applies to the hand.
        if (g.ChartLine > 0) {
            const QString agrees = g.ChartRight ? tr("agrees with the best hold") : tr("not the best hold here");
            line = tr("Chart, %1 \u2014 keep %2 (%3)").arg(LineText(g.ChartLine), HoldText(g.ChartMask, false), agrees);
            spokenLine = tr("Chart, %1, keep %2, %3").arg(LineText(g.ChartLine), HoldText(g.ChartMask, true), agrees);
        }
    }
    verdict_->setText(verdict);
    SetSpokenName(verdict_, verdict);
    best_->setText(best);
    SetSpokenName(best_, spokenBest);
    chartLine_->setText(line);
    SetSpokenName(chartLine_, spokenLine);
}

void PracticeWindow::ShowScore(const PracticeView& v) {
    const PracticeScore& s = v.Score;
    const QString text = tr("Hands %1 \u00b7 right %2 \u00b7 total cost %3 points")
                             .arg(QLocale().toString(s.Hands), QLocale().toString(s.Right), Figure(s.TotalCost));
    score_->setText(text);
    SetSpokenName(score_, tr("Hands %1, right %2, total cost %3 points")
                              .arg(QLocale().toString(s.Hands), QLocale().toString(s.Right), Figure(s.TotalCost)));
    QStringList numbers, names;
    for (const MissedLine& m : s.Missed) {
        numbers << QLocale().toString(m.line);
        names << LineText(m.line);
    }
    const QString missed = s.Missed.empty() ? tr("No line missed now.")
                                            : tr("Lines still missed: %1").arg(numbers.join(QStringLiteral(", ")));
    missed_->setText(missed);
    // The tooltip gives the full name of each missed line, one per row, while the label shows only
    // the numbers.
    missed_->setToolTip(names.join(QLatin1Char('\n')));
    SetSpokenName(missed_, s.Missed.empty() ? missed : tr("Lines still missed: %1").arg(names.join(QStringLiteral("; "))));
}

}  // namespace quintavo
