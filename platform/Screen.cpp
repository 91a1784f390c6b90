// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "platform/ScreenWindow.h"
#include "platform/Widgets.h"

namespace quintavo {

Screen::Screen(const char* objectName, QSize clientSize, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(objectName));
    MakeGameWindow(*this, clientSize);
}

void Screen::MakeElements(Elements when) {
    // With Later, the build waits for EnsureBuilt, which a show, a key press, Element or Bindings
    // brings about.
    if (when == Elements::Now) EnsureBuilt();
}

void Screen::EnsureBuilt() {
    if (built_) return;
    // The flag is set before Build, so an EnsureBuilt reached from inside Build (through Element,
    // say) does not build a second time.
    built_ = true;
    Build();
    // A refresh asked for before the elements existed runs once, right after the build; exchange
    // also clears the request.
    if (std::exchange(refreshWanted_, false)) Refresh();
}

bool Screen::ElementsReady() {
    // Refresh uses this to bail out early, and the refresh is kept so that EnsureBuilt runs it
    // after the build.
    if (!built_) refreshWanted_ = true;
    return built_;
}

void Screen::setVisible(bool visible) {
    // Building comes before QWidget::setVisible, so the children made in Build are shown along
    // with the window.
    if (visible) EnsureBuilt();
    QWidget::setVisible(visible);
}

void Screen::SetKeys(std::vector<KeyBinding> keys) {
    keys_ = std::move(keys);
    // Filters are needed only for rows that act before the children, and only the children
    // existing now get them.
    if (std::ranges::none_of(keys_, &KeyBinding::beforeChildren)) return;
    for (QWidget* child : findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus) child->installEventFilter(this);
}

bool Screen::Dispatch(const QKeyEvent& event, bool atChild) {
    const Qt::KeyboardModifiers modifiers = CommandModifiers(event);
    for (const KeyBinding& binding : keys_) {
        // The modifiers CommandModifiers reports must equal the row's exactly, so Shift+F does not
        // match a plain F row.
        if (binding.key != event.key() || binding.modifiers != modifiers) continue;
        // At a child, the first matching row decides: if it does not act before the children, the
        // child keeps the key even where a later row does.
        if (atChild && !binding.beforeChildren) return false;
        // The repeat is still swallowed, so the child and the default handler never see it.
        if (event.isAutoRepeat() && !binding.repeats) return true;  // a held key is one click, not a stream of deals
        if (binding.action) {
            binding.action();
        } else if (!binding.elements.empty()) {
            // If none of the elements is visible, the last one is pressed. For example, with
            // {Deal, Take} and Deal hidden, Take is pressed; with both hidden, Take is pressed
            // too.
            PictureBox* target = binding.elements.back();
            for (PictureBox* element : binding.elements) {
                if (element->isVisible()) {
                    target = element;
                    break;
                }
            }
            target->Press();
        }
        return true;
    }
    return false;
}

void Screen::keyPressEvent(QKeyEvent* event) {
    EnsureBuilt();
    if (!Dispatch(*event, false)) QWidget::keyPressEvent(event);
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched != this && Dispatch(*static_cast<QKeyEvent*>(event), true))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ShowFigure(Shown<Points>& shown, TextLabel& label, Points figure, const char* name) {
    // When the figure is unchanged, both the label and its spoken name are left untouched.
    if (!shown.Changed(figure)) return;
    label.setText(QString::number(figure));
    //: A figure for a screen reader: "Credit: 105".
    SetSpokenName(&label, QCoreApplication::translate("Figure", "%1: %2")
                              .arg(QCoreApplication::translate("Figure", name))
                              .arg(figure));
}

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Only the first paint matters, so the filter removes itself.
            target->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, target, std::move(then_));
            // deleteLater is used because the object is still running inside its own eventFilter.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

// The watch is the window's child, so it is destroyed with a window that never paints.
void AfterFirstPaint(QWidget& window, std::function<void()> then) { new FirstPaintWatch(window, std::move(then)); }

}  // namespace quintavo
