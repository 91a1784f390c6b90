// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QCoreApplication>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "interfaces/Signal.h"
#include "platform/Widgets.h"
#include "rules/Types.h"

class QKeyEvent;

namespace quintavo {

// When a screen makes its elements: in its constructor, or at the latest when
// it is first shown, takes a key or is asked for them (EnsureBuilt). A screen
// that starts hidden then costs nothing at start-up.
enum class Elements { Now, Later };

// The size of the table, and so of the double-up and the rules screen that
// lie over it.
inline constexpr QSize kTableSize(692, 473);

// What one key does on a screen: the click on the first of its elements that
// is shown (two controls may share a place and a key), through
// PictureBox::Press, so the key is refused wherever the click is. A key with
// no element of its own runs an action instead. What it does is said in
// words for the player, as the README's table of keys has it.
struct KeyBinding {
    int key;
    const char* does;  // "the bet coin", "Take": what the key is the click on, or what it does
    std::vector<PictureBox*> elements;
    std::function<void()> action = {};
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;  // beyond those that only choose a character
    bool repeats = false;  // a held key acts again; otherwise it counts once
    // The key is the screen's even where a child of it has the keyboard and
    // would take the key itself (a list searches by letter); otherwise the
    // child has it first and the screen only what the child leaves.
    bool beforeChildren = false;
};

// One element of a screen as data, a row of the screen's table of elements.
// The member the form keeps it in says what it is: the one of `picture`,
// `label` and `animation` that is set; a label kept nowhere has a text, and
// a row with neither is a picture. The texts are the game's English, marked
// with QT_TRANSLATE_NOOP in the form's context ("quintavo::TPRINCIPALE") and
// translated in one place (Screen::MakeRows).
template <class Form>
struct ElementRow {
    const char* name;
    QRect box;
    PictureBox* Form::*picture = nullptr;
    TextLabel* Form::*label = nullptr;
    GifAnimator* Form::*animation = nullptr;
    const char* resource = nullptr;  // a picture or animation of the screen's own
    Fit fit = Fit::Stretch;
    // A label's text, in the game font.
    int pixels = 13;
    bool bold = true;
    Colour colour = Colour::White;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool autoWidth = false;  // the width follows the text
    const char* text = nullptr;
    void (Form::*click)() = nullptr;
    const char* hint = nullptr;    // the tooltip of a picture
    const char* spoken = nullptr;  // what a screen reader calls it, where that never changes
    bool hidden = false;
};

// One of the game's screens: a borderless top-level window of a fixed size
// that makes its elements when first needed, and shows a refresh asked for
// before then once they are made.
class Screen : public QWidget {
    Q_OBJECT
public:
    // Makes the elements if they are not yet made.
    void EnsureBuilt();
    bool Built() const { return built_; }

    // An element by its name ("Image11"), made if need be: how the tests and
    // the tools look at a screen from outside, its widgets being its own.
    template <class T = QWidget>
    T* Element(const QString& name) {
        EnsureBuilt();
        return findChild<T*>(name);
    }

    // Shows the flow's data; screens without a flow show nothing more.
    virtual void Refresh() {}

    // Children made after the window is shown would stay hidden: they are made first.
    void setVisible(bool visible) override;

    // The screen's keys, as it set them when it made its elements.
    const std::vector<KeyBinding>& Bindings() {
        EnsureBuilt();
        return keys_;
    }

    // Keeps a connection for as long as the screen lives: for the start
    // code's wiring whose listener acts on this screen.
    void Keep(Connection connection) { kept_.push_back(std::move(connection)); }

protected:
    Screen(const char* objectName, QSize clientSize, QWidget* parent);
    // The constructor of the screen itself ends with this.
    void MakeElements(Elements when);

    // Makes the elements, in drawing order (a later one lies above an earlier
    // one), and sets the keys.
    virtual void Build() = 0;

    // False until the elements are made; the refresh is then kept for the build.
    bool ElementsReady();

    // The element takes clicks: a hand cursor, a button to a screen reader,
    // and its click runs the handler.
    template <class Element, class Handler>
    Element* Clickable(Element* element, Handler handler) {
        element->SetClickable(true);
        connect(element, &Element::clicked, this, std::move(handler));
        return element;
    }
    template <class Element, class Owner>
    Element* Clickable(Element* element, void (Owner::*handler)()) {
        return Clickable(element, [owner = static_cast<Owner*>(this), handler] { (owner->*handler)(); });
    }

    // Makes the rows' elements in their order (a later one lies above an
    // earlier one) and keeps each in its member of the form.
    template <class Form>
    void MakeRows(std::span<const ElementRow<Form>> rows);

    // Rows that act before the children are watched on the children that
    // exist then: the screen's own, made in Build.
    void SetKeys(std::vector<KeyBinding> keys);
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the key's row, if it has one; only the rows before the children
    // when a child has the key.
    bool Dispatch(const QKeyEvent& event, bool atChild);

    bool built_ = false;
    bool refreshWanted_ = false;
    std::vector<KeyBinding> keys_;
    std::vector<Connection> kept_;
};

template <class Form>
void Screen::MakeRows(std::span<const ElementRow<Form>> rows) {
    Form& form = static_cast<Form&>(*this);
    const char* context = Form::staticMetaObject.className();
    const auto words = [context](const char* text) { return QCoreApplication::translate(context, text); };
    for (const ElementRow<Form>& row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QWidget* made = nullptr;
        if (row.label || row.text) {
            auto* label =
                new TextLabel(this, name, row.box, row.pixels, ToQColor(row.colour), row.align, row.autoWidth);
            if (!row.bold) label->setFont(GameFont(row.pixels, false));
            if (row.text) label->setText(words(row.text));
            if (row.click) Clickable(label, row.click);
            if (row.label) form.*row.label = label;
            made = label;
        } else if (row.animation) {
            made = form.*row.animation = new GifAnimator(this, name, row.box, QString::fromLatin1(row.resource));
        } else {
            auto* picture = new PictureBox(this, name, row.box, row.fit);
            if (row.resource) picture->SetPictureResource(QString::fromLatin1(row.resource));
            if (row.click) Clickable(picture, row.click);
            if (row.hint) picture->SetHint(words(row.hint));
            if (row.picture) form.*row.picture = picture;
            made = picture;
        }
        if (row.spoken) made->setAccessibleName(words(row.spoken));
        if (row.hidden) made->hide();
    }
}

// A value an element shows, kept so that a refresh touches the element only
// when the value changes: refreshes run on every tick of the count-ups.
template <class T>
class Shown {
public:
    // Whether value differs from the one shown last (always true the first
    // time); it is the one shown from now on.
    bool Changed(const T& value) {
        if (shown_ && *shown_ == value) return false;
        shown_ = value;
        return true;
    }

private:
    std::optional<T> shown_;
};

// Shows a figure in its label and names it for a screen reader ("Credit: 105"),
// when it changed; the name is marked in the context "Figure".
void ShowFigure(Shown<Points>& shown, TextLabel& label, Points figure, const char* name);

// Runs then once window has painted for the first time and that paint has
// reached the screen: for work the first window does not need.
void AfterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace quintavo
