#pragma once
#include <functional>

class QWidget;

namespace quintavo {

// Runs then once window has painted for the first time and that paint has
// reached the screen: for work the first window does not need.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace quintavo
