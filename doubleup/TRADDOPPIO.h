// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>

#include "interfaces/Signal.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "doubleup/DoubleUpFlow.h"

class QCloseEvent;
class QShowEvent;

namespace quintavo {

class TRISORSE;

// The double-up screen. Showing it opens a double-up (the flow's FormShow);
// it hides itself when the flow closes the double-up. It follows the flow's
// Changed and Close; BringTableToFront is left to the program's start code.
class TRADDOPPIO : public Screen {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 692;
    static constexpr int kClientHeight = 473;

    // The screen takes its pictures from the store only when shown.
    TRADDOPPIO(DoubleUpFlow& flow, const TRISORSE& store, Elements elements = Elements::Now,
               QWidget* parent = nullptr);
    ~TRADDOPPIO() override;

    // Shows the flow's data in the widgets.
    void Refresh() override;

    // Click handlers: each only calls the flow and shows its data again.
    void Image11Click();
    void Image12Click();
    void Image13Click();
    void Image29Click();

    // Key C asks the start code to open or close the coach beside the table.
    Signal<> ToggleCoach;

    std::array<PictureBox*, kDoublePositions> Image1to5{};   // faces
    std::array<PictureBox*, kDoublePositions> Image6to10{};  // backs
    TextLabel* label1 = nullptr;
    PictureBox* Image11 = nullptr;
    PictureBox* Image12 = nullptr;
    PictureBox* Image29 = nullptr;
    TextLabel* Label11 = nullptr;
    TextLabel* Label22 = nullptr;
    GifAnimator* YOUWIN = nullptr;
    GifAnimator* youlost = nullptr;
    PictureBox* Image13 = nullptr;
    PictureBox* Image14 = nullptr;
    GifAnimator* jollywin = nullptr;
    PictureBox* DOUBLELIGHT = nullptr;
    PictureBox* Image15 = nullptr;
    PictureBox* Image16 = nullptr;
    TextLabel* Label28 = nullptr;
    TextLabel* Label29 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Build() override;

    DoubleUpFlow& flow_;
    // The flow may outlive the screen: these end with it.
    std::array<Connection, 2> following_;
    const TRISORSE& store_;

    // What the elements show, so that a tick every 10 ms copies no picture it need not.
    Shown<Points> stake_, credit_, jackpot_;
    std::array<Shown<int>, kDoublePositions> face_;
    std::array<Shown<bool>, kDoublePositions> faceUp_;
    Shown<Mood> boys_;
};

}  // namespace quintavo
