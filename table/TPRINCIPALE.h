#pragma once
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "app/platform/Widgets.h"
#include "table/TableFlow.h"
#include "table/TableView.h"

class QFrame;
class QKeyEvent;

namespace quintavo {

// The table screen (instance PRINCIPALE). Its click handlers only call the
// flow; Refresh shows the flow's TableView, touching only what changed since
// the last view shown, since it runs on every tick of the 1 ms jackpot pay-out.
class TPRINCIPALE : public QWidget {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 692;
    static constexpr int kClientHeight = 473;

    // The picture store may be created after the table: the table takes no
    // picture before it is first shown. Give it with SetStore in that case.
    TPRINCIPALE(TableFlow& flow, const TRISORSE& store, QWidget* parent = nullptr);
    explicit TPRINCIPALE(TableFlow& flow, QWidget* parent = nullptr);
    TPRINCIPALE(TableFlow& flow, Elements elements, QWidget* parent = nullptr);
    ~TPRINCIPALE() override;

    void SetStore(const TRISORSE& store);
    // How the folder that receives saved panel pictures is shown to the player
    // (DataPaths::PictureFolderShown); it ends PANNELLO's hint.
    void SetPictureFolder(const QString& folderShown);

    // Makes the elements if they are not yet made (Elements::Later).
    void EnsureBuilt();
    bool Built() const { return built_; }

    // Shows the flow's data; runs after every click and on the flow's Changed hook.
    void Refresh();

    // The rules icon shows the rules screen over the table; set by the start code.
    std::function<void()> ShowRules;
    // Key C opens or closes the coach beside the table; set by the start code.
    std::function<void()> ToggleCoach;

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

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();
    void FormShow();
    void SlotClick(int slot);
    void ShowPicture(PictureBox* box, const std::string& storeName);
    void ShowNames(const TableView& v, const TableView* old);
    bool KeyPress(const QKeyEvent& key);
    QWidget* Cover() const;

    TableFlow& flow_;
    const TRISORSE* store_ = nullptr;
    bool built_ = false;
    bool refreshWanted_ = false;  // a Refresh came before the elements were made
    bool formShown_ = false;
    bool centred_ = false;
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

    // The view last shown; nullopt until the first Refresh, or after a store
    // arrives, so that everything is shown afresh.
    std::optional<TableView> shown_;
};

}  // namespace quintavo
