// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace quintavo {

void MakeGameWindow(QWidget& window, QSize clientSize) {
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(clientSize);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    CentreOnScreen(window);
}

namespace {

class Ownership final : public QObject {
public:
    Ownership(QWidget& window, QWidget& owner, Owned how)
        : QObject(&window), window_(window), owner_(&owner), how_(how) {
        window.installEventFilter(this);
        owner.installEventFilter(this);
    }
    ~Ownership() override {
        if (owner_) owner_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!owner_) return false;
        if (watched == owner_ && event->type() == QEvent::WindowActivate && window_.isVisible()) {
            // The taskbar entry or Alt+Tab brought the owner forward: what lies
            // over it comes with it and takes the keys. (activateWindow would
            // do nothing: an owned window counts as active with its owner.)
            window_.raise();
            if (how_ == Owned::Over)
                if (QWindow* handle = window_.windowHandle()) handle->requestActivate();
        } else if (how_ == Owned::Over && watched == owner_ && event->type() == QEvent::KeyPress &&
                   window_.isVisible()) {
            // The window system gave the owner the focus while this window
            // lies over it: the key is this window's, as a click there would be.
            if (QWindow* handle = window_.windowHandle()) handle->requestActivate();
            QCoreApplication::sendEvent(&window_, event);
            return true;
        } else if (watched == &window_ && event->type() == QEvent::Hide && owner_->isVisible()) {
            // A window beside the owner gives back only a keyboard it had.
            if (how_ == Owned::Over || QGuiApplication::focusWindow() == window_.windowHandle())
                owner_->activateWindow();
        }
        return false;
    }

private:
    QWidget& window_;
    QPointer<QWidget> owner_;
    Owned how_;
};

}  // namespace

void MakeOwnedWindow(QWidget& window, QWidget& owner, Owned how) {
    // X11 names the owner (WM_TRANSIENT_FOR) only for windows of a dialog type.
    window.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (how == Owned::Beside) window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.winId();
    owner.winId();
    window.windowHandle()->setTransientParent(owner.windowHandle());
    new Ownership(window, owner, how);
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The work area, as the table and the double-up screen use: a taskbar
    // must not shift one screen against the others it lies over.
    const QRect desktop = screen->availableGeometry();
    window.move(desktop.x() + (desktop.width() - window.width()) / 2,
                desktop.y() + (desktop.height() - window.height()) / 2);
}

}  // namespace quintavo
