#pragma once
#include <QWidget>

#include <array>
#include <functional>
#include <string>

#include "app/platform/Widgets.h"
#include "doubleup/DoubleUpFlow.h"

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace quintavo {

// The double-up screen. Showing it opens a double-up (the flow's FormShow);
// it hides itself when the flow closes the double-up. It takes over the flow's
// Changed and Close hooks; BringTableToFront is left to the program's start code.
class TRADDOPPIO : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 692;
    static constexpr int kClientHeight = 473;

    // The picture store is made after this screen at start; it takes its
    // pictures only when shown, so the store can be given later with SetStore.
    explicit TRADDOPPIO(DoubleUpFlow& flow, QWidget* parent = nullptr);
    TRADDOPPIO(DoubleUpFlow& flow, const TRISORSE& store, QWidget* parent = nullptr);
    TRADDOPPIO(DoubleUpFlow& flow, Elements elements, QWidget* parent = nullptr);
    void SetStore(const TRISORSE& store);
    ~TRADDOPPIO() override;

    // Makes the elements if they are not yet made (Elements::Later).
    void EnsureBuilt();
    bool Built() const { return built_; }

    // Shows the flow's data in the widgets.
    void Refresh();

    // Click handlers: each only calls the flow and shows its data again.
    void Image11Click();
    void Image12Click();
    void Image13Click();
    void Image29Click();

    // Key C opens or closes the coach beside the table; set by the start code.
    std::function<void()> ToggleCoach;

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

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    void ShowNames(const DoubleUpView& v);

    void ShowPicture(PictureBox* box, std::string& shown, const std::string& name);

    DoubleUpFlow& flow_;
    const TRISORSE* store_ = nullptr;
    bool built_ = false;

    // Store names on show, so that a tick every 10 ms copies no picture it need not.
    std::array<std::string, kDoublePositions> faceShown_{};
    std::array<std::string, kDoublePositions> backShown_{};
    std::string image15Shown_;
    std::string image16Shown_;
};

}  // namespace quintavo
