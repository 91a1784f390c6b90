// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TMagicNumber.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QPainter>
#include <QShowEvent>

#include "platform/Widgets.h"
#include "table/TableFlow.h"
#include "table/TPRINCIPALE.h"
#include "table/TableView.h"

#include <algorithm>
#include <vector>

namespace quintavo {

namespace {
// The window is 442 by 194 pixels: eight balls at 56-pixel steps put the last one at 7 * 56 = 392,
// ending at 392 + 50 = 442, and 144 + 50 = 194.
constexpr int kBallSize = 50;
constexpr int kBallStep = 56;
constexpr int kBallTop = 144;

// The ring the arrow keys move over the balls: white with a black edge on
// either side, so that it shows on every ball's colour. Clicks go through it.
class HighlightRing final : public QWidget {
public:
    // It stays hidden until the first arrow key. Because it lets mouse events through, a click on
    // a ringed ball still reaches the ball beneath.
    explicit HighlightRing(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("Ring"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(kBallSize, kBallSize);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // The 3-pixel inset keeps the 6-pixel pen, which is centred on the ellipse, inside the
        // widget. The 3-pixel white pen then covers the middle of the black stroke and leaves 1.5
        // pixels of black on each side.
        const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
        painter.setPen(QPen(Qt::black, 6));
        painter.drawEllipse(box);
        painter.setPen(QPen(Qt::white, 3));
        painter.drawEllipse(box);
    }
};
}  // namespace

TMagicNumber::TMagicNumber(QWidget* parent) : Screen("MagicNumber", QSize(442, 194), parent) {
    MakeElements(Elements::Now);
}

// The second picture's spoken text is marked for translation under the class's own context, and
// the first is a name left as it is.
const TMagicNumber::Row TMagicNumber::kTitles[] = {
    {.name = "Image1", .box = {72, 16, 300, 65}, .resource = ":/chooser/Image1.jpg", .spoken = "Quintavo"},
    {.name = "Image13", .box = {8, 96, 430, 50}, .resource = ":/chooser/Image13.jpg", .fit = Fit::KeepAspectCentred,
     .spoken = QT_TRANSLATE_NOOP("quintavo::TMagicNumber", "Choose your magic number")},
};

void TMagicNumber::Build() {
    setAccessibleName(tr("Quintavo: choose a magic number"));
    MakeRows<TMagicNumber>(kTitles);
    // Each ball is named after its number rather than its index, so number 2 at index 0 is Image2
    // at x = 0, and number 9 at index 7 is Image9 at x = 392.
    for (int n = kFirstNumber; n <= kLastNumber; ++n) {
        const int i = n - kFirstNumber;
        auto* ball = new PictureBox(this, QString("Image%1").arg(n),
                                    QRect(i * kBallStep, kBallTop, kBallSize, kBallSize));
        ball->SetPicture(ScreenPicture(QString::fromStdString(MagicNumberPicture(n))));
        Clickable(ball, [this, n] { ChooseMagicNumber(n); });
        ball->setAccessibleName(tr("Magic number %1").arg(n));
        numbers_[i] = ball;
    }
    // The ring is made after the balls, so it lies above them; Highlight also raises it.
    ring_ = new HighlightRing(this);
    // This must come after the loop, because Keys stores the ball pointers from NumberPicture, and
    // those would be null before numbers_ is filled.
    SetKeys(Keys());
}

// A number key is the click on its ball; the arrows move a ring over the
// balls and Enter or Space clicks the ringed one. Each goes through the
// ball, so a key picks nothing that a click could not.
std::vector<KeyBinding> TMagicNumber::Keys() {
    std::vector<KeyBinding> keys;
    for (int n = kFirstNumber; n <= kLastNumber; ++n)
        keys.push_back({Qt::Key_0 + n, "that number's ball", {NumberPicture(n)}});
    const auto pickRinged = [this] {
        // With nothing ringed yet (0), Enter and Space do nothing.
        if (highlighted_) NumberPicture(highlighted_)->Press();
    };
    keys.push_back({Qt::Key_Right, "rings the next ball to the right (a white ring)", {}, [this] {
                        // With nothing ringed, Right starts at 2. Otherwise the ring stops at 9,
                        // so pressing Right on 9 stays on 9.
                        Highlight(highlighted_ ? std::min(highlighted_ + 1, int(kLastNumber)) : int(kFirstNumber));
                    }, Qt::NoModifier, /*repeats=*/true});
    keys.push_back({Qt::Key_Left, "rings the next ball to the left", {}, [this] {
                        // With nothing ringed, Left starts at the last ball, 9. Otherwise it stops
                        // at 2.
                        Highlight(highlighted_ ? std::max(highlighted_ - 1, int(kFirstNumber)) : int(kLastNumber));
                    }, Qt::NoModifier, /*repeats=*/true});
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        keys.push_back({key, "the ringed ball", {}, pickRinged});
    keys.push_back({Qt::Key_R, kTogglePractice, {}, [this] { TogglePractice.Emit(); }});
    return keys;
}

void TMagicNumber::AttachTable(TableFlow& flow, QWidget& tableScreen) {
    flow_ = &flow;
    tableScreen_ = &tableScreen;
}

void TMagicNumber::ChooseMagicNumber(int n) {
    // Until AttachTable has run, a click changes nothing.
    if (n < kFirstNumber || n > kLastNumber || !flow_ || !tableScreen_) return;
    // The number is stored before the table is shown, so the table reads the new value when it
    // appears.
    flow_->State().ChosenMagicNumber = n;
    hide();
    tableScreen_->show();
}

PictureBox* TMagicNumber::NumberPicture(int n) const {
    if (n < kFirstNumber || n > kLastNumber) return nullptr;
    return numbers_[n - kFirstNumber];
}

void TMagicNumber::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show the program asked for activates the window; a show from the window system is
    // left to it.
    if (!event->spontaneous()) activateWindow();  // the first key works without a click
}

void TMagicNumber::Highlight(int n) {
    // NumberPicture returns null for 0, so the first call has no previous ball to clear.
    if (PictureBox* previous = NumberPicture(highlighted_)) previous->setAccessibleDescription(QString());
    highlighted_ = n;
    // n must be 2 .. 9 here, because the ball is used without a check; both arrow keys clamp to
    // that range.
    PictureBox* ball = NumberPicture(n);
    ring_->move(ball->pos());
    ring_->show();
    ring_->raise();
    ball->setAccessibleDescription(tr("highlighted: Enter picks it"));
    // A focus event for the ball lets assistive tools announce the ringed number and its new
    // description.
    QAccessibleEvent moved(ball, QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
}

void TMagicNumber::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed is sent only when the event is still accepted after the base handler.
    if (event->isAccepted()) emit Closed();
}

}  // namespace quintavo
