#pragma once
#include <QSize>

class QWidget;

namespace quintavo {

// Makes a top-level screen of the game: borderless, fixed client size, black.
void MakeGameWindow(QWidget& window, QSize clientSize);

// Puts a top-level window at the centre of the screen it is on, so that the
// screens of the same size lie exactly over each other.
void CentreOnScreen(QWidget& window);

}  // namespace quintavo
