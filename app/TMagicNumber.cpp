#include "app/TMagicNumber.h"

#include <QCloseEvent>

#include "app/platform/ScreenWindow.h"
#include "app/platform/Widgets.h"
#include "table/TableFlow.h"

namespace quintavo {

namespace {
constexpr int kBallSize = 50;
constexpr int kBallStep = 56;
constexpr int kBallTop = 144;
}  // namespace

TMagicNumber::TMagicNumber(QWidget* parent) : QWidget(parent) {
    setObjectName("MagicNumber");
    MakeGameWindow(*this, QSize(442, 194));

    auto* title = new PictureBox(this, "Image1", QRect(72, 16, 300, 65));
    title->SetPicture(ScreenPicture(":/chooser/Image1.jpg"));
    auto* banner = new PictureBox(this, "Image13", QRect(8, 96, 430, 50), Fit::KeepAspectCentred);
    banner->SetPicture(ScreenPicture(":/chooser/Image13.jpg"));

    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        const int i = n - kFirstNumber;
        auto* ball = new PictureBox(this, QString("Image%1").arg(n),
                                    QRect(i * kBallStep, kBallTop, kBallSize, kBallSize));
        ball->SetPicture(ScreenPicture(NumberResource(n)));
        ball->SetHandCursor(true);
        connect(ball, &PictureBox::clicked, this, [this, n] { ChooseMagicNumber(n); });
        numbers_[i] = ball;
    }
}

void TMagicNumber::AttachTable(TableFlow& flow, QWidget& tableScreen) {
    flow_ = &flow;
    tableScreen_ = &tableScreen;
}

void TMagicNumber::ChooseMagicNumber(int n) {
    if (n < kFirstNumber || n > kLastNumber || !flow_ || !tableScreen_) return;
    flow_->State().ChosenMagicNumber = n;
    hide();
    tableScreen_->show();
}

PictureBox* TMagicNumber::NumberPicture(int n) const {
    if (n < kFirstNumber || n > kLastNumber) return nullptr;
    return numbers_[n - kFirstNumber];
}

QString TMagicNumber::NumberResource(int n) { return QString(":/chooser/Image%1.gif").arg(n); }

void TMagicNumber::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit Closed();
}

}  // namespace quintavo
