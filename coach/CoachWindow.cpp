// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/CoachWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QCursor>
#include <QSignalBlocker>
#include <QWindow>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "odds/CommittedCharts.h"
#include "platform/GameWords.h"
#include "platform/ScreenWindow.h"
#include "platform/Widgets.h"
#include "rules/Cards.h"
#include "rules/Paytable.h"

namespace quintavo {

namespace {

// The system's own font at fixed pixel sizes: Qt draws it at the device's
// pixels, so it is sharp at every scale.
constexpr int kTextPixels = 12;
constexpr int kTitlePixels = 15;
// Every table row is this tall: MakeTable fixes rows and headers to it, and the fixed heights of
// the holds, calls and mistakes lists are counted in these rows.
constexpr int kRowHeight = 17;
constexpr int kSideMargin = 8;
// The chart line's label is fixed at this many rows. ShowChartLine shortens the chart's name until
// the text fits in that height.
constexpr int kChartLineRows = 2;

const QColor kBackground(0, 0, 0);
const QColor kText(224, 224, 224);
const QColor kDim(150, 150, 150);
// Rows whose hold is worth as much as the best, and the bet that ends the game least often, are
// drawn in this green.
const QColor kBest(0, 220, 0);
// The red background marks the player's own hold, the opened mistake's hold and the current bet.
// Its yellow text is kCurrentText.
const QColor kCurrentBack(122, 0, 0);
const QColor kCurrentText(255, 255, 0);
// Used for the warning label's text and for the major mistakes in the mistake list.
const QColor kWarning(255, 96, 64);
// The credit chart's line and its end dot. A darker shade draws the low-to-high range of each
// bucket.
const QColor kChartLine(0, 200, 255);

// Short names of the lines in the holds list, by Index(Line).
//: Two-letter short names of the paytable's lines in the holds list: five of a kind, royal flush, straight flush,
//: four of a kind, full house, flush, straight, three of a kind, two pairs, jacks or better.
constexpr std::array<const char*, kLineCount> kLineShort{
    QT_TRANSLATE_NOOP("quintavo::CoachWindow", "5K"), QT_TRANSLATE_NOOP("quintavo::CoachWindow", "RF"),
    QT_TRANSLATE_NOOP("quintavo::CoachWindow", "SF"), QT_TRANSLATE_NOOP("quintavo::CoachWindow", "4K"),
    QT_TRANSLATE_NOOP("quintavo::CoachWindow", "FH"), QT_TRANSLATE_NOOP("quintavo::CoachWindow", "Fl"),
    QT_TRANSLATE_NOOP("quintavo::CoachWindow", "St"), QT_TRANSLATE_NOOP("quintavo::CoachWindow", "3K"),
    QT_TRANSLATE_NOOP("quintavo::CoachWindow", "2P"), QT_TRANSLATE_NOOP("quintavo::CoachWindow", "JB")};

// The rows of the double-up's calls: a chance of each outcome, then what a call leaves expected.
struct CallRow {
    // Marked with QT_TRANSLATE_NOOP and translated through Tr only when the calls table is filled.
    const char* label;
    // A pointer to a member of CoachCall. ShowDoubleUp reads it from both the Low and the High
    // call of the double-up.
    double CoachCall::*figure;
    // True shows the figure as a percentage; false shows it as points with two decimals.
    bool chance;
};
// The array's order is the row order of the calls table. MakeCalls sizes the table to exactly this
// many rows.
constexpr std::array<CallRow, 8> kCallRows{{
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "win"), &CoachCall::Win, true},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "seven (neutral)"), &CoachCall::Neutral, true},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "loss"), &CoachCall::Lose, true},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "jolly (x3)"), &CoachCall::Jolly, true},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "bad jolly"), &CoachCall::BadJolly, true},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "stake after, expected"), &CoachCall::ExpectedStake, false},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "credit after, expected"), &CoachCall::ExpectedCredit, false},
    {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "jackpot after, expected"), &CoachCall::ExpectedJackpot, false},
}};

// Looks up a text marked with QT_TRANSLATE_NOOP, in the same context the marks name, so those
// literals find their translations.
QString Tr(const char* text) { return QCoreApplication::translate("quintavo::CoachWindow", text); }

// Starts from the application's font, so the family follows the system, and only changes the pixel
// size and the weight.
QFont TextFont(int pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Numbers as the player's locale writes them, without group separators so a
// figure keeps to its cell; in English exactly as QString::number.
QLocale Numbers() {
    // A default QLocale follows the application's default locale, which is the player's unless it
    // has been set.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QString Points2(double points) { return Numbers().toString(points, 'f', 2); }

// "−0.42" with a true minus sign, "+8.77", "0.00".
QString Signed2(double points) {
    // Values that would round to 0.00 get no sign, so "−0.00" never shows. For example, −0.004
    // gives "0.00" and −0.42 gives "−0.42".
    const QString figure = Points2(std::abs(points));
    if (std::abs(points) < 0.005) return figure;
    return (points < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + figure;
}

// A cost in points: "0.42", or "under 0.01" for a hold all but as good as the best.
QString CostText(double points) {
    // Two decimals would print a tiny cost as 0.00, so anything under 0.005 becomes "under 0.01".
    // For example, 0.003 gives "under 0.01" and 0.42 gives "0.42".
    return points < 0.005 ? CoachWindow::tr("under %1").arg(Points2(0.01)) : Points2(points);
}

// Exactly 1 takes the singular text. Every other count, zero included, takes the plural one.
QString WholePoints(Points n) { return n == 1 ? CoachWindow::tr("1 point") : CoachWindow::tr("%1 points").arg(Numbers().toString(n)); }

// A chance as a percentage, with as many figures as a small one needs.
QString Percent(double chance) {
    // An exact zero prints as "0". From 0.1 % up, one decimal is used: a chance of 0.25 gives
    // "25.0". Below that, two significant figures are used: 0.000123 gives "0.012".
    const double percent = chance * 100;
    if (percent == 0) return Numbers().toString(0);
    if (percent >= 0.1) return Numbers().toString(percent, 'f', 1);
    return Numbers().toString(percent, 'g', 2);
}

QString LineCaption(Line line) { return PaytableName(line); }

// A chart line's name in the game's language, from its phrases where the
// flow gave them.
QString ChartName(const std::string& english, const std::vector<odds::Words>& words) {
    // Without phrases from the flow, the English name is shown as it stands.
    return words.empty() ? QString::fromStdString(english) : ChartWordsText(words);
}

// Every line a hold can end on, lowest first: the likeliest come first.
QString LinesShort(const CoachHold& hold) {
    QStringList parts;
    // The walk runs from the last index down. kLineShort lists five of a kind first, so jacks or
    // better comes out first. Lines with no chance are left out.
    for (int i = kLineCount - 1; i >= 0; --i)
        if (hold.LineChance[i] > 0) parts << QStringLiteral("%1 %2").arg(Tr(kLineShort[i]), Percent(hold.LineChance[i]));
    return parts.isEmpty() ? CoachWindow::tr("no win") : parts.join(QStringLiteral(" \u00b7 "));
}

QString LinesInWords(const CoachHold& hold) {
    QStringList parts;
    // Adds up the chances of the listed lines for the "any win" figure at the end.
    double any = 0;
    for (int i = kLineCount - 1; i >= 0; --i) {
        if (hold.LineChance[i] <= 0) continue;
        any += hold.LineChance[i];
        parts << CoachWindow::tr("%1 %2 %").arg(LineCaption(LineAt(i)), Percent(hold.LineChance[i]));
    }
    // A hold with no line above zero gets this text in place of an empty list.
    if (parts.isEmpty()) return CoachWindow::tr("no winning line");
    return CoachWindow::tr("%1; any win %2 %").arg(parts.join(CoachWindow::tr(", ")), Percent(any));
}

// Plain text keeps card signs, and characters such as "<" in a figure, from being read as rich
// text.
QLabel* MakeLabel(QWidget* parent, const char* name, int pixels = kTextPixels, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(TextFont(pixels, bold));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QTableWidget* MakeTable(QWidget* parent, const char* name, const QStringList& headers) {
    // The column count comes from the headings, and rows are added later by each filler.
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(QLatin1String(name));
    table->setFont(TextFont(kTextPixels));
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setFont(TextFont(kTextPixels, true));
    table->horizontalHeader()->setFixedHeight(kRowHeight + 2);
    table->verticalHeader()->hide();
    // Rows keep kRowHeight: they cannot be resized, and every new row takes the default size set
    // here.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setMinimumSectionSize(kRowHeight);  // the style's own minimum is taller
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    // The tables are read-only, and a row is always selected whole, one row at a time.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);  // Tab moves between the coach's parts
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setFocusPolicy(Qt::StrongFocus);
    return table;
}

// The shown text goes on the item; the longer spoken form becomes both its accessible text and its
// tooltip. The new item belongs to the table once setItem takes it.
QTableWidgetItem* Cell(const QString& text, const QString& spoken) {
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::AccessibleTextRole, spoken);
    item->setToolTip(spoken);
    return item;
}

}  // namespace

// ---- card and hold texts

QString CoachHoldText(const std::array<int, kSlots>& cards, unsigned mask) {
    // Bit n of the mask keeps slot n. Mask 0b00101, for example, keeps slots 0 and 2 and lists
    // those two cards in slot order.
    QStringList kept;
    for (int slot = 0; slot < kSlots; ++slot)
        if (mask & (1u << slot)) kept << QString::fromStdString(CardInSigns(cards[slot]));
    // An empty mask means every card is drawn again.
    return kept.isEmpty() ? CoachWindow::tr("none: draw five") : kept.join(QLatin1Char(' '));
}

// Like CoachHoldText, but with the cards' spoken names. The two ends are worded apart: no card
// kept, and all five kept.
QString CoachHoldWords(const std::array<int, kSlots>& cards, unsigned mask) {
    QStringList kept;
    for (int slot = 0; slot < kSlots; ++slot)
        if (mask & (1u << slot)) kept << CardName(cards[slot]);
    if (kept.isEmpty()) return CoachWindow::tr("change all five cards");
    if (kept.size() == kSlots) return CoachWindow::tr("keep all five cards");
    return CoachWindow::tr("keep %1").arg(kept.join(CoachWindow::tr(", ")));
}

// ---- the window

CoachWindow::CoachWindow(QWidget& table, Elements elements)
    : Screen("COACH", QSize(kWidth, kHeight), nullptr), table_(table) {
    setWindowTitle(tr("Quintavo coach"));
    setAccessibleName(tr("Coach"));
    // Owned by the table, beside it: the table keeps the keys when the coach shows.
    MakeOwnedWindow(*this, table_, Owned::Beside);
    setFixedSize(kWidth, kHeight);
    // The widgets are not made here: Build makes them, and until ElementsReady reports them made,
    // Show keeps the latest view in waiting_.
    MakeElements(elements);
}

CoachWindow::~CoachWindow() = default;

// The window's colours, by role: black, with light text.
QPalette CoachWindow::Colours() const {
    // The colour of each role, made once. Colours copies the current palette and overrides only
    // these roles, so any other role keeps the style's colour.
    static const std::pair<QPalette::ColorRole, QColor> kRoles[] = {
        {QPalette::Window, kBackground},        {QPalette::Base, kBackground},
        {QPalette::AlternateBase, {20, 20, 20}}, {QPalette::WindowText, kText},
        {QPalette::Text, kText},                {QPalette::Button, {40, 40, 40}},
        {QPalette::ButtonText, kText},          {QPalette::Highlight, {40, 70, 140}},
        {QPalette::HighlightedText, Qt::white}, {QPalette::ToolTipBase, {30, 30, 30}},
        {QPalette::ToolTipText, kText},
    };
    QPalette colours = palette();
    for (const auto& [role, colour] : kRoles) colours.setColor(role, colour);
    return colours;
}

// Top to bottom: the title and the status, the current hold, the holds or
// the double-up's calls, the verdict and the warning, the session's figures,
// the credit chart and the warning switch.
void CoachWindow::Build() {
    // The same colours go to the hand page and the footer, which build their own palettes on them
    // (the detail label, the warning, the light check boxes).
    const QPalette colours = Colours();
    setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kSideMargin, 6, kSideMargin, 6);
    layout->setSpacing(2);

    auto* top = new QHBoxLayout;
    QLabel* title = MakeLabel(this, "Title", kTitlePixels, true);
    title->setText(tr("Coach"));
    status_ = MakeLabel(this, "Status");
    status_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeButton_ = new QPushButton(this);
    sizeButton_->setObjectName(QStringLiteral("SizeButton"));
    sizeButton_->setFont(TextFont(kTextPixels));
    sizeButton_->setFocusPolicy(Qt::StrongFocus);
    sizeButton_->setText(tr("Compact"));
    sizeButton_->setAccessibleName(tr("Compact coach or full coach"));
    sizeButton_->setToolTip(tr("Switch between the full coach and a compact one over the table's title picture"));
    // The button flips the size the player chose; ChooseCompact records the choice so later shows
    // keep it.
    connect(sizeButton_, &QPushButton::clicked, this, [this] { ChooseCompact(!compact_); });
    top->addWidget(title);
    top->addWidget(status_, 1);
    top->addWidget(sizeButton_);
    layout->addLayout(top);

    current_ = MakeLabel(this, "Current", kTextPixels, true);
    current_->setWordWrap(true);
    layout->addWidget(current_);

    // The chart followed, points per bet, the mistake record.
    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    tier_ = new QComboBox(this);
    tier_->setObjectName(QStringLiteral("ChartTier"));
    tier_->setFont(TextFont(kTextPixels));
    // Each entry's item data is its line count. TierChosen emits it, and Draw looks up
    // view.ChartLines with findData to select the entry.
    for (const int lines : odds::CommittedTiers())
        tier_->addItem(tr("Chart of %1 lines").arg(Numbers().toString(lines)), lines);
    tier_->setAccessibleName(tr("Strategy chart the coach follows"));
    tier_->setToolTip(tr("The strategy chart whose line the coach shows: the longer, the closer to the best hold"));
    perBet_ = new QCheckBox(tr("per point bet"), this);
    perBet_->setObjectName(QStringLiteral("PerBet"));
    perBet_->setFont(TextFont(kTextPixels));
    perBet_->setToolTip(tr("Show the points of the holds per point bet instead of for the bet of the hand"));
    mistakesButton_ = new QPushButton(tr("Mistakes"), this);
    mistakesButton_->setObjectName(QStringLiteral("MistakesButton"));
    mistakesButton_->setFont(TextFont(kTextPixels));
    mistakesButton_->setCheckable(true);
    mistakesButton_->setAccessibleName(tr("Mistake record"));
    // Strong focus lets both Tab and a click give the keys to these controls.
    for (QWidget* w : std::initializer_list<QWidget*>{tier_, perBet_, mistakesButton_}) w->setFocusPolicy(Qt::StrongFocus);
    {
        QPalette boxPalette = colours;  // a light box, so the switch shows on the black window
        boxPalette.setColor(QPalette::Base, QColor(230, 230, 230));
        boxPalette.setColor(QPalette::Text, Qt::black);
        perBet_->setPalette(boxPalette);
    }
    tools->addWidget(tier_);
    tools->addWidget(perBet_);
    riskButton_ = new QPushButton(tr("Risk by bet"), this);
    riskButton_->setObjectName(QStringLiteral("RiskButton"));
    riskButton_->setFont(TextFont(kTextPixels));
    riskButton_->setCheckable(true);
    riskButton_->setFocusPolicy(Qt::StrongFocus);
    riskButton_->setAccessibleName(tr("Chance that the game ends, by bet"));
    tools->addStretch(1);
    tools->addWidget(riskButton_);
    tools->addWidget(mistakesButton_);
    layout->addLayout(tools);

    // The holds of the dealt hand, the double-up's calls, or the mistakes.
    pages_ = new QStackedWidget(this);
    pages_->addWidget(MakeHandPage(colours));
    pages_->addWidget(MakeCalls());
    pages_->addWidget(MakeMistakesPage());
    // The risk table is the fourth page. Its bet column is at least 60 pixels, or as wide as its
    // heading plus 12.
    riskTable_ = MakeTable(pages_, "RiskTable", {tr("bet"), tr("ends within 100 hands"), tr("ends before doubling")});
    riskTable_->setAccessibleName(tr("Chance that the game ends, by bet"));
    // The bet column as wide as its heading where a language's word is longer.
    riskTable_->setColumnWidth(
        0, std::max(60, QFontMetrics(riskTable_->horizontalHeader()->font()).horizontalAdvance(riskTable_->horizontalHeaderItem(0)->text()) + 12));
    riskTable_->setColumnWidth(1, 170);
    riskTable_->horizontalHeader()->setStretchLastSection(true);
    // The risk page is the table itself, with no wrapper; ShowPages compares pages by widget.
    riskPage_ = riskTable_;
    pages_->addWidget(riskPage_);
    layout->addWidget(pages_);

    MakeFooter(*layout, colours);
    compactLine_ = MakeLabel(this, "CompactLine");
    compactLine_->setWordWrap(true);
    compactLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    compactLine_->hide();
    // Index 2 puts the compact line after the title row and the current hold, ahead of the tools
    // row. It takes the stretch and stays hidden until SetCompact shows it.
    layout->insertWidget(2, compactLine_, 1);
    // SetCompact hides and shows exactly these widgets. The warning is not listed because its
    // visibility also depends on the view.
    fullOnly_ = {tier_, perBet_, riskButton_, mistakesButton_, pages_, verdict_, riskLine_, chart_, switch_};
    for (QLabel* label : session_) fullOnly_.push_back(label);

    // The detail line under the list follows the list's current row, whether the keyboard or
    // Highlight moves it.
    connect(holds_, &QTableWidget::currentCellChanged, this, [this] { ShowDetail(); });
    // A click or Enter on a row sets that hold on the table.
    const auto choose = [this](int row) {
        // A click with no view, no hand, or a row outside the holds emits nothing.
        if (!shown_ || !shown_->Hand || row < 0 || row >= static_cast<int>(shown_->Hand->Holds.size())) return;
        // Emits the mask of the hold in that row; the table takes it from there.
        HoldChosen.Emit(shown_->Hand->Holds[static_cast<std::size_t>(row)].Mask);
    };
    connect(holds_, &QTableWidget::cellClicked, this, [choose](int row, int) { choose(row); });
    connect(holds_, &QTableWidget::activated, this, [choose](const QModelIndex& index) { choose(index.row()); });
    // activated fires only on the player's choice, not on setCurrentIndex, so Draw's syncing with
    // the view sends nothing back.
    connect(tier_, &QComboBox::activated, this, [this](int index) { TierChosen.Emit(tier_->itemData(index).toInt()); });
    connect(perBet_, &QCheckBox::toggled, this, [this] { ShowAllFigures(); });
    // The risk and mistake buttons exclude each other. Checking one unchecks the other, whose own
    // handler then runs with off.
    connect(riskButton_, &QPushButton::toggled, this, [this](bool on) {
        riskShown_ = on;
        if (on && mistakesButton_->isChecked()) mistakesButton_->setChecked(false);
        if (shown_) ShowPages(*shown_);
    });
    connect(mistakesButton_, &QPushButton::toggled, this, [this](bool on) {
        mistakesShown_ = on;
        if (on && riskButton_->isChecked()) riskButton_->setChecked(false);
        // Closing the mistake record emits −1, so no mistake stays opened.
        if (!on) MistakeOpened.Emit(-1);
        if (shown_) ShowPages(*shown_);
    });
    // Enter and a click both open a mistake by its row, which is also its index in the session's
    // mistakes.
    connect(mistakes_, &QListWidget::activated, this, [this](const QModelIndex& index) { MistakeOpened.Emit(index.row()); });
    connect(mistakes_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { MistakeOpened.Emit(mistakes_->row(item)); });
    // Tab runs down the window: the size button, the tools, every list on any page, then the
    // warning switch.
    setTabOrder(sizeButton_, tier_);
    setTabOrder(tier_, perBet_);
    setTabOrder(perBet_, riskButton_);
    setTabOrder(riskButton_, mistakesButton_);
    setTabOrder(mistakesButton_, holds_);
    setTabOrder(holds_, calls_);
    setTabOrder(calls_, mistakes_);
    setTabOrder(mistakes_, mistakeHolds_);
    setTabOrder(mistakeHolds_, riskTable_);
    setTabOrder(riskTable_, switch_);

    // Escape and C close the coach wherever its keyboard is, before a list
    // takes C for a search by letter; the other keys are the lists' and the switch's.
    const auto close = [this] { hide(); };
    static constexpr const char* kClose = QT_TRANSLATE_NOOP("quintavo::CoachWindow", "closes the coach (when a click gave it the keys)");
    SetKeys({
        {Qt::Key_Escape, kClose, {}, close, Qt::NoModifier, /*repeats=*/false, /*beforeChildren=*/true},
        {Qt::Key_C, kClose, {}, close, Qt::NoModifier, /*repeats=*/false, /*beforeChildren=*/true},
    });
    // An empty view puts the waiting texts in every label and gives shown_ a first value, so later
    // draws only redraw what changed.
    Draw(CoachView{});
}

QWidget* CoachWindow::MakeHandPage(const QPalette& colours) {
    // The holds list's columns: heading and width; the last takes the rest.
    static const std::pair<const char*, int> kColumns[] = {{"#", 26},
                                                           {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "keep"), 112},
                                                           {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "points"), 48},
                                                           {QT_TRANSLATE_NOOP("quintavo::CoachWindow", "winning lines, %"), 0}};
    auto* handPage = new QWidget(pages_);
    auto* handLayout = new QVBoxLayout(handPage);
    handLayout->setContentsMargins(0, 0, 0, 0);
    handLayout->setSpacing(2);
    QStringList headings;
    for (const auto& [heading, width] : kColumns) headings << Tr(heading);
    holds_ = MakeTable(handPage, "Holds", headings);
    holds_->setAccessibleName(tr("Holds, best first"));
    // The keep and points columns as wide as their widest text: five cards of
    // ten, and five figures with two decimals.
    const QFontMetrics metrics(holds_->font());
    // The focus frame's margin on both sides, plus 10 pixels of room.
    const int pad = 2 * holds_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, holds_) + 10;
    QString widestHold;
    // Builds "10♦" five times, separated by spaces: the widest five-card text the keep column must
    // hold.
    for (int i = 0; i < kSlots; ++i) widestHold += (i ? QStringLiteral(" ") : QString()) + QStringLiteral("10\u2666");
    const int widths[] = {kColumns[0].second, std::max(kColumns[1].second, metrics.horizontalAdvance(widestHold) + pad),
                          std::max(kColumns[2].second, metrics.horizontalAdvance(Points2(888888.88)) + pad)};
    for (int column = 0; column < 3; ++column) holds_->setColumnWidth(column, widths[column]);
    holds_->horizontalHeader()->setStretchLastSection(true);
    // Fixed at kVisibleHolds rows plus the header, and 6 pixels for the frame. Highlight relies on
    // that count for its scrolling.
    holds_->setFixedHeight(kRowHeight * (kVisibleHolds + 1) + 6);
    handLayout->addWidget(holds_);
    chartLine_ = MakeLabel(handPage, "ChartLine");
    chartLine_->setWordWrap(true);
    chartLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chartLine_->setFixedHeight(kChartLineRows * kRowHeight);  // the same place with a line or without
    handLayout->addWidget(chartLine_);
    detail_ = MakeLabel(handPage, "Detail");
    detail_->setWordWrap(true);
    detail_->setPalette(colours);
    // Two rows for the detail of the list's current hold: its cards and its lines.
    detail_->setFixedHeight(2 * kRowHeight);
    handLayout->addWidget(detail_);
    handLayout->addStretch(1);
    return handPage;
}

QWidget* CoachWindow::MakeCalls() {
    auto* page = new QWidget(pages_);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // Column 0 holds the row labels. The Low and High columns share the rest, since one stretches
    // and the last section stretches too.
    calls_ = MakeTable(page, "Calls", {QString(), tr("Low"), tr("High")});
    calls_->setAccessibleName(tr("Double-up calls"));
    calls_->setColumnWidth(0, 180);
    calls_->horizontalHeader()->setStretchLastSection(true);
    calls_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The rows are made once here; each double-up draw replaces their items.
    calls_->setRowCount(static_cast<int>(kCallRows.size()));
    // Tall enough for every call row and the header, with no scrolling.
    calls_->setFixedHeight(kRowHeight * (static_cast<int>(kCallRows.size()) + 1) + 6);
    layout->addWidget(calls_);
    advice_ = MakeLabel(page, "Advice", kTextPixels, true);
    advice_->setWordWrap(true);
    layout->addWidget(advice_);
    layout->addStretch(1);
    return page;
}

// The session's grade, its mistakes, and the one opened with its 32 holds.
QWidget* CoachWindow::MakeMistakesPage() {
    mistakesPage_ = new QWidget(pages_);
    auto* layout = new QVBoxLayout(mistakesPage_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The grade line above the list is rewritten by ShowMistakes on every change of the session's
    // mistakes or hands.
    grade_ = MakeLabel(mistakesPage_, "Grade");
    grade_->setWordWrap(true);
    layout->addWidget(grade_);
    mistakes_ = new QListWidget(mistakesPage_);
    mistakes_->setObjectName(QStringLiteral("Mistakes"));
    mistakes_->setFont(TextFont(kTextPixels));
    mistakes_->setAccessibleName(tr("Mistakes of the session, oldest first"));
    // Five rows show at once; a longer record scrolls.
    mistakes_->setFixedHeight(kRowHeight * 5 + 6);
    mistakes_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(mistakes_);
    mistakeHolds_ = MakeTable(mistakesPage_, "MistakeHolds", {QStringLiteral("#"), tr("keep"), tr("points"), tr("winning lines, %")});
    mistakeHolds_->setAccessibleName(tr("Holds of the mistake opened, best first"));
    // Copies the holds list's widths. The hand page must therefore be made before this page, as
    // Build does.
    for (int column = 0; column < 3; ++column) mistakeHolds_->setColumnWidth(column, holds_->columnWidth(column));
    mistakeHolds_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(mistakeHolds_, 1);
    return mistakesPage_;
}

void CoachWindow::MakeFooter(QVBoxLayout& layout, const QPalette& colours) {
    verdict_ = MakeLabel(this, "Verdict");
    verdict_->setWordWrap(true);
    layout.addWidget(verdict_);
    warning_ = MakeLabel(this, "Warning", kTextPixels, true);
    warning_->setWordWrap(true);
    QPalette warningPalette = colours;
    warningPalette.setColor(QPalette::WindowText, kWarning);
    warning_->setPalette(warningPalette);
    // Stays hidden until ShowVerdict has a warning to show, and is never shown in compact mode.
    warning_->hide();
    layout.addWidget(warning_);
    layout.addStretch(1);

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(12);
    figures->setVerticalSpacing(0);
    // One object name per session figure. The index here is the index ShowSession writes each
    // figure to.
    static constexpr std::array<const char*, kSessionFigures> kFigureNames{
        "HandsPlayed", "BestHolds", "TotalCost", "PointsWon", "JackpotsPaid", "BiggestWin"};
    for (int i = 0; i < kSessionFigures; ++i) {
        session_[i] = MakeLabel(this, kFigureNames[i]);
        // Two figures to a row: figure i goes to row i/2, column i%2, so six figures fill three
        // rows.
        figures->addWidget(session_[i], i / 2, i % 2);
    }
    layout.addLayout(figures);

    riskLine_ = MakeLabel(this, "RiskLine");
    layout.addWidget(riskLine_);

    chart_ = new CreditChart(this);
    // A fixed height leaves the footer the same size, with or without credit history.
    chart_->setFixedHeight(32);
    layout.addWidget(chart_);

    switch_ = new QCheckBox(tr("Warn me before drawing to a hold that is not the best"), this);
    switch_->setObjectName(QStringLiteral("WarningSwitch"));
    switch_->setFont(TextFont(kTextPixels));
    switch_->setFocusPolicy(Qt::StrongFocus);
    QPalette switchPalette = colours;  // a light box, so the switch shows on the black window
    switchPalette.setColor(QPalette::Base, QColor(230, 230, 230));
    switchPalette.setColor(QPalette::Text, Qt::black);
    switch_->setPalette(switchPalette);
    layout.addWidget(switch_);
    // Only a flip by the player reaches the signal, since Draw blocks it while it syncs the box
    // with the view.
    connect(switch_, &QCheckBox::toggled, this, [this](bool on) { WarningSwitched.Emit(on); });
}

QPoint CoachWindow::Place(QRect table, QSize coach, QRect available) {
    // The coach's top follows the table's, clamped so its bottom stays on the screen. The max
    // keeps the top on the screen when the coach is taller than the room.
    const int top = std::clamp(table.top(), available.top(), std::max(available.top(), available.bottom() + 1 - coach.height()));
    // QRect's right() is one pixel inside the edge, hence the +1. With the table's right() at
    // 1199, the coach would start at 1200 plus kGap.
    const int right = table.right() + 1 + kGap;
    // First choice: right of the table, if the whole coach fits before the available area ends.
    if (right + coach.width() <= available.right() + 1) return {right, top};
    const int left = table.left() - kGap - coach.width();
    // Second choice: left of the table, if it fits there.
    if (left >= available.left()) return {left, top};
    // Neither side fits: the coach's bottom-right corner meets the table's, over the table.
    return {table.right() + 1 - coach.width(), table.bottom() + 1 - coach.height()};
}

bool CoachWindow::NeedsCompact(QRect table, QSize coach, QRect available) {
    // True only when both of Place's side tests fail, which is exactly the case where Place lays
    // the coach over the table.
    return table.right() + 1 + kGap + coach.width() > available.right() + 1 &&
           table.left() - kGap - coach.width() < available.left();
}

// Compact: the status, the player's hold and one line of figures (the chart's
// line, the verdict or the double-up's advice); the rest waits for room.
void CoachWindow::SetCompact(bool compact) {
    // The widgets must exist before their visibility and texts are touched.
    EnsureBuilt();
    if (compact == compact_) return;
    compact_ = compact;
    for (QWidget* w : fullOnly_) w->setVisible(!compact);
    // The warning comes back only when leaving compact with a warning in the shown view.
    warning_->setVisible(!compact && shown_ && shown_->WarningShown);
    compactLine_->setVisible(compact);
    // Compact takes the size of kCompactOnTable, the rectangle on the table it sits in.
    setFixedSize(compact ? kCompactOnTable.size() : QSize(kWidth, kHeight));
    sizeButton_->setText(compact ? tr("Full") : tr("Compact"));
    // Dropping shown_ makes Draw treat every part as new. It rewrites them all, including the
    // compact line's text, which only compact draws keep.
    if (shown_) {
        const CoachView view = *shown_;
        shown_.reset();
        Draw(view);
    }
}

void CoachWindow::ChooseCompact(bool compact) {
    // Once set, the player's choice wins over NeedsCompact at every later show.
    compactChosen_ = compact;
    SetCompact(compact);
    // A hidden coach only changes size; showEvent places it when it next appears.
    if (!isVisible()) return;
    // A table not yet on a screen falls back to the primary screen. With no screen at all, the
    // coach is not moved.
    QScreen* screen = table_.screen() ? table_.screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(compact_ ? table_.geometry().topLeft() + kCompactOnTable.topLeft()
                      : Place(table_.geometry(), size(), screen->availableGeometry()));
}

void CoachWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shows from the window system, such as a restore, keep the place the coach had. Only the
    // program's own shows place it again.
    if (event->spontaneous()) return;
    QScreen* screen = table_.screen() ? table_.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        // Without a choice from the player, the coach goes compact only when no side of the table
        // has room at full size.
        SetCompact(compactChosen_.value_or(NeedsCompact(table_.geometry(), QSize(kWidth, kHeight), available)));
        move(compact_ ? table_.geometry().topLeft() + kCompactOnTable.topLeft()
                      : Place(table_.geometry(), size(), available));
    }
    raise();
    QWindow* focus = QGuiApplication::focusWindow();
    // Remembers the window that had the keys, so event() can give them back. If the coach itself
    // had them, there is nothing to give back.
    keysBack_ = focus != windowHandle() ? focus : nullptr;
    ShownChanged.Emit(true);
}

bool CoachWindow::event(QEvent* event) {
    // Some window systems activate a new window whatever it asks: unless the
    // player is clicking in the coach, the keyboard goes back to the game.
    if (event->type() == QEvent::WindowActivate && keysBack_) {
        // Exchanging takes the window only once per show, so later activations, such as a real
        // click, keep the keys in the coach.
        const QPointer<QWindow> back = std::exchange(keysBack_, nullptr);
        // A pressed button, or the cursor inside the coach's frame, counts as a click in the
        // coach.
        const bool clicked = QGuiApplication::mouseButtons() != Qt::NoButton || frameGeometry().contains(QCursor::pos());
        // The pointer is empty if that window was destroyed; a hidden window is not activated.
        if (!clicked && back && back->isVisible()) back->requestActivate();
    }
    return QWidget::event(event);
}

void CoachWindow::hideEvent(QHideEvent* event) {
    // No keys are handed back once the coach is hidden.
    keysBack_ = nullptr;
    QWidget::hideEvent(event);
    // As with showing, only the program's own hides are reported.
    if (!event->spontaneous()) ShownChanged.Emit(false);
}

// ---- the view

void CoachWindow::Show(const CoachView& view) {
    // Before the widgets exist, only the latest view is kept: a later Show replaces one still
    // waiting.
    if (ElementsReady()) {
        Draw(view);
    } else {
        waiting_ = view;
    }
}

void CoachWindow::Refresh() {
    // Draws the waiting view once, then drops it. With none waiting, this does nothing.
    if (!waiting_) return;
    const CoachView view = std::move(*waiting_);
    waiting_.reset();
    Draw(view);
}

void CoachWindow::Draw(const CoachView& view) {
    // Points into shown_ until shown_ takes the new view further down; it is not used after that.
    const CoachView* old = shown_ ? &*shown_ : nullptr;

    QString status;
    // The first matching state wins. A view with both a double-up and a hand, for example, reads
    // "Double-up".
    if (view.GameOver) status = tr("Game over");
    else if (view.DoubleUp) status = tr("Double-up");
    else if (view.Dealing) status = tr("Dealing\u2026");
    else if (view.Drawing) status = tr("Drawing\u2026");
    else if (view.Preparing) status = tr("Preparing the odds\u2026");
    else if (view.Verdict) status = tr("After the draw");
    else if (view.Hand) status = tr("Choose your holds");
    else status = tr("Waiting for a deal");
    // The label and its spoken name are rewritten only when the status changes.
    if (status_->text() != status) {
        status_->setText(status);
        SetSpokenName(status_, tr("Coach: %1").arg(status));
    }

    // Back from the double-up, the line above the list is the table's again.
    const bool doubleUpClosed = old && old->DoubleUp && !view.DoubleUp;
    // The hand's part is redrawn for a new hand, for a double-up that has just closed, or for a
    // change in dealing.
    if (!old || old->Hand != view.Hand || doubleUpClosed || old->Dealing != view.Dealing) {
        // Equal cards and holds mean only the player's hold changed: the list is not rebuilt, so
        // its scroll and current row stay.
        const bool sameHolds = old && old->Hand && view.Hand && old->Hand->Cards == view.Hand->Cards &&
                               old->Hand->Holds == view.Hand->Holds;
        if (!sameHolds) ShowHand(view.Hand);
        // The chart line is redrawn only when a hand appears or goes, or when its chart line
        // differs.
        if (!old || !old->Hand || !view.Hand || old->Hand->Chart != view.Hand->Chart) ShowChartLine(view.Hand);
        ShowCurrent(view.Hand);
        // A deal in progress with no hand yet overrides the text ShowCurrent just wrote.
        if (!view.Hand && view.Dealing) {
            current_->setText(tr("The cards are being dealt: the holds are ranked once all five are shown."));
            SetSpokenName(current_, current_->text());
        }
    }
    // The flag lasts from the double-up's close until the next deal or double-up. Meanwhile the
    // current line shows the last credit of the session's series.
    if (doubleUpClosed) backAtTable_ = true;
    if (view.Dealing || view.DoubleUp) backAtTable_ = false;
    // The table's credit once the double-up has written it back, until the next deal.
    if (backAtTable_ && !view.DoubleUp) {
        const QString back = tr("Back at the table: credit %1.").arg(Numbers().toString(view.Session.Credit.Last()));
        if (current_->text() != back) {
            current_->setText(back);
            SetSpokenName(current_, back);
        }
    }
    // The verdict and the warning are redrawn for a new verdict, a change in the warning, or a new
    // hand.
    if (!old || old->Verdict != view.Verdict || old->WarningShown != view.WarningShown || old->Hand != view.Hand)
        ShowVerdict(view);
    // The warning before the draw and the verdict after it name the best
    // hold themselves; they take the chart line's room.
    chartLine_->setVisible(!view.Verdict && !view.WarningShown);
    // The calls are refilled only when a double-up opens or its figures change.
    if (view.DoubleUp && (!old || old->DoubleUp != view.DoubleUp)) ShowDoubleUp(*view.DoubleUp);
    if (!old || old->Session != view.Session) ShowSession(view.Session);
    // The hands played are part of the condition because the grade text counts them.
    if (!old || old->Session.Mistakes != view.Session.Mistakes || old->Opened != view.Opened ||
        old->Session.HandsPlayed != view.Session.HandsPlayed)
        ShowMistakes(view);
    if (!old || old->Risk != view.Risk) ShowRisk(view);
    // A line count not among the offered tiers gives −1 and leaves the box as it is.
    if (const int index = tier_->findData(view.ChartLines); index >= 0 && index != tier_->currentIndex()) {
        const QSignalBlocker fromTheView(tier_);
        tier_->setCurrentIndex(index);
    }
    if (switch_->isChecked() != view.WarningOn) {
        const QSignalBlocker fromTheView(switch_);  // not the player's flip
        switch_->setChecked(view.WarningOn);
    }
    // Stored before the pages are chosen and the compact line is built, so later redraws compare
    // against this view.
    shown_ = view;
    ShowPages(view);
    if (compact_) {
        // One line of text: the double-up's advice first, then the warning, then the verdict, else
        // the chart line. The hidden labels still hold their texts, since the Show steps write
        // them whatever is visible.
        QString line = view.DoubleUp ? advice_->text()
                       : view.WarningShown ? warning_->text()
                       : view.Verdict     ? verdict_->text()
                                          : chartLine_->text();
        // Newlines such as the verdict's become spaces, so the compact line wraps as one text.
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (compactLine_->text() != line) {
            compactLine_->setText(line);
            SetSpokenName(compactLine_, line);
        }
    }
}

// The double-up's calls while it is open; else the mistakes when asked; else the holds.
void CoachWindow::ShowPages(const CoachView& view) {
    // The calls page is the calls table's parent. The risk page comes before the mistakes; the two
    // buttons uncheck each other, so at most one is on.
    QWidget* page = view.DoubleUp     ? calls_->parentWidget()
                    : riskShown_      ? riskPage_
                    : mistakesShown_  ? mistakesPage_
                                      : pages_->widget(0);
    if (pages_->currentWidget() != page) pages_->setCurrentWidget(page);
}

void CoachWindow::ShowHand(const std::optional<CoachHand>& hand) {
    // The rows are rebuilt, so no row is red any more. ShowCurrent, called after this in Draw,
    // marks the player's hold again.
    highlighted_ = -1;
    holds_->clearContents();
    if (!hand) {
        holds_->setRowCount(0);
        return;
    }
    FillHolds(*holds_, *hand);
    // A new hand opens on its best holds.
    holds_->scrollToTop();  // a new hand opens on its best holds
}

// The 32 holds ranked: rank, cards kept, points (for the bet, or per point
// bet with the switch), the lines each may end on.
void CoachWindow::FillHolds(QTableWidget& table, const CoachHand& hand) const {
    table.setRowCount(static_cast<int>(hand.Holds.size()));
    // perBet_ is checked for null, so the table can be filled before the check box exists.
    const bool perBet = perBet_ && perBet_->isChecked();
    // Per point bet divides every figure by the bet. At bet 5, for example, 8.77 expected shows as
    // 1.75. A bet of 0 keeps the figures as they are.
    const double scale = perBet && hand.Bet > 0 ? 1.0 / static_cast<double>(hand.Bet) : 1.0;
    const double best = hand.Holds.empty() ? 0 : hand.Best().Expected;
    for (int row = 0; row < static_cast<int>(hand.Holds.size()); ++row) {
        const CoachHold& hold = hand.Holds[row];
        const QString kept = CoachHoldText(hand.Cards, hold.Mask);
        const QString words = CoachHoldWords(hand.Cards, hold.Mask);
        // The top-ranked hold, or any hold with no cost, is called the best in its spoken text.
        const QString cost = hold.Rank == 1 || hold.Cost <= 0
                                 ? tr("the best")
                                 : tr("%1 points less than the best").arg(CostText(hold.Cost * scale));
        const QString figure = Points2(hold.Expected * scale);
        const QString spokenFigure = perBet ? tr("%1 points per point bet expected, %2").arg(figure, cost)
                                            : tr("%1 points expected, %2").arg(figure, cost);
        table.setItem(row, 0, Cell(Numbers().toString(hold.Rank), tr("Rank %1 of %2").arg(Numbers().toString(hold.Rank), Numbers().toString(static_cast<int>(hand.Holds.size())))));
        table.setItem(row, 1, Cell(kept, words));
        table.setItem(row, 2, Cell(figure, spokenFigure));
        table.setItem(row, 3, Cell(LinesShort(hold), LinesInWords(hold)));
        table.item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Ties count as best too, so every hold worth as much as the best is green. The flag stays
        // in column 0 so Highlight can restore the colour.
        const bool isBest = hold.Expected >= best;
        table.item(row, 0)->setData(Qt::UserRole, isBest);
        for (int column = 0; column < table.columnCount(); ++column)
            table.item(row, column)->setForeground(isBest ? kBest : kText);
    }
}

// The points switch flipped: every figure again in the unit chosen.
void CoachWindow::ShowAllFigures() {
    if (!shown_) return;
    // Works on a copy, since ShowHand and the rest read the view while redrawing.
    const CoachView view = *shown_;
    const int row = highlighted_;
    ShowHand(view.Hand);
    highlighted_ = -1;
    // With a hand, ShowCurrent finds and marks the player's hold in the rebuilt rows again.
    if (view.Hand) ShowCurrent(view.Hand);
    else Highlight(row < 0 ? -1 : row);
    // The opened mistake's holds are refilled in the new unit too.
    ShowMistakes(view);
}

void CoachWindow::Highlight(int row) {
    // Marking the row that is already marked does nothing.
    if (row == highlighted_) return;
    const auto paint = [this](int r, bool on) {
        if (r < 0 || r >= holds_->rowCount()) return;
        for (int column = 0; column < holds_->columnCount(); ++column) {
            QTableWidgetItem* item = holds_->item(r, column);
            if (!item) continue;
            item->setBackground(on ? QBrush(kCurrentBack) : QBrush());
            QString spoken = item->data(Qt::AccessibleTextRole).toString();
            // The mark is removed before it can be added, so column 0's spoken text never carries
            // it twice.
            const QString mark = tr(", your hold");
            if (column == 0) {
                spoken.remove(mark);
                if (on) spoken += mark;
                item->setData(Qt::AccessibleTextRole, spoken);
            }
            const bool best = holds_->item(r, 0)->data(Qt::UserRole).toBool();
            // Off again, a row takes back green or the plain colour from the best flag FillHolds
            // stored.
            item->setForeground(on ? kCurrentText : best ? kBest : kText);
        }
    };
    // The previous row is cleared before the new one is painted. Rows outside the table, −1
    // included, are passed over.
    paint(highlighted_, false);
    paint(row, true);
    highlighted_ = row;
    // The line under the list follows the player's hold unless the player is
    // looking through the list; the red row marks the hold, not a selection.
    // The best holds stay in view: the line above the list names the hold.
    if (row >= 0 && !holds_->hasFocus()) {
        QScrollBar* bar = holds_->verticalScrollBar();
        const int top = bar->value();
        holds_->clearSelection();
        holds_->selectionModel()->setCurrentIndex(holds_->model()->index(row, 0), QItemSelectionModel::NoUpdate);
        // A hold among the best rows (the hint's, say) brings them back into
        // view, red row and all; a lower one leaves the list where it was.
        bar->setValue(row < kVisibleHolds ? 0 : top);
    }
}

void CoachWindow::ShowCurrent(const std::optional<CoachHand>& hand) {
    // No hand, or no holds to rank: nothing is red, and the detail is cleared as well.
    if (!hand || hand->Holds.empty()) {
        Highlight(-1);
        current_->setText(tr("The holds are ranked once a deal's five cards are shown."));
        SetSpokenName(current_, current_->text());
        ShowDetail();
        return;
    }
    int row = -1;
    for (int r = 0; r < static_cast<int>(hand->Holds.size()); ++r)
        if (hand->Holds[r].Mask == hand->CurrentMask) row = r;
    Highlight(row);
    const int count = static_cast<int>(hand->Holds.size());
    const QString kept = CoachHoldText(hand->Cards, hand->CurrentMask);
    const QString rank = Numbers().toString(hand->CurrentRank), of = Numbers().toString(count);
    QString text = tr("Your hold: %1 \u2014 rank %2 of %3, ").arg(kept, rank, of);
    QString spoken = tr("Your hold: %1, rank %2 of %3, ").arg(CoachHoldWords(hand->Cards, hand->CurrentMask), rank, of);
    // Three cases. A cost of 0.42 shows "−0.42 points". A cost above 0 but under 0.005 shows
    // "under 0.01". Zero or less shows "the best".
    if (hand->CurrentCost >= 0.005) {
        text += tr("%1 points").arg(Signed2(-hand->CurrentCost));
        spoken += tr("costs %1 points against the best").arg(Points2(hand->CurrentCost));
    } else if (hand->CurrentCost > 0) {
        text += tr("under %1 points less than the best").arg(Points2(0.01));
        spoken += tr("under %1 points less than the best").arg(Points2(0.01));
    } else {
        text += tr("the best");
        spoken += tr("the best");
    }
    current_->setText(text);
    SetSpokenName(current_, spoken);
    ShowDetail();
}

void CoachWindow::ShowDetail() {
    const int row = holds_->currentRow();
    QString text, spoken;
    // The texts come from the list's current row, columns 1 and 3. Without a current row, the
    // detail is empty.
    if (shown_ || row >= 0) {
        QTableWidgetItem* lines = row >= 0 ? holds_->item(row, 3) : nullptr;
        QTableWidgetItem* kept = row >= 0 ? holds_->item(row, 1) : nullptr;
        if (lines && kept) {
            text = tr("%1: %2 (%)").arg(kept->text(), lines->text());
            spoken = tr("%1: %2").arg(kept->data(Qt::AccessibleTextRole).toString(), lines->data(Qt::AccessibleTextRole).toString());
        }
    }
    detail_->setText(text);
    SetSpokenName(detail_, spoken);
}

void CoachWindow::ShowChartLine(const std::optional<CoachHand>& hand) {
    QString text, spoken, whole;
    if (hand && hand->Chart) {
        const CoachChartLine& line = *hand->Chart;
        const QString name = ChartName(line.Name, line.Words);
        const QString kept = CoachHoldText(hand->Cards, line.Mask);
        // The chart's own verdict, overridden where its cause is known: the jackpot at the draw,
        // or a deal the chart does not fit.
        QString verdict = line.Agrees ? tr("agrees with the best hold")
                                      : tr("the best hold is worth %1 points more").arg(CostText(line.Cost));
        // Why, where the figures show it: the same deal with an empty pool.
        if (line.Cause == ChartCause::Jackpot)
            verdict = tr("%1 points below the best hold for the jackpot of %2 at bet %3 (with none, it is the best)")
                          .arg(CostText(line.Cost), Numbers().toString(hand->JackpotAtDraw), Numbers().toString(hand->Bet));
        else if (line.Cause == ChartCause::Chart)
            verdict = tr("%1 points below the best hold: a deal the chart does not fit").arg(CostText(line.Cost));
        const auto compose = [&](const QString& shown) {
            // The line's text, with the chart's name as given. An agreeing line puts its verdict
            // in brackets; one that disagrees puts it after a semicolon.
            const QString number = Numbers().toString(line.Number);
            return line.Agrees ? tr("Chart line %1: %2, %3 (%4)").arg(number, shown, kept, verdict)
                               : tr("Chart line %1: %2, %3; %4").arg(number, shown, kept, verdict);
        };
        text = whole = compose(name);
        // The longest names of the long charts would need a third row: the
        // name gives way word by word, so the cards and the verdict still
        // show; the tooltip and the spoken name have it whole.
        QStringList words = name.split(QLatin1Char(' '));
        const int width = kWidth - 2 * kSideMargin;
        // The full text is measured first; trimming starts only if it is taller than the label's
        // fixed rows.
        chartLine_->setText(text);
        // Drops the last word and adds an ellipsis each time, but always keeps one word. A
        // six-word name that is too tall tries five words and "…", then four, and so on.
        while (words.size() > 1 && chartLine_->heightForWidth(width) > kChartLineRows * kRowHeight) {
            words.removeLast();
            text = compose(words.join(QLatin1Char(' ')) + QStringLiteral("\u2026"));
            chartLine_->setText(text);
        }
        // The spoken form keeps the name whole and names the chart's size in lines.
        spoken = tr("Strategy chart of %1 lines, line %2: %3, %4; %5")
                     .arg(Numbers().toString(line.Lines), Numbers().toString(line.Number), name,
                          CoachHoldWords(hand->Cards, line.Mask), verdict);
    }
    // Without a chart line, the text is empty, and so the label is cleared.
    chartLine_->setText(text);
    // The tooltip shows only when the name was shortened. With no chart line, text and whole are
    // both empty, so there is none.
    chartLine_->setToolTip(text == whole ? QString() : whole);
    SetSpokenName(chartLine_, spoken);
}

void CoachWindow::ShowVerdict(const CoachView& view) {
    // A warning needs a hand with ranked holds, since it names the best one.
    const bool warn = view.WarningShown && view.Hand && !view.Hand->Holds.empty();
    if (warn) {
        const CoachHand& hand = *view.Hand;
        // Shows the cost of the player's hold and the cards of the best, and asks for a second
        // press of Change to draw.
        const QString text = tr("Not the best hold: it costs %1 points (best: %2). Press Change again to draw anyway.")
                                 .arg(CostText(hand.CurrentCost), CoachHoldText(hand.Cards, hand.Best().Mask));
        warning_->setText(text);
        SetSpokenName(warning_, tr("Warning: %1").arg(text));
    }
    // When there is no warning, the old text is left, but the label is hidden.
    warning_->setVisible(warn && !compact_);

    QString text;
    if (view.Verdict) {
        const CoachVerdict& v = *view.Verdict;
        // The verdict's first line gives the cost, or says the hold was best. The second gives the
        // line paid, or no win, against the expected points, with the luck figure signed.
        text = v.Best ? tr("Best hold.")
                      : tr("Your hold cost %1 points; best was %2.")
                            .arg(CostText(v.Cost), CoachHoldText(v.BestCards, v.BestMask));
        const QString outcome = v.Outcome ? tr("%1, paid %2").arg(LineCaption(*v.Outcome), WholePoints(v.Payout))
                                          : tr("No win");
        text += QLatin1Char('\n') + tr("%1 against %2 expected: luck %3 points.")
                    .arg(outcome, Points2(v.Expected), Signed2(v.Luck));
    }
    verdict_->setText(text);
    // Spoken as one sentence run, without the line break.
    SetSpokenName(verdict_, QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // An empty verdict hides the label, so it takes no room in the footer.
    verdict_->setVisible(!text.isEmpty() && !compact_);
}

void CoachWindow::ShowDoubleUp(const CoachDoubleUp& d) {
    QStringList turned;
    // The cards turned so far in the double-up, in card signs, added to the stake line when there
    // are any.
    for (int card : d.Turned) turned << QString::fromStdString(CardInSigns(card));
    QString where = tr("Stake %1, credit %2, jackpot %3")
                        .arg(Numbers().toString(d.Stake), Numbers().toString(d.Credit), Numbers().toString(d.Jackpot));
    if (!turned.isEmpty()) where += tr("; turned %1").arg(turned.join(QLatin1Char(' ')));
    current_->setText(where);
    SetSpokenName(current_, where);
    // Column 0 holds each row's label; columns 1 and 2 hold the Low and the High call. Each figure
    // is read through the row's member pointer.
    for (int r = 0; r < static_cast<int>(kCallRows.size()); ++r) {
        const QString label = Tr(kCallRows[r].label);
        calls_->setItem(r, 0, Cell(label, label));
        for (int c = 0; c < 2; ++c) {
            const CoachCall& call = c == 0 ? d.Low : d.High;
            const QString side = c == 0 ? tr("Low") : tr("High");
            const double value = call.*(kCallRows[r].figure);
            QString text, spoken;
            // With no call possible, every figure shows a dash and the spoken text says so.
            if (!d.CanCall) {
                text = QStringLiteral("\u2014");
                spoken = tr("%1, %2: no call now").arg(side, label);
            } else if (kCallRows[r].chance) {
                text = tr("%1 %").arg(Percent(value));
                spoken = tr("%1, %2: %3 %").arg(side, label, Percent(value));
            } else {
                text = Points2(value);
                spoken = tr("%1, %2: %3 points").arg(side, label, Points2(value));
            }
            calls_->setItem(r, c + 1, Cell(text, spoken));
            calls_->item(r, c + 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // The advice: the move that leaves the most expected, with what each call gains.
    QString advice;
    // Advice only while a call is possible. Otherwise it is empty, which clears the old advice.
    if (d.CanCall) {
        const auto gain = [](double points) { return Signed2(points); };
        const QString gains = tr("Low %1, High %2 points on average against taking the stake now")
                                  .arg(gain(d.LowGain), gain(d.HighGain));
        switch (d.Advice) {
            case CoachDoubleUp::Move::Take: advice = tr("Best: Take. %1.").arg(gains); break;
            case CoachDoubleUp::Move::Low: advice = tr("Best: Low. %1.").arg(gains); break;
            case CoachDoubleUp::Move::High: advice = tr("Best: High. %1.").arg(gains); break;
        }
        // Adds a note on taking half of an odd stake, when the double-up reports that it loses a
        // point.
        if (d.HalfLosesAPoint)
            advice += QLatin1Char(' ') + tr("\u00bd on the odd stake of %1 loses its odd point.").arg(Numbers().toString(d.Stake));
    }
    advice_->setText(advice);
    SetSpokenName(advice_, advice);
}

namespace {

// A chance of the game ending, in percent as the locale writes it.
QString RiskPercent(double chance) {
    const double percent = chance * 100;
    // A chance of zero or less gives "0 %". Anything under 0.01 % gives "< 0.01 %". Otherwise two
    // decimals: 0.0345 gives "3.45 %".
    if (percent <= 0) return CoachWindow::tr("%1 %").arg(Numbers().toString(0));
    if (percent < 0.01) return CoachWindow::tr("< %1 %").arg(Numbers().toString(0.01, 'f', 2));
    return CoachWindow::tr("%1 %").arg(Numbers().toString(percent, 'f', 2));
}

}  // namespace

// The current bet's chances in one line; the table of bets on its page.
void CoachWindow::ShowRisk(const CoachView& view) {
    // With no answer, or an answer with no bets, the line shows the placeholder and the table is
    // emptied.
    if (!view.Risk || view.Risk->bets.empty()) {
        riskLine_->setText(tr("The chance that the game ends: between hands"));
        SetSpokenName(riskLine_, riskLine_->text());
        riskTable_->setRowCount(0);
        return;
    }
    const RiskAnswer& r = *view.Risk;
    // The current bet's row, as the answer reports it, gives the one line under the figures.
    const RiskOfBet& now = r.Current();
    // One row: the table of bets, a click away, marks the bet that ends the game least often.
    const QString line = tr("Bet %1: game over within %2 hands %3, before %4 %5")
                             .arg(Numbers().toString(now.bet), Numbers().toString(r.hands), RiskPercent(now.endWithin),
                                  Numbers().toString(2 * r.ask.credit), RiskPercent(now.endBeforeDouble));
    const QString spoken = tr("At bet %1 the game ends within %2 hands with a chance of %3, and before the credit "
                              "reaches %4 with a chance of %5; bet %6 ends it least often for the same growth")
                               .arg(Numbers().toString(now.bet), Numbers().toString(r.hands), RiskPercent(now.endWithin),
                                    Numbers().toString(2 * r.ask.credit), RiskPercent(now.endBeforeDouble),
                                    Numbers().toString(r.safest));
    riskLine_->setText(line);
    riskLine_->setToolTip(spoken);
    SetSpokenName(riskLine_, spoken);
    riskTable_->setRowCount(static_cast<int>(r.bets.size()));
    for (int row = 0; row < static_cast<int>(r.bets.size()); ++row) {
        const RiskOfBet& b = r.bets[static_cast<std::size_t>(row)];
        // The safest bet gets a star and green text. The current bet gets the red background; its
        // text is yellow unless it is also the safest, where green wins.
        const bool safest = b.bet == r.safest;
        const QString bet = Numbers().toString(b.bet) + (safest ? QStringLiteral(" *") : QString());
        const QString spokenBet = safest ? tr("bet %1, ends the game least often for the same growth").arg(Numbers().toString(b.bet))
                                         : tr("bet %1").arg(Numbers().toString(b.bet));
        riskTable_->setItem(row, 0, Cell(bet, spokenBet));
        riskTable_->setItem(row, 1, Cell(RiskPercent(b.endWithin), tr("ends within %1 hands: %2").arg(Numbers().toString(r.hands), RiskPercent(b.endWithin))));
        riskTable_->setItem(row, 2, Cell(RiskPercent(b.endBeforeDouble),
                                         tr("ends before the credit reaches %1: %2").arg(Numbers().toString(2 * r.ask.credit), RiskPercent(b.endBeforeDouble))));
        for (int column = 0; column < 3; ++column) {
            riskTable_->item(row, column)->setForeground(safest ? kBest : b.bet == now.bet ? kCurrentText : kText);
            if (b.bet == now.bet) riskTable_->item(row, column)->setBackground(kCurrentBack);
        }
        riskTable_->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        riskTable_->item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

void CoachWindow::ShowMistakes(const CoachView& view) {
    const CoachSession& s = view.Session;
    // Before the first hand there is no grade to give. After it, the grade is a percentage with
    // two decimals, with the lost and expected points and the mistake counts.
    const QString grade =
        s.HandsPlayed == 0
            ? tr("No hand drawn yet.")
            : tr("%1 % of perfect play: the holds gave up %2 of %3 points expected. Mistakes: %4, major: %5 "
                 "(costing %6 or more per point bet).")
                  .arg(Numbers().toString(100 * s.Grade(), 'f', 2), Points2(s.TotalCost), Points2(s.PerfectExpected),
                       Numbers().toString(static_cast<qlonglong>(s.Mistakes.size())), Numbers().toString(s.MajorMistakes),
                       Points2(kMajorMistake));
    grade_->setText(grade);
    SetSpokenName(grade_, grade);
    // Only what is new goes into the list: a long session adds one row per mistake.
    const int count = static_cast<int>(s.Mistakes.size());
    while (mistakes_->count() > count) delete mistakes_->takeItem(mistakes_->count() - 1);
    // Entries never change once made: only the new ones are written.
    for (int i = mistakes_->count(); i < count; ++i) {
        const CoachMistake& m = s.Mistakes[static_cast<std::size_t>(i)];
        const QString chart = m.ChartNumber > 0 ? tr("chart line %1").arg(m.ChartNumber) : tr("no chart line");
        const QString text = tr("Hand %1 (bet %2): %3 | kept %4 = %5, best %6 = %7, cost %8 (%9 per point bet), %10, %11")
                                 .arg(Numbers().toString(m.HandNumber), Numbers().toString(m.Bet),
                                      CoachHoldText(m.Cards, 0b11111), CoachHoldText(m.Cards, m.HeldMask),
                                      Points2(m.HeldExpected), CoachHoldText(m.Cards, m.BestMask), Points2(m.BestExpected),
                                      Points2(m.Cost), Points2(m.CostPerBet()))
                                 .arg(m.Major ? tr("major") : tr("minor"), chart);
        auto* item = new QListWidgetItem(text, mistakes_);
        item->setData(Qt::AccessibleTextRole, text);
        // Where the mistake has a chart line name, the tooltip adds it, in the game's language
        // when phrases were given.
        item->setToolTip(m.ChartName.empty() ? text : tr("%1: %2").arg(text, ChartName(m.ChartName, m.ChartWords)));
        item->setForeground(m.Major ? kWarning : kText);
    }
    // The opened mistake's holds are rebuilt from nothing on every call. Without an opened
    // mistake, the table stays empty.
    mistakeHolds_->clearContents();
    mistakeHolds_->setRowCount(0);
    if (view.Opened) {
        FillHolds(*mistakeHolds_, *view.Opened);
        // The row of the player's hold. If the mask is not found, the row is past the end, item()
        // gives null, and nothing is painted.
        const auto row = std::ranges::find(view.Opened->Holds, view.Opened->CurrentMask, &CoachHold::Mask) -
                         view.Opened->Holds.begin();
        for (int column = 0; column < mistakeHolds_->columnCount(); ++column)
            if (QTableWidgetItem* item = mistakeHolds_->item(static_cast<int>(row), column)) {
                item->setBackground(kCurrentBack);
                item->setForeground(kCurrentText);
            }
    }
}

void CoachWindow::ShowSession(const CoachSession& s) {
    // Writes figure i's shown and spoken text. The indices follow the order of the object names in
    // MakeFooter.
    const auto set = [this](int i, const QString& shown, const QString& spoken) {
        session_[i]->setText(shown);
        SetSpokenName(session_[i], spoken);
    };
    const auto n = [](qlonglong v) { return Numbers().toString(v); };
    set(0, tr("Hands played %1").arg(n(s.HandsPlayed)), tr("Hands played: %1").arg(n(s.HandsPlayed)));
    set(1, tr("Best holds %1").arg(n(s.BestHolds)), tr("Holds equal to the best: %1 of %2").arg(n(s.BestHolds), n(s.HandsPlayed)));
    set(2, tr("Cost of the others %1").arg(Points2(s.TotalCost)),
        tr("Total cost of the other holds: %1 points").arg(Points2(s.TotalCost)));
    set(3, tr("Won %1 / expected %2").arg(n(s.PointsWon), Points2(s.PointsExpected)),
        tr("Points won: %1, against %2 expected").arg(n(s.PointsWon), Points2(s.PointsExpected)));
    set(4, tr("Jackpots %1 (%2 points)").arg(n(s.JackpotsPaid), n(s.JackpotPoints)),
        tr("Jackpots paid: %1, %2 points").arg(n(s.JackpotsPaid), n(s.JackpotPoints)));
    set(5, tr("Biggest win %1").arg(n(s.BiggestWin)), tr("Biggest win: %1").arg(WholePoints(s.BiggestWin)));
    // The chart skips its own redraw when the series has not changed.
    chart_->SetCredit(s.Credit);
}

// ---- the credit chart

CreditChart::CreditChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CreditChart"));
    setFont(TextFont(10));
    // An empty series gives the chart its spoken name from the start. The check on named_ lets a
    // first call through even when the series equals the stored one.
    SetCredit(CreditSeries{});
}

void CreditChart::SetCredit(const CreditSeries& credit) {
    // An equal series that has already been named is neither spoken again nor repainted.
    if (credit == credit_ && named_) return;
    credit_ = credit;
    named_ = true;
    if (credit_.Empty()) {
        SetSpokenName(this, CoachWindow::tr("Credit over time: no hand yet"));
    } else {
        const auto n = [](qlonglong v) { return Numbers().toString(v); };
        SetSpokenName(this, CoachWindow::tr("Credit over time: from %1 to %2 over %3 hands, lowest %4, highest %5")
                                .arg(n(credit_.First()), n(credit_.Last()), n(credit_.Hands()), n(credit_.Low()), n(credit_.High())));
    }
    update();
}

QStringList CreditChart::AxisLabels() const {
    // No labels with no credit. A flat series has one label, since high and low are equal.
    // Otherwise there are two: the high first, then the low.
    if (credit_.Empty()) return {};
    if (credit_.High() == credit_.Low()) return {Numbers().toString(credit_.High())};
    return {Numbers().toString(credit_.High()), Numbers().toString(credit_.Low())};
}

// One stroke per bucket at most: the line through the buckets' last credits,
// and where a bucket holds several hands, its low-to-high range under it.
void CreditChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inside, so the one-pixel frame falls on pixel centres under antialiasing.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(70, 70, 70));
    painter.drawRect(frame);
    painter.setPen(kDim);
    // With no hand yet, the chart shows only its name, dimmed, in the frame.
    if (credit_.Empty()) {
        painter.drawText(rect(), Qt::AlignCenter, CoachWindow::tr("credit over time"));
        return;
    }
    const double low = static_cast<double>(credit_.Low()), high = static_cast<double>(credit_.High());
    const QStringList labels = AxisLabels();
    int labelWidth = 0;
    for (const QString& label : labels) labelWidth = std::max(labelWidth, fontMetrics().horizontalAdvance(label));
    // The plot starts right of the widest label plus 6 pixels, so both labels and the line always
    // have their room.
    labelWidth += 6;
    const QRectF plot = QRectF(rect()).adjusted(labelWidth, 5, -5, -5);
    if (labels.size() == 2) {
        painter.drawText(QRectF(2, 1, labelWidth - 4, 14), Qt::AlignRight | Qt::AlignTop, labels[0]);
        painter.drawText(QRectF(2, height() - 15, labelWidth - 4, 14), Qt::AlignRight | Qt::AlignBottom, labels[1]);
    } else {  // one credit so far: one label, at the line's height
        painter.drawText(QRectF(2, plot.center().y() - 7, labelWidth - 4, 14), Qt::AlignRight | Qt::AlignVCenter, labels[0]);
    }
    const auto& buckets = credit_.Buckets();
    // A flat series would divide by zero, so the span becomes 1, and y puts that series on the
    // plot's middle line.
    const double span = high > low ? high - low : 1;
    const auto y = [&](Points credit) {
        // The highest credit maps to the plot's top and the lowest to its bottom.
        return high > low ? plot.bottom() - plot.height() * (static_cast<double>(credit) - low) / span : plot.center().y();
    };
    const auto x = [&](std::size_t i) {
        // One bucket sits in the middle. Otherwise the first bucket is on the left edge and the
        // last on the right: with 5 buckets, a left edge at 40 and a width of 200, bucket 2 lands
        // at 40 + 200 × 2 / 4 = 140.
        return buckets.size() == 1 ? plot.center().x()
                                   : plot.left() + plot.width() * static_cast<double>(i) / static_cast<double>(buckets.size() - 1);
    };
    // Ranges are drawn only when buckets hold several hands, and only for a bucket whose credit
    // moved within it.
    if (credit_.Width() > 1) {
        painter.setPen(QPen(kChartLine.darker(200), 1.0));
        for (std::size_t i = 0; i < buckets.size(); ++i)
            if (buckets[i].High > buckets[i].Low) painter.drawLine(QPointF(x(i), y(buckets[i].Low)), QPointF(x(i), y(buckets[i].High)));
    }
    // The path joins each bucket's last credit, in order, from the first bucket.
    QPainterPath path(QPointF(x(0), y(buckets[0].Last)));
    for (std::size_t i = 1; i < buckets.size(); ++i) path.lineTo(x(i), y(buckets[i].Last));
    painter.setPen(QPen(kChartLine, 1.5));
    painter.drawPath(path);
    painter.setBrush(kChartLine);
    // A dot marks the latest credit at the line's right end.
    painter.drawEllipse(QPointF(x(buckets.size() - 1), y(buckets.back().Last)), 2.0, 2.0);
}

}  // namespace quintavo
