// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>

#include "interfaces/ErrorBox.h"
#include "interfaces/Signal.h"

class QEvent;
class QMessageBox;
class QWidget;
class QWindow;

namespace quintavo {

// The standard error box, QMessageBox::critical's look, shown so that it
// never stops a step of the game half-way: the message is queued and the box
// opens from the event loop once the handler that raised it has run to its
// end, over the window the player is looking at and only once that window is
// on screen (its window's expose event, watched by an event filter). It is
// modal to the player's clicks, not to the game's timers; boxes come one
// after another, and the game goes on when OK is pressed.
class QtErrorBox final : public QObject, public ErrorBox {
    Q_OBJECT
public:
    QtErrorBox();
    ~QtErrorBox() override;
    void ShowError(const std::string& title, const std::string& message) override;
    void ShowErrorFrom(const std::string& title, const char* messageTemplate,
                       const std::vector<std::string>& args) override;

    // Asks for the window in front, as the program knows it: a listener that
    // knows sets it. Without one the box takes the active window, or else
    // any visible window.
    Signal<QWidget*&> CurrentWindow;

    QMessageBox* Showing() const;  // the box on screen, if any
    int Pending() const { return static_cast<int>(pending_.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleNext();  // ShowNext from the event loop, once
    void ShowNext();
    QWidget* Parent() const;
    void WaitForScreen(QWidget* parent);
    void StopWaiting();

    struct Message {
        QString title, text;
    };
    std::deque<Message> pending_;
    QPointer<QMessageBox> box_;
    bool scheduled_ = false;
    // What the next box waits for: its parent's window to be exposed, or,
    // with no window on screen at all, any window to be shown.
    QPointer<QWidget> waitingFor_;
    QPointer<QWindow> waitingWindow_;
    bool waitingForAnyWindow_ = false;
    QMetaObject::Connection parentGone_;
};

}  // namespace quintavo
