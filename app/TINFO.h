// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Screen.h"
#include "platform/Widgets.h"

class QShowEvent;

namespace quintavo {

class TRISORSE;

// The rules screen: fixed texts over the table, closed by a click on its title
// picture. Not modal: the table goes on behind it.
class TINFO : public Screen {
    Q_OBJECT
public:
    explicit TINFO(const TRISORSE& store, Elements elements = Elements::Now, QWidget* parent = nullptr);

    PictureBox* Image2() { return EnsureBuilt(), image2_; }
    PictureBox* Image3() { return EnsureBuilt(), image3_; }
    PictureBox* Image4() { return EnsureBuilt(), image4_; }
    PictureBox* Image5() { return EnsureBuilt(), image5_; }

    void FormShow();
    void Image2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build() override;

    const TRISORSE& store_;
    PictureBox* image2_ = nullptr;
    PictureBox* image3_ = nullptr;
    PictureBox* image4_ = nullptr;
    PictureBox* image5_ = nullptr;
};

}  // namespace quintavo
