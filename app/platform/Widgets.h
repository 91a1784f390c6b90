#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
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

// The artwork set the screens ask for: 2 (the "@2x" pictures, drawn at twice
// the pixels) where any screen's device pixel ratio is above 1, fractional
// ratios included, else 1. Sizes and places stay in logical pixels.
int PictureScale();

// The resource of a picture in a set: ":/table/Button2.jpg" at 2 is
// ":/table/Button2@2x.jpg".
QString ScaledResource(const QString& resource, int scale);

// Verdana where the machine has it, DejaVu Sans elsewhere, at a height in pixels.
QFont GameFont(int pixelHeight, bool bold = true);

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
    // Whether anything listens to its clicks: a clickable picture is a button
    // to a screen reader, any other a graphic.
    bool TakesClicks() const;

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
    QPixmap picture_;
    QString resource_;  // not yet decoded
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

// The picture store; never shown. Every store picture is decoded once, in the
// set that PictureScale names, on a worker thread that starts with the store,
// so that the screens are built and the chooser shown meanwhile. A picture
// asked for before the worker reached it is decoded there and then.
class TRISORSE : public QWidget {
    Q_OBJECT
public:
    enum class Decode { Now, WhenStarted };
    explicit TRISORSE(QWidget* parent = nullptr);
    // A given set (1 or 2), whatever the screens. WhenStarted leaves the
    // worker to StartDecoding; pictures asked for before are decoded at once.
    TRISORSE(int scale, QWidget* parent, Decode decode = Decode::Now);
    ~TRISORSE() override;

    // The name must be a store name; any other is a programming error. At
    // scale 2 the pixmap has twice the pixels and a device pixel ratio of 2.
    const QPixmap& Picture(std::string_view name) const;
    // The stored 1x bytes, unchanged whatever the set shown: what a saved
    // panel picture holds.
    QByteArray Jpeg(std::string_view name) const;
    bool Has(std::string_view name) const;
    int Scale() const { return scale_; }

    // Every store name, in catalogue order.
    static const std::vector<std::string>& Names();
    // Bytes held: decoded pixels plus the JPEG data of the set shown (waits
    // for every picture).
    std::size_t MemoryBytes() const;
    // Waits until every picture is decoded.
    void WaitUntilDecoded() const;
    // Starts the worker, if not yet.
    void StartDecoding();

private:
    struct Entry;
    Entry& Ready(Entry& entry) const;
    void DecodeAll();

    int scale_;
    std::vector<std::unique_ptr<Entry>> entries_;  // catalogue order
    std::map<std::string, Entry*, std::less<>> byName_;
    mutable std::mutex mutex_;
    mutable std::condition_variable decoded_;
    std::thread worker_;
};

// When a screen makes its elements: in its constructor, or on EnsureBuilt,
// which runs at the latest when the screen is first shown or takes a key. The
// program makes the screens behind the chooser later, once the chooser is on
// screen.
enum class Elements { Now, Later };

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
