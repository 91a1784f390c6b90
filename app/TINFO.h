#pragma once
#include <QWidget>

#include "app/platform/Widgets.h"

class QKeyEvent;

namespace quintavo {


// The rules screen: fixed texts over the table, closed by a click on its title
// picture. Not modal: the table goes on behind it.
class TINFO : public QWidget {
    Q_OBJECT
public:
    explicit TINFO(const TRISORSE& store, QWidget* parent = nullptr);
    TINFO(const TRISORSE& store, Elements elements, QWidget* parent = nullptr);

    // Makes the elements if they are not yet made (Elements::Later).
    void EnsureBuilt();
    bool Built() const { return built_; }

    PictureBox* Image2() { return EnsureBuilt(), image2_; }
    PictureBox* Image3() { return EnsureBuilt(), image3_; }
    PictureBox* Image4() { return EnsureBuilt(), image4_; }
    PictureBox* Image5() { return EnsureBuilt(), image5_; }

    void FormShow();
    void Image2Click();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Build();

    const TRISORSE& store_;
    bool built_ = false;
    PictureBox* image2_ = nullptr;
    PictureBox* image3_ = nullptr;
    PictureBox* image4_ = nullptr;
    PictureBox* image5_ = nullptr;
};

}  // namespace quintavo
