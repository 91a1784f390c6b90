// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

#include "interfaces/Colour.h"

class QKeyEvent;
class QMovie;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class QShowEvent;

namespace quintavo {

// Verdana where the machine has it, DejaVu Sans elsewhere, at a height in pixels.
QFont GameFont(int pixelHeight, bool bold = true);

inline QColor ToQColor(Colour colour) { return QColor::fromRgb(Rgb(colour)); }

enum class Fit { Stretch, KeepAspectCentred, Centre };

// A picture element: shows a copy of a picture, takes clicks while enabled.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Fit fit = Fit::Stretch);
    void SetPicture(const QPixmap& picture);
    // A screen's own picture (see ScreenPicture), decoded when the box is
    // first shown or asked for its picture: a screen that starts hidden
    // costs nothing at start-up.
    void SetPictureResource(const QString& resource);
    void ClearPicture();
    void SetHandCursor(bool on);
    void SetHint(const QString& tooltip);

    Fit FitMode() const { return fit_; }
    bool HasPicture() const { return !Loaded().picture_.isNull(); }
    const QPixmap& Picture() const { return Loaded().picture_; }

    // A key or a screen reader's press standing for a click: emits clicked
    // only where a click at the centre would reach this element (enabled,
    // shown, nothing lying over it). Returns whether it did.
    bool Press();
    // A clickable picture has a hand cursor and is a button to a screen
    // reader; any other is a graphic. Said where the element is made.
    void SetClickable(bool clickable);
    bool TakesClicks() const { return clickable_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Render();
    const PictureBox& Loaded() const;

    Fit fit_;
    bool clickable_ = false;
    QPixmap picture_;
    QString resource_;  // not yet decoded
};

// An animated GIF element (in the game's language where it holds words).
// Still on frame 0 until started; Stop keeps the frame it stopped on; the
// frames run at the GIF's own frame times.
class GifAnimator : public QLabel {
    Q_OBJECT
public:
    GifAnimator(QWidget* parent, const QString& objectName, QRect geometry, const QString& resource);
    void Start();
    void Stop();
    void SetFrame(int frame);
    bool Animating() const;
    int CurrentFrame() const;
    int FrameCount() const;
    QMovie* Movie() const { return Primed(); }
    // 2 when the frames come from the "@2x" GIF.
    int Scale() const { return scale_; }

protected:
    // The frame fills the box, smoothly scaled to the device pixels when
    // they differ from the frame's.
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The movie on its first frame: decoded when first shown or asked for,
    // so that a screen that starts hidden costs nothing at start-up.
    QMovie* Primed() const;

    int scale_;
    QMovie* movie_;
    mutable bool primed_ = false;
};

// A text label in the game font, greyed when disabled, with a transparent or
// coloured background. With autoWidth its width follows its text.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(QWidget* parent, const QString& objectName, QRect geometry, int pixelHeight, QColor colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool autoWidth = false);
    void SetColour(QColor colour);
    void SetBackground(std::optional<QColor> colour);
    QColor Colour() const { return colour_; }
    std::optional<QColor> Background() const { return background_; }

    // Hides QLabel::setText so that an auto-width label follows its text.
    void setText(const QString& text);
    void SetText(const QString& text) { setText(text); }

    static QColor DisabledColour();

    // As PictureBox::Press, PictureBox::SetClickable and PictureBox::TakesClicks.
    bool Press();
    void SetClickable(bool clickable);
    bool TakesClicks() const { return clickable_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyPalette();
    void FitWidth();

    QColor colour_;
    std::optional<QColor> background_;
    bool autoWidth_;
    bool clickable_ = false;
};

// A heading with a one-pixel shadow to its upper left, centred in its box.
class ShadowLabel : public QWidget {
    Q_OBJECT
public:
    ShadowLabel(QWidget* parent, const QString& objectName, QRect geometry, const QString& text, int pixelHeight,
                QColor textColour, QColor shadowColour);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    QColor TextColour() const { return textColour_; }
    QColor ShadowColour() const { return shadowColour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor textColour_;
    QColor shadowColour_;
};

// Room for a translation, which the English layout never needs. A label
// whose text is wider than its box grows on its left, keeping its right
// edge, where the figure beside it starts.
void GrowLeftToText(TextLabel& label);
// The font that fits text into width: font itself, else its condensed face,
// then a pixel smaller at a time down to minPixels.
QFont FittingFont(QFont font, const QString& text, int width, int minPixels);

// The modifiers that make a key another command (Ctrl, Alt, Meta). Shift, the
// keypad and AltGr only choose which character a key gives: "?" and "/" need
// Shift on many layouts.
Qt::KeyboardModifiers CommandModifiers(const QKeyEvent& key);

// Sets what a screen reader calls the element, only when that changes: every
// setting raises a name-changed event, which a reader announces.
void SetSpokenName(QWidget* widget, const QString& name);

// The row of five cards that the table and the double-up both show: the
// place of card k, 0 .. 4 from the left.
QRect CardPlace(int k);

// A screen's own picture (JPEG, or the first frame of a GIF), e.g.
// ":/table/Button2.jpg", in the game's language where it holds words.
QPixmap ScreenPicture(const QString& resource);

}  // namespace quintavo
