// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <utility>

#include "platform/Widgets.h"

namespace quintavo {

namespace {

WindowMover& Mover() {
    static WindowMover mover = [](QWindow& window) { window.startSystemMove(); };
    return mover;
}

// Whether the element under a press, or one it lies in, acts on a click. A
// press reaches the window only when no element took it; the game's pictures
// and labels leave it to the window even when they act on the release.
bool TakesClick(QWidget& window, QPoint at) {
    for (QWidget* w = window.childAt(at); w && w != &window; w = w->parentWidget()) {
        if (const auto* box = qobject_cast<PictureBox*>(w); box && box->TakesClicks()) return true;
        if (const auto* label = qobject_cast<TextLabel*>(w); label && label->TakesClicks()) return true;
    }
    return false;
}

// A drag from a part of the window that takes no click moves the window. It
// only watches: every event goes on to where it went before.
class WindowDrag final : public QObject {
public:
    explicit WindowDrag(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("windowDrag"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* press = static_cast<QMouseEvent*>(event);
            pressedAt_.reset();
            if (press->button() == Qt::LeftButton && !TakesClick(window_, press->position().toPoint()))
                pressedAt_ = press->globalPosition().toPoint();
            break;
        }
        case QEvent::MouseMove: {
            const auto* move = static_cast<QMouseEvent*>(event);
            if (!pressedAt_ || !(move->buttons() & Qt::LeftButton)) break;
            if ((move->globalPosition().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
                break;
            pressedAt_.reset();
            if (QWindow* handle = window_.windowHandle()) Mover()(*handle);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
            pressedAt_.reset();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& window_;
    std::optional<QPoint> pressedAt_;  // global: the window moves under the pointer
};

}  // namespace

WindowMover SetWindowMover(WindowMover mover) { return std::exchange(Mover(), std::move(mover)); }

void MakeGameWindow(QWidget& window, QSize clientSize) {
    if (!window.findChild<WindowDrag*>(QString(), Qt::FindDirectChildrenOnly)) new WindowDrag(window);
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
    // Over the owner, it stays exactly over it.
    if (how == Owned::Over) delete window.findChild<WindowDrag*>(QString(), Qt::FindDirectChildrenOnly);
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
