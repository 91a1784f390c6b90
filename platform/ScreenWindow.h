// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QSize>

#include <functional>

class QWidget;
class QWindow;

namespace quintavo {

// Makes a top-level screen of the game: borderless, fixed client size, black.
// With no title bar to take hold of, a drag that starts on a part of it that
// takes no click (no element there, or one that is not clickable: the
// background, a picture, a caption) moves it, as the window system moves a
// window by its title bar; presses, releases and clicks reach the elements
// exactly as before.
void MakeGameWindow(QWidget& window, QSize clientSize);

// How a drag asks the window system to move a window: QWindow::startSystemMove
// (Wayland and X11 window managers), unless a test puts its own in place.
// Returns the one it replaces.
using WindowMover = std::function<void(QWindow&)>;
WindowMover SetWindowMover(WindowMover mover);

// Puts a top-level window at the centre of the screen it is on, so that the
// screens of the same size lie exactly over each other.
void CentreOnScreen(QWidget& window);

// How an owned window lies against its owner.
enum class Owned {
    // Over the owner, taking its keys (the double-up and rules screens).
    Over,
    // Beside the owner (the coach): shown without taking the keyboard, so the
    // owner keeps its keys; a click may still focus it.
    Beside,
};

// Makes a game window belong to its owner (the double-up and rules screens to
// the table): a borderless dialog transient for the owner, so that the window
// manager keeps it above the owner and the taskbar shows the owner alone.
// Activating the owner while the window shows brings the window forward; one
// lying over the owner also takes the keyboard then, and a key that reaches
// the owner goes to it. Hiding a window that had the keyboard hands it back
// to the owner. One lying over the owner is not moved by a drag: it stays
// exactly over the table; one beside it is.
void MakeOwnedWindow(QWidget& window, QWidget& owner, Owned how = Owned::Over);

}  // namespace quintavo
