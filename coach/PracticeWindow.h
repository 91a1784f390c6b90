// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <array>
#include <optional>

#include "coach/PracticeFlow.h"
#include "interfaces/Signal.h"
#include "platform/Screen.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace quintavo {

class TRISORSE;

// The practice: a window over the table that deals hands of its own with
// the game's card pictures, takes a hold by clicks or keys 1 to 5 and
// Enter, and grades it exactly. It belongs to the table and takes the keys
// while it shows; nothing of the game changes under it.
class PracticeWindow : public Screen {
    Q_OBJECT
public:
    static constexpr QSize kSize = kTableSize;

    PracticeWindow(PracticeFlow& flow, const TRISORSE& store, QWidget& table, Elements elements = Elements::Later);
    ~PracticeWindow() override;

    void Refresh() override;

    // The element names of the five cards: Card1 .. Card5.
    static QString CardName(int slot) { return QStringLiteral("Card%1").arg(slot + 1); }

    // The window was hidden (R, Escape or the program).
    Signal<> Hidden;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build() override;
    void MakeSettings();
    void FillLines();
    void Confirm();  // Enter: the answer, or the next hand once graded
    void ShowCards(const PracticeView& v);
    void ShowGrade(const PracticeView& v);
    void ShowScore(const PracticeView& v);
    QString HoldText(unsigned mask, bool spoken) const;
    QString LineText(int line) const;

    PracticeFlow& flow_;
    const TRISORSE& store_;
    QWidget& table_;
    Connection refresh_;

    QLabel* status_ = nullptr;
    QSpinBox* magic_ = nullptr;
    QSpinBox* bet_ = nullptr;
    QSpinBox* jackpot_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* lines_ = nullptr;
    std::array<PictureBox*, kSlots> cards_{};
    std::array<TextLabel*, kSlots> captions_{};
    QPushButton* confirm_ = nullptr;
    QLabel* verdict_ = nullptr;
    QLabel* best_ = nullptr;
    QLabel* chartLine_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* missed_ = nullptr;

    std::optional<PracticeView> shown_;
    int linesOf_ = 0;
    bool keysToWindow_ = false;  // at the next activation, not to the first setting  // the magic number whose chart the lines list shows
};

}  // namespace quintavo
