// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

#include "coach/CoachView.h"
#include "interfaces/Signal.h"
#include "platform/Screen.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QLabel;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;
class QWindow;

namespace quintavo {

class CreditChart;

// The coach: a screen beside the table that shows the coach flow's figures
// in text and painting of its own (no pictures), so it stays sharp at every
// scale. It belongs to the table (one taskbar entry, comes forward with it)
// and never takes the keyboard by itself: showing it leaves the keys with
// the game. The program makes it at the first press of C, and its parts are
// made as it first shows, so a game that never opens it builds nothing of it.
class CoachWindow : public Screen {
    Q_OBJECT
public:
    static constexpr int kWidth = 440;
    static constexpr int kHeight = kTableSize.height();  // the table's, so the two line up
    static constexpr int kGap = 8;
    static constexpr int kVisibleHolds = 10;

    explicit CoachWindow(QWidget& table, Elements elements = Elements::Later);
    ~CoachWindow() override;

    // Shows the flow's view; only what changed is touched. Given before the
    // parts are made, it is shown once they are.
    void Show(const CoachView& view);
    void Refresh() override;

    // The player flipped the warning switch: on or off.
    Signal<bool> WarningSwitched;
    // The window was shown (true) or hidden (by C, Escape or the program).
    Signal<bool> ShownChanged;
    // A click or Enter on a row of the holds list: that hold, for the table.
    Signal<unsigned> HoldChosen;
    // The player chose the chart to follow: its lines.
    Signal<int> TierChosen;
    // A mistake of the record opened (its index), or closed (-1).
    Signal<int> MistakeOpened;

    // Where the coach goes: right of the table where the screen's work area
    // has room, else left of it, else over the table's lower right corner.
    static QPoint Place(QRect table, QSize coach, QRect available);
    // Where neither side of the table has room (a 2x table on a 1600x1000
    // screen), the coach is compact: this size, over the table's title
    // picture, so the cards, the paytable, the credit and the buttons stay in view.
    static constexpr QRect kCompactOnTable{188, 4, 314, 164};
    static bool NeedsCompact(QRect table, QSize coach, QRect available);
    bool Compact() const { return compact_; }
    void SetCompact(bool compact);
    // The player's choice (the size button), kept over the automatic one.
    void ChooseCompact(bool compact);

    // The row of the holds list (the element Holds) that shows the player's
    // current hold, or -1.
    int HighlightedRow() { return EnsureBuilt(), highlighted_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build() override;
    QPalette Colours() const;
    QWidget* MakeHandPage(const QPalette& colours);
    QWidget* MakeCalls();
    void MakeFooter(QVBoxLayout& layout, const QPalette& colours);
    void Draw(const CoachView& view);
    void ShowHand(const std::optional<CoachHand>& hand);
    void ShowCurrent(const std::optional<CoachHand>& hand);
    void ShowDetail();
    void ShowChartLine(const std::optional<CoachHand>& hand);
    void ShowVerdict(const CoachView& view);
    void ShowDoubleUp(const CoachDoubleUp& d);
    void ShowSession(const CoachSession& s);
    void Highlight(int row);
    void FillHolds(QTableWidget& table, const CoachHand& hand) const;
    QWidget* MakeMistakesPage();
    void ShowMistakes(const CoachView& view);
    void ShowPages(const CoachView& view);
    void ShowAllFigures();
    void ShowRisk(const CoachView& view);

    QWidget& table_;
    QLabel* status_ = nullptr;
    QLabel* current_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QTableWidget* holds_ = nullptr;
    QLabel* chartLine_ = nullptr;
    QLabel* detail_ = nullptr;
    QTableWidget* calls_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* warning_ = nullptr;
    static constexpr int kSessionFigures = 6;
    std::array<QLabel*, kSessionFigures> session_{};
    CreditChart* chart_ = nullptr;
    QCheckBox* switch_ = nullptr;
    QComboBox* tier_ = nullptr;
    QCheckBox* perBet_ = nullptr;
    QPushButton* mistakesButton_ = nullptr;
    QPushButton* riskButton_ = nullptr;
    QLabel* riskLine_ = nullptr;
    QWidget* riskPage_ = nullptr;
    QTableWidget* riskTable_ = nullptr;
    bool riskShown_ = false;
    QLabel* advice_ = nullptr;
    QWidget* mistakesPage_ = nullptr;
    QLabel* grade_ = nullptr;
    QListWidget* mistakes_ = nullptr;
    QTableWidget* mistakeHolds_ = nullptr;
    bool mistakesShown_ = false;
    bool backAtTable_ = false;
    bool compact_ = false;
    std::optional<bool> compactChosen_;
    QPushButton* sizeButton_ = nullptr;
    QLabel* compactLine_ = nullptr;  // the compact coach's one figure line
    std::vector<QWidget*> fullOnly_;  // hidden while compact  // the double-up has closed since the last deal

    std::optional<CoachView> shown_;
    std::optional<CoachView> waiting_;  // given before the parts were made
    int highlighted_ = -1;
    // The window that had the keyboard when the coach showed, until the
    // coach's first activation.
    QPointer<QWindow> keysBack_;
};

// The credit over the session, painted as a line through the series'
// buckets with each bucket's low and high: a fixed number of strokes however
// long the session.
class CreditChart : public QWidget {
    Q_OBJECT
public:
    explicit CreditChart(QWidget* parent);
    void SetCredit(const CreditSeries& credit);
    const CreditSeries& Credit() const { return credit_; }
    // The axis: the highest credit then the lowest, or one for a flat series.
    QStringList AxisLabels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CreditSeries credit_;
    bool named_ = false;
};

// The cards a hold keeps in signs (CardInSigns), "J♠ W 9♠", or "none: draw five".
QString CoachHoldText(const std::array<int, kSlots>& cards, unsigned mask);
// The same in words for a screen reader: "keep jack of spades, jolly, nine of spades".
QString CoachHoldWords(const std::array<int, kSlots>& cards, unsigned mask);

}  // namespace quintavo
