#pragma once
#include <QSize>

class QWidget;

namespace quintavo {

// Makes a top-level screen of the game: borderless, fixed client size, black.
void MakeGameWindow(QWidget& window, QSize clientSize);

// Puts a top-level window at the centre of the screen it is on, so that the
// screens of the same size lie exactly over each other.
void CentreOnScreen(QWidget& window);

// Makes a game window belong to its owner (the double-up and rules screens to
// the table): a borderless dialog transient for the owner, so that the window
// manager keeps it above the owner and the taskbar shows the owner alone.
// Activating the owner while the window shows brings the window forward
// instead, a key that reaches the owner then goes to the window, and hiding
// the window hands the keyboard back to the owner.
void MakeOwnedWindow(QWidget& window, QWidget& owner);

}  // namespace quintavo
