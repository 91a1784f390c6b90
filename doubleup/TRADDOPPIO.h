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

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Row = ElementRow<TRADDOPPIO>;
    // The elements in drawing order, after the faces and after the backs.
    static const Row kStake[];
    static const Row kButtonsAndDisplays[];

    void Build() override;
    void ShowCards(const DoubleUpView& v);
    void ShowDisplays(const DoubleUpView& v);

    DoubleUpFlow& flow_;
    // The flow may outlive the screen: these end with it.
    std::array<Connection, 2> following_;
    const TRISORSE& store_;

    std::array<PictureBox*, kDoublePositions> faces_{};  // Image1 .. Image5
    std::array<PictureBox*, kDoublePositions> backs_{};  // Image6 .. Image10
    TextLabel* label1_ = nullptr;
    PictureBox* image11_ = nullptr;
    PictureBox* image12_ = nullptr;
    PictureBox* image29_ = nullptr;
    TextLabel* label11_ = nullptr;
    TextLabel* label22_ = nullptr;
    GifAnimator* youwin_ = nullptr;
    GifAnimator* youlost_ = nullptr;
    PictureBox* image13_ = nullptr;
    PictureBox* image14_ = nullptr;
    GifAnimator* jollywin_ = nullptr;
    PictureBox* doublelight_ = nullptr;
    PictureBox* image15_ = nullptr;
    PictureBox* image16_ = nullptr;
    TextLabel* label28_ = nullptr;
    TextLabel* label29_ = nullptr;

    // What the elements show, so that a tick every 10 ms copies no picture it need not.
    Shown<Points> stake_, credit_, jackpot_;
    std::array<Shown<int>, kDoublePositions> face_;
    std::array<Shown<bool>, kDoublePositions> faceUp_;
    Shown<Mood> boys_;
};

}  // namespace quintavo
