// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <array>
#include <string_view>
#include <vector>

#include "interfaces/Signal.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "table/TableFlow.h"
#include "table/TableView.h"

class QFrame;
class QShowEvent;

namespace quintavo {

class TRISORSE;

// What key C does on the table, and on the double-up over it.
inline constexpr const char* kToggleCoach =
    "opens or closes the coach beside the table (no click of its own; the game keeps the keys)";
// What key R does on the table and on the chooser.
inline constexpr const char* kTogglePractice =
    "opens or closes the practice over the table: hands of its own to hold and be graded on (no click of its own; "
    "nothing of the game changes)";

// The table screen (instance PRINCIPALE). Its click handlers only call the
// flow; Refresh shows the flow's TableView, touching only what changed since
// the last view shown, since it runs on every tick of the 1 ms jackpot pay-out.
class TPRINCIPALE : public Screen {
    Q_OBJECT
public:
    // The table takes its pictures from the store only when shown.
    TPRINCIPALE(TableFlow& flow, const TRISORSE& store, Elements elements = Elements::Now,
                QWidget* parent = nullptr);
    ~TPRINCIPALE() override;

    // How the folder that receives saved panel pictures is shown to the player
    // (DataPaths::PictureFolderShown); it ends PANNELLO's hint.
    void SetPictureFolder(const QString& folderShown);

    // Shows the flow's data; runs after every click and on the flow's Changed.
    void Refresh() override;

    // For the start code: the rules icon asks for the rules screen over the
    // table, key C for the coach beside it, opened or closed.
    Signal<> ShowRules;
    Signal<> ToggleCoach;
    // Key R: the practice over the table, opened or closed.
    Signal<> TogglePractice;

    // Click handlers, named after their controls.
    void Image25Click();  // Button2: deal
    void Image26Click();  // Button7: draw
    void Image29Click();  // Button1: bet
    void Image27Click();  // TAKE
    void Image28Click();  // Button4: double
    void IMAGE1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Label23Click();
    void Label24Click();
    void Label25Click();
    void Label26Click();
    void Label27Click();
    void Image6Click();   // exit
    void Image13Click();  // picture panel / title swap
    void Image14Click();  // rules
    void Image15Click();  // music, also for Image16
    void PANNELLOClick();
    void HintKey();       // key H: the advisor's best hold

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Row = ElementRow<TPRINCIPALE>;
    // The elements in drawing order, between the loops that make the slots,
    // the paytable and the magic marks.
    static const Row kButtons[];
    static const Row kCreditAndClover[];
    static const Row kToolsAndBanner[];
    // The buttons that a flag of the view each enables.
    struct Control {
        bool TableView::*enabled;
        PictureBox* TPRINCIPALE::*button;
    };
    static constexpr int kControlCount = 5;
    static const Control kControls[kControlCount];

    void Build() override;
    void MakeSlots();
    void MakePaytable();
    void MakeMarks();
    void MakePanel();
    std::vector<KeyBinding> Keys();

    void FormShow();
    void SlotClick(int slot);
    void ShowPicture(PictureBox* box, std::string_view storeName);
    void ShowSlots(const TableView& v);
    void ShowPaytable(const TableView& v);
    void ShowControls(const TableView& v);
    void ShowMarks(const TableView& v);
    void ShowPanel(const TableView& v);
    void ShowMagicNumber(const TableView& v);

    TableFlow& flow_;
    Connection refresh_;
    const TRISORSE& store_;
    bool formShown_ = false;
    QString pictureFolder_;

    std::array<PictureBox*, kSlots> cards_{};         // IMAGE1 .. Image5
    std::array<PictureBox*, kSlots> plates_{};        // Image8 .. Image12
    std::array<TextLabel*, kSlots> captions_{};       // Label23 .. Label27
    PictureBox* button2_ = nullptr;
    PictureBox* button7_ = nullptr;
    PictureBox* take_ = nullptr;
    PictureBox* button4_ = nullptr;
    PictureBox* button1_ = nullptr;
    PictureBox* image29_ = nullptr;
    std::array<TextLabel*, kLineCount> lineNames_{};  // by Index(Line)
    std::array<TextLabel*, kLineCount> payouts_{};    // by Index(Line)
    TextLabel* label11_ = nullptr;
    TextLabel* label22_ = nullptr;
    GifAnimator* quadrifoglio_ = nullptr;
    std::array<GifAnimator*, kMarks> marks_{};        // MagicAni1 .. MagicAni4
    PictureBox* image7_ = nullptr;
    PictureBox* image6_ = nullptr;
    PictureBox* image13_ = nullptr;
    PictureBox* image14_ = nullptr;
    PictureBox* image15_ = nullptr;
    TextLabel* label28_ = nullptr;
    TextLabel* label29_ = nullptr;
    PictureBox* jackimg_ = nullptr;
    PictureBox* image16_ = nullptr;
    QFrame* panel1_ = nullptr;
    PictureBox* pannello_ = nullptr;
    PictureBox* logo_ = nullptr;

    // What the elements show of the view.
    Shown<bool> fixedPictures_;
    std::array<Shown<int>, kSlots> cardShown_;
    std::array<Shown<SlotWord>, kSlots> wordShown_;
    std::array<Shown<Colour>, kSlots> captionColour_;
    Shown<bool> cardsEnabled_;
    std::array<Shown<Points>, kLineCount> payoutShown_;
    std::array<Shown<Colour>, kLineCount> backgroundShown_;
    Shown<Points> credit_, jackpot_, betStaked_;
    Shown<bool> drawShown_, toolsEnabled_;
    std::array<Shown<bool>, kControlCount> controlEnabled_;  // as kControls
    std::array<Shown<MarkState>, kMarks> markShown_;
    Shown<bool> banner_, hintBusy_;
    Shown<std::string_view> panelPicture_;
    Shown<bool> panelShown_, panelClickable_, gameOver_;
    Shown<int> magicNumber_;
};

}  // namespace quintavo
