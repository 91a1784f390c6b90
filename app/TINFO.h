#pragma once
#include <QWidget>

class QKeyEvent;

namespace quintavo {

class PictureBox;
class TRISORSE;

// The rules screen: fixed texts over the table, closed by a click on its title
// picture. Not modal: the table goes on behind it.
class TINFO : public QWidget {
    Q_OBJECT
public:
    explicit TINFO(const TRISORSE& store, QWidget* parent = nullptr);

    PictureBox* Image2() const { return image2_; }
    PictureBox* Image3() const { return image3_; }
    PictureBox* Image4() const { return image4_; }
    PictureBox* Image5() const { return image5_; }

    void FormShow();
    void Image2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const TRISORSE& store_;
    PictureBox* image2_;
    PictureBox* image3_;
    PictureBox* image4_;
    PictureBox* image5_;
};

}  // namespace quintavo
