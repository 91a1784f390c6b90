// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <vector>

#include "platform/Screen.h"

class QCloseEvent;
class QShowEvent;

namespace quintavo {

class PictureBox;
class TableFlow;

// The magic number chooser, the program's main window: a click on one of the
// numbers 2 .. 9 makes it the magic number of the run and opens the table.
// Closing it ends the program.
class TMagicNumber : public Screen {
    Q_OBJECT
public:
    static constexpr int kFirstNumber = 2;
    static constexpr int kLastNumber = 9;

    explicit TMagicNumber(QWidget* parent = nullptr);

    // The table is created after the chooser; the program attaches it once it exists.
    void AttachTable(TableFlow& flow, QWidget& tableScreen);

    // n = 2 .. 9: the click on the picture of n.
    void ChooseMagicNumber(int n);

    // The number the arrow keys have ringed (drawn around its ball: the
    // element Ring), or 0 before the first arrow key.
    int Highlighted() const { return highlighted_; }

    // Key R: the practice, opened or closed, before a number is picked too.
    Signal<> TogglePractice;

signals:
    // The window accepted a close: the program ends.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Row = ElementRow<TMagicNumber>;
    static const Row kTitles[];

    void Build() override;
    std::vector<KeyBinding> Keys();
    void Highlight(int n);
    // The picture of number n (2 .. 9), Image2 .. Image9.
    PictureBox* NumberPicture(int n) const;

    TableFlow* flow_ = nullptr;
    QWidget* tableScreen_ = nullptr;
    std::array<PictureBox*, kLastNumber - kFirstNumber + 1> numbers_{};
    QWidget* ring_ = nullptr;
    int highlighted_ = 0;
};

}  // namespace quintavo
