#include "app/platform/DeferredSound.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>


namespace quintavo {

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            target->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, target, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

void AfterFirstPaint(QWidget& window, std::function<void()> then) { new FirstPaintWatch(window, std::move(then)); }

}  // namespace quintavo
