#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/platform/Clock.h"
#include "app/platform/DataPaths.h"
#include "app/platform/QtClock.h"
#include "app/platform/QtErrorBox.h"
#include "app/platform/SdlSound.h"

class QKeyEvent;
class QMovie;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace quintavo {

// Verdana where the machine has it, DejaVu Sans elsewhere, at a height in pixels.
QFont GameFont(int pixelHeight, bool bold = true);

enum class Fit { Stretch, KeepAspectCentred, Centre };

// A picture element: shows a copy of a picture, takes clicks while enabled.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Fit fit = Fit::Stretch);
    void SetPicture(const QPixmap& picture);
    void ClearPicture();
    void SetHandCursor(bool on);
    void SetHint(const QString& tooltip);

    Fit FitMode() const { return fit_; }
    bool HasPicture() const { return !picture_.isNull(); }
    const QPixmap& Picture() const { return picture_; }

    // A key or a screen reader's press standing for a click: emits clicked
    // only where a click at the centre would reach this element (enabled,
    // shown, nothing lying over it). Returns whether it did.
    bool Press();
    // Whether anything listens to its clicks: a clickable picture is a button
    // to a screen reader, any other a graphic.
    bool TakesClicks() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Render();

    Fit fit_;
    QPixmap picture_;
};

// An animated GIF element. Still on frame 0 until started; Stop keeps the
// frame it stopped on; the frames run at the GIF's own frame times.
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
    QMovie* Movie() const { return movie_; }

private:
    QMovie* movie_;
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

    // As PictureBox::Press and PictureBox::TakesClicks.
    bool Press();
    bool TakesClicks() const;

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

// The picture store: every store picture decoded once at construction; never shown.
class TRISORSE : public QWidget {
    Q_OBJECT
public:
    explicit TRISORSE(QWidget* parent = nullptr);
    ~TRISORSE() override;

    // The name must be a store name; any other is a programming error.
    const QPixmap& Picture(std::string_view name) const;
    QByteArray Jpeg(std::string_view name) const;  // the stored bytes, unchanged
    bool Has(std::string_view name) const;

    // Every store name, in catalogue order.
    static const std::vector<std::string>& Names();
    // Bytes held: decoded pixels plus JPEG data.
    std::size_t MemoryBytes() const;

private:
    struct Entry {
        QPixmap picture;
        QByteArray jpeg;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

// Decodes a JPEG with TurboJPEG; a null image when the data is not a JPEG.
QImage DecodeJpeg(const QByteArray& jpeg);

// The modifiers that make a key another command (Ctrl, Alt, Meta). Shift, the
// keypad and AltGr only choose which character a key gives: "?" and "/" need
// Shift on many layouts.
Qt::KeyboardModifiers CommandModifiers(const QKeyEvent& key);

// Sets what a screen reader calls the element, only when that changes: every
// setting raises a name-changed event, which a reader announces.
void SetSpokenName(QWidget* widget, const QString& name);

// A screen's own picture (JPEG, or the first frame of a GIF), e.g. ":/table/Button2.jpg".
QPixmap ScreenPicture(const QString& resource);

}  // namespace quintavo
