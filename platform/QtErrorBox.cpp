// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtErrorBox.h"

#include <QCoreApplication>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWindow>

namespace quintavo {

QtErrorBox::QtErrorBox() = default;

// Event filters come off before the box goes. box_ is a QPointer, so it is already null when a
// closed box has deleted itself.
QtErrorBox::~QtErrorBox() {
    StopWaiting();
    if (box_) delete box_.data();
}

void QtErrorBox::ShowErrorFrom(const std::string& title, const char* messageTemplate,
                               const std::vector<std::string>& args) {
    // The template is translated in the "Error" context first, and then Fill puts the arguments
    // into the translated text.
    ShowError(title, Fill(QCoreApplication::translate("Error", messageTemplate).toStdString(), args));
}

void QtErrorBox::ShowError(const std::string& title, const std::string& message) {
    pending_.push_back({QString::fromStdString(title), QString::fromStdString(message)});
    // While a box is open, the message only waits in the queue; the box's finished handler
    // schedules the next one.
    if (!box_) ScheduleNext();
}

void QtErrorBox::ScheduleNext() {
    // This keeps the queued ShowNext calls to one, and ShowNext clears the flag first thing.
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &QtErrorBox::ShowNext, Qt::QueuedConnection);
}

QWidget* QtErrorBox::Parent() const {
    QWidget* front = nullptr;
    // A listener may set front; it stays null where none knows the window in front.
    CurrentWindow.Emit(front);
    if (front && front->isVisible()) return front;
    // A message box is never taken as the parent, so a new box does not open over an old one.
    if (QWidget* w = QApplication::activeWindow(); w && w->isVisible() && !qobject_cast<QMessageBox*>(w)) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<QMessageBox*>(w)) return w;
    return nullptr;
}

void QtErrorBox::ShowNext() {
    scheduled_ = false;
    // A queued call that arrives after a box has opened, or after the queue has emptied, does
    // nothing.
    if (box_ || pending_.empty()) return;
    // Filters from an earlier wait are dropped, since the parent chosen now may be a different
    // window.
    StopWaiting();
    QWidget* parent = Parent();
    // A window just shown is not on screen yet: a box over nothing would
    // come before the game it belongs to.
    if (!parent || !parent->windowHandle() || !parent->windowHandle()->isExposed()) {
        WaitForScreen(parent);
        return;
    }
    // The message is copied out before pop_front destroys the front element.
    const Message m = pending_.front();
    pending_.pop_front();
    auto* box = new QMessageBox(QMessageBox::Critical, m.title, m.text, QMessageBox::Ok, parent);
    // The box frees itself when OK closes it, and box_ then turns null by itself.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The next message is scheduled rather than shown here, so it opens from the event loop once
    // this box is gone.
    connect(box, &QDialog::finished, this, [this] {
        box_.clear();
        if (!pending_.empty()) ScheduleNext();
    });
    box_ = box;
    box->show();
}

QMessageBox* QtErrorBox::Showing() const { return box_.data(); }

void QtErrorBox::WaitForScreen(QWidget* parent) {
    if (!parent) {
        // With no visible window, the application-wide filter sees every object's events until
        // some window is shown.
        waitingForAnyWindow_ = true;
        qApp->installEventFilter(this);
        return;
    }
    waitingFor_ = parent;
    parent->installEventFilter(this);
    if (QWindow* window = parent->windowHandle()) {
        waitingWindow_ = window;
        window->installEventFilter(this);
    }
    // Gone before it came on screen: the box looks for another window.
    parentGone_ = connect(parent, &QObject::destroyed, this, &QtErrorBox::ScheduleNext);
}

void QtErrorBox::StopWaiting() {
    // qApp can already be gone when this runs from the destructor.
    if (waitingForAnyWindow_ && qApp) qApp->removeEventFilter(this);
    waitingForAnyWindow_ = false;
    if (waitingFor_) waitingFor_->removeEventFilter(this);
    if (waitingWindow_) waitingWindow_->removeEventFilter(this);
    waitingFor_.clear();
    waitingWindow_.clear();
    disconnect(parentGone_);
}

bool QtErrorBox::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (waitingForAnyWindow_) {
        if (type == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !qobject_cast<QMessageBox*>(w))
                ScheduleNext();
    } else if (watched == waitingWindow_) {
        // Expose also arrives when a window is taken off the screen, so only an exposed window
        // lets the box open.
        if (type == QEvent::Expose && waitingWindow_->isExposed()) ScheduleNext();
    } else if (watched == waitingFor_) {
        // Shown: its window exists from now on. Hidden: another window is in front.
        if (type == QEvent::Show && !waitingWindow_ && waitingFor_->windowHandle()) {
            // The window handle exists only from the Show event onwards, so its expose events are
            // watched from now on.
            waitingWindow_ = waitingFor_->windowHandle();
            waitingWindow_->installEventFilter(this);
        } else if (type == QEvent::Hide) {
            ScheduleNext();
        }
    }
    // Events are only watched, never consumed, so the watched windows still get all of them.
    return QObject::eventFilter(watched, event);
}

}  // namespace quintavo
