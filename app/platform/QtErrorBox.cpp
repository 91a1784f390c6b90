/*
 * Error messages are queued and shown one at a time, each in an application-modal critical
 * QMessageBox, always from the event loop rather than inside ShowError. ShowNext picks a parent
 * window and waits for it to be on screen, retrying within a limit, before it shows the front
 * message. Each box's finished handler schedules the next message. scheduled_ and box_ together
 * keep at most one timer pending and one box open.
 */
#include "app/platform/QtErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace quintavo {
namespace {

constexpr int kWaitForScreenMs = 20;
// 100 retries of 20 ms each give the two seconds.
constexpr int kMostWaits = 100;  // two seconds: then the box comes whatever the window does

}  // namespace

QtErrorBox::QtErrorBox() = default;

QtErrorBox::~QtErrorBox() {
    // The box is deleted here only if it is still open.
    if (box_) delete box_.data();
}

void QtErrorBox::ShowError(const std::string& title, const std::string& message) {
    pending_.push_back({QString::fromStdString(title), QString::fromStdString(message)});
    // While a box is open or a timer is pending, the message only joins the queue.
    if (scheduled_ || box_) return;
    scheduled_ = true;
    waits_ = 0;
    QTimer::singleShot(0, this, &QtErrorBox::ShowNext);
}

QWidget* QtErrorBox::Parent() const {
    // The preference order is the window CurrentWindow gives, if visible; then the active window;
    // then the first visible top-level window, skipping message boxes. Null is returned when there
    // is none.
    if (CurrentWindow) {
        if (QWidget* w = CurrentWindow(); w && w->isVisible()) return w;
    }
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible() && !qobject_cast<QMessageBox*>(w)) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w)) return w;
    return nullptr;
}

void QtErrorBox::ShowNext() {
    scheduled_ = false;
    if (box_ || pending_.empty()) return;
    QWidget* parent = Parent();
    // A window just shown is not on screen yet: a box over nothing would
    // come before the game it belongs to.
    const bool onScreen = parent && parent->windowHandle() && parent->windowHandle()->isExposed();
    // After 100 retries the box is shown even with no parent on screen.
    if (!onScreen && waits_ < kMostWaits) {
        ++waits_;
        scheduled_ = true;
        QTimer::singleShot(kWaitForScreenMs, this, &QtErrorBox::ShowNext);
        return;
    }
    waits_ = 0;
    // The message is copied before pop_front destroys the queued one.
    const Message m = pending_.front();
    pending_.pop_front();
    auto* box = new QMessageBox(QMessageBox::Critical, m.title, m.text, QMessageBox::Ok, parent);
    // The box deletes itself on close, and finished clears box_ first so the next box can be
    // shown.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    connect(box, &QDialog::finished, this, [this] {
        box_.clear();
        if (!pending_.empty() && !scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, &QtErrorBox::ShowNext);
        }
    });
    box_ = box;
    box->show();
}

QMessageBox* QtErrorBox::Showing() const { return box_.data(); }

}  // namespace quintavo
