// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Widgets.h"

#include <QFontMetrics>
#include "platform/PictureStore.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <functional>
#include <utility>

namespace quintavo {

int PictureScale() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? 2 : 1; }

QString ScaledResource(const QString& resource, int scale) {
    if (scale <= 1) return resource;
    const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? resource + QStringLiteral("@2x") : resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

// The family is picked once, on the first call, from the installed fonts, and falls back to DejaVu
// Sans when Verdana is missing. The size is set in pixels, so text keeps its height in the fixed
// pixel layout whatever the screen's DPI.
QFont GameFont(int pixelHeight, bool bold) {
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

namespace {

void Place(QWidget* widget, const QString& objectName, QRect geometry) {
    widget->setObjectName(objectName);
    widget->setGeometry(geometry);
}

// A press that is dragged off the widget before release is not a click, because the release point
// must lie inside the widget's own rectangle.
bool IsClick(const QWidget* widget, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

// The picture at a logical size on a screen of ratio dpr: exactly its pixels
// when they fit, else smoothly scaled to the device pixels.
QPixmap AtDevicePixels(const QPixmap& picture, QSize logical, qreal dpr) {
    // For example, a logical 130x140 box at ratio 1.5 needs 195x210 device pixels, so a 260x280
    // @2x picture is scaled down to that. Setting the ratio on the result makes it draw at 130x140
    // logical pixels.
    const QSize device = (QSizeF(logical) * dpr).toSize();
    QPixmap shown = picture.size() == device ? picture
                                             : picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown.setDevicePixelRatio(dpr);
    return shown;
}

// Where a click at the element's centre lands: on the element itself only if
// it is enabled, shown and on top there (the jackpot banner takes the clicks of
// the buttons under it).
bool ClickAtCentreReaches(QWidget* widget) {
    if (!widget->isEnabled() || !widget->isVisible()) return false;
    QWidget* window = widget->window();
    // childAt gives the deepest widget at that point, so a sibling above the element, or a child
    // of its own, makes the answer false.
    return window->childAt(widget->mapTo(window, widget->rect().center())) == widget;
}

// A game element to a screen reader. One that takes clicks is a button whose
// press is the click; any other keeps its plain role. Asked at every query, as
// the element may be queried (by a name set while it is built) before it is
// made clickable.
class ElementAccessible final : public QAccessibleWidget {
public:
    // The behaviour is held as callables, so the widget's state is read at each query rather than
    // fixed when the interface is made.
    struct Behaviour {
        QAccessible::Role plainRole;
        std::function<bool()> takesClicks;     // empty: never
        std::function<bool()> press;
        std::function<QString()> fallbackName;  // when no accessible name is set
    };
    ElementAccessible(QWidget* widget, Behaviour behaviour)
        : QAccessibleWidget(widget, behaviour.plainRole), behaviour_(std::move(behaviour)) {}

    QAccessible::Role role() const override { return Pressable() ? QAccessible::Button : behaviour_.plainRole; }
    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        // Only the Name text falls back, and only when no accessible name is set. Without a
        // fallbackName the name stays empty.
        if (t == QAccessible::Name && text.isEmpty() && behaviour_.fallbackName) text = behaviour_.fallbackName();
        return text;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // When the element is pressable, the press action is listed first, ahead of the ones
        // QAccessibleWidget offers.
        if (Pressable()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        // A press goes through the element's Press, which may refuse if the centre is covered. The
        // refusal is not reported to the screen reader.
        if (action == pressAction() && Pressable())
            behaviour_.press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // An empty takesClicks callable counts as never clickable, which is how ShadowLabel gets no
    // press action.
    bool Pressable() const { return behaviour_.takesClicks && behaviour_.takesClicks(); }
    Behaviour behaviour_;
};

// Matches the exact class name, so only these three classes get the game's interface. Any other
// object gets nullptr, which leaves it to Qt's other factories or its default.
QAccessibleInterface* GameAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        auto* box = static_cast<PictureBox*>(object);
        return new ElementAccessible(box, {QAccessible::Graphic, [box] { return box->TakesClicks(); },
                                           [box] { return box->Press(); }, nullptr});
    }
    if (className == QLatin1String(TextLabel::staticMetaObject.className())) {
        auto* label = static_cast<TextLabel*>(object);
        return new ElementAccessible(label, {QAccessible::StaticText, [label] { return label->TakesClicks(); },
                                             [label] { return label->Press(); }, [label] { return label->text(); }});
    }
    if (className == QLatin1String(ShadowLabel::staticMetaObject.className())) {
        auto* heading = static_cast<ShadowLabel*>(object);
        return new ElementAccessible(heading, {QAccessible::StaticText, nullptr, nullptr,
                                               [heading] { return heading->Text(); }});
    }
    return nullptr;
}

void InstallAccessibility() {
    // The static local runs its initialiser once, so the factory is registered once however many
    // elements are built.
    static const bool installed = [] {
        QAccessible::installFactory(GameAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

// ---- PictureBox

PictureBox::PictureBox(QWidget* parent, const QString& objectName, QRect geometry, Fit fit)
    : QLabel(parent), fit_(fit) {
    // Installed before the widget is named, so a query made while the element is still being built
    // already gets the game's interface.
    InstallAccessibility();
    Place(this, objectName, geometry);
    setScaledContents(fit_ == Fit::Stretch);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::SetPicture(const QPixmap& picture) {
    // Dropping a pending resource here stops a later Loaded from overwriting the picture just
    // given.
    resource_.clear();
    picture_ = picture;
    Render();
}

void PictureBox::SetPictureResource(const QString& resource) {
    picture_ = QPixmap();
    clear();
    resource_ = resource;
    // Decoding is deferred: a hidden box reads its file only when shown, painted or asked for
    // through Loaded.
    if (isVisible()) Loaded();
}

const PictureBox& PictureBox::Loaded() const {
    if (!resource_.isEmpty()) {
        auto* self = const_cast<PictureBox*>(this);
        // The resource is emptied before loading, so the Render that follows, and any repaint,
        // does not load it again.
        self->picture_ = ScreenPicture(std::exchange(self->resource_, QString()));
        self->Render();
    }
    return *this;
}

void PictureBox::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    Loaded();
}

void PictureBox::ClearPicture() {
    resource_.clear();
    picture_ = QPixmap();
    clear();
}

void PictureBox::SetHandCursor(bool on) {
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void PictureBox::SetHint(const QString& tooltip) { setToolTip(tooltip); }

// Emits clicked only when a real click at the centre would reach this box, and returns whether it
// did.
bool PictureBox::Press() {
    if (!ClickAtCentreReaches(this)) return false;
    emit clicked();
    return true;
}

void PictureBox::SetClickable(bool clickable) {
    clickable_ = clickable;
    SetHandCursor(clickable);
}

void PictureBox::Render() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    // The logical size is the pixel size divided by the picture's ratio. For example, a 260x280
    // picture at ratio 2 gives 130x140.
    const QSize logical = picture_.deviceIndependentSize().toSize();
    switch (fit_) {
    case Fit::Stretch:  // the label scales its contents to the box's device pixels
        setPixmap(picture_);
        break;
    case Fit::Centre:
        setPixmap(AtDevicePixels(picture_, logical, devicePixelRatioF()));
        break;
    case Fit::KeepAspectCentred:
        // A picture whose logical size already equals the box keeps it; any other is fitted inside
        // the box. For example, a 200x100 picture in a 130x140 box is shown at 130x65, centred.
        setPixmap(AtDevicePixels(picture_, logical == size() ? size() : logical.scaled(size(), Qt::KeepAspectRatio),
                                 devicePixelRatioF()));
        break;
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsClick(this, event)) emit clicked();
}

// A disabled picture only stops taking clicks: it keeps its colours, where
// QLabel would grey it (the cards of a finished hand stay readable).
void PictureBox::paintEvent(QPaintEvent* event) {
    // A deferred picture is loaded before painting, so it appears on the first paint.
    Loaded();
    const QPixmap shown = pixmap();
    if (isEnabled() || shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect box = contentsRect();
    // Drawing follows QLabel's own placement: scaled contents fill the box, otherwise the picture
    // sits at its logical size, aligned within the box.
    if (hasScaledContents()) {
        painter.drawPixmap(box, shown);
    } else {
        painter.drawPixmap(
            QStyle::alignedRect(layoutDirection(), alignment(), shown.deviceIndependentSize().toSize(), box), shown);
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Only this fit depends on the box size. Stretch is rescaled by QLabel itself, and Centre is
    // drawn at the picture's own logical size.
    if (fit_ == Fit::KeepAspectCentred) Render();
}

// ---- GifAnimator

GifAnimator::GifAnimator(QWidget* parent, const QString& objectName, QRect geometry, const QString& resource)
    : QLabel(parent),
      scale_(PictureScale()),
      movie_(new QMovie(PictureResource(resource, scale_, GameLanguage()), QByteArray(), this)) {
    Place(this, objectName, geometry);
    setAlignment(Qt::AlignCenter);
    // The frames fill the box, so a frame's changed part maps onto the box in proportion.
    setScaledContents(true);
    // Keeping every decoded frame lets SetFrame and Start jump to any frame without decoding the
    // file again.
    movie_->setCacheMode(QMovie::CacheAll);
    setMovie(movie_);
}

QMovie* GifAnimator::Primed() const {
    // The first call that needs a frame shows frame 0. Because SetFrame marks the movie as primed,
    // a frame chosen before then is not reset to 0.
    if (!std::exchange(primed_, true)) movie_->jumpToFrame(0);
    return movie_;
}

void GifAnimator::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    Primed();
}

void GifAnimator::Start() {
    Primed();
    // Start is idempotent: a running movie is left alone, a paused one resumes from its frame, and
    // a stopped one starts.
    switch (movie_->state()) {
    case QMovie::Running:
        break;
    case QMovie::Paused:
        movie_->setPaused(false);
        break;
    case QMovie::NotRunning:
        movie_->start();
        break;
    }
}

// Pausing rather than stopping keeps the frame on show, and the next Start goes on from it.
void GifAnimator::Stop() {
    if (movie_->state() == QMovie::Running) movie_->setPaused(true);
}

void GifAnimator::SetFrame(int frame) {
    primed_ = true;
    movie_->jumpToFrame(frame);
}

bool GifAnimator::Animating() const { return movie_->state() == QMovie::Running; }

int GifAnimator::CurrentFrame() const { return Primed()->currentFrameNumber(); }

int GifAnimator::FrameCount() const { return Primed()->frameCount(); }

// The current frame is painted stretched to the contents rectangle with smooth scaling, so an @2x
// frame fills the logical box.
void GifAnimator::paintEvent(QPaintEvent*) {
    const QPixmap frame = Primed()->currentPixmap();
    if (frame.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect(), frame);
}

// ---- TextLabel

TextLabel::TextLabel(QWidget* parent, const QString& objectName, QRect geometry, int pixelHeight, QColor colour,
                     Qt::Alignment align, bool autoWidth)
    : QLabel(parent), colour_(colour), autoWidth_(autoWidth) {
    InstallAccessibility();
    Place(this, objectName, geometry);
    setFont(GameFont(pixelHeight));
    setAlignment(align);
    // A zero margin lets the text start at the box edge, which FitWidth's width sum relies on.
    setMargin(0);
    ApplyPalette();
}

QColor TextLabel::DisabledColour() { return QColor(128, 128, 128); }

bool TextLabel::Press() {
    if (!ClickAtCentreReaches(this)) return false;
    emit clicked();
    return true;
}

void TextLabel::SetClickable(bool clickable) {
    clickable_ = clickable;
    if (clickable)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TextLabel::SetColour(QColor colour) {
    colour_ = colour;
    ApplyPalette();
}

void TextLabel::SetBackground(std::optional<QColor> colour) {
    background_ = colour;
    ApplyPalette();
}

// Active and inactive text share the chosen colour, while disabled text is always the fixed grey.
void TextLabel::ApplyPalette() {
    QPalette pal = palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour_);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour_);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, DisabledColour());
    if (background_) pal.setColor(QPalette::Window, *background_);  // all groups: the box keeps its colour when disabled
    setPalette(pal);
    // Without a background colour the label stays transparent over its parent.
    setAutoFillBackground(background_.has_value());
}

// This hides QLabel::setText, which is not virtual: text set through a QLabel pointer or reference
// does not refit the width.
void TextLabel::setText(const QString& text) {
    QLabel::setText(text);
    if (autoWidth_) FitWidth();
}

void TextLabel::FitWidth() {
    // For example, text advancing 57 px with no margin and no frame gives a width of 57.
    const int width = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 2 * frameWidth();
    QRect box = geometry();
    if (alignment() & Qt::AlignRight)
        box.setLeft(box.right() + 1 - width);  // a right-aligned label keeps its right edge
    else
        box.setWidth(width);
    setGeometry(box);
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (IsClick(this, event)) emit clicked();
}

// ---- ShadowLabel

ShadowLabel::ShadowLabel(QWidget* parent, const QString& objectName, QRect geometry, const QString& text,
                         int pixelHeight, QColor textColour, QColor shadowColour)
    : QWidget(parent), text_(text), textColour_(textColour), shadowColour_(shadowColour) {
    InstallAccessibility();
    Place(this, objectName, geometry);
    setFont(GameFont(pixelHeight));
}

void ShadowLabel::SetText(const QString& text) {
    text_ = text;
    update();
}

// The shadow is drawn first, one pixel up and left, so the text painted afterwards covers it.
void ShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(shadowColour_);
    painter.drawText(rect().translated(-1, -1), Qt::AlignCenter, text_);
    painter.setPen(textColour_);
    painter.drawText(rect(), Qt::AlignCenter, text_);
}

Qt::KeyboardModifiers CommandModifiers(const QKeyEvent& key) {
    // Shift, keypad and group-switch are ignored, so a shortcut still matches when the layout
    // needs Shift, or the keypad, to type its key.
    return key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

void SetSpokenName(QWidget* widget, const QString& name) {
    // The name is set only when it changes, so no name change is reported to screen readers when
    // it stays the same.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// ---- screen pictures

QRect CardPlace(int k) {
    // k must be 0 to 4: five card places share the top edge 184 and the size 130x140.
    static constexpr int kLeft[] = {7, 144, 280, 416, 552};
    return QRect(kLeft[k], 184, 130, 140);
}

// JPEGs go through DecodeJpeg, and every other format through QImageReader. The ratio is set to
// the scale, so an @2x file draws at its logical size. A failed read only trips the debug
// assertion; otherwise it yields a null pixmap.
QPixmap ScreenPicture(const QString& resource) {
    const int scale = PictureScale();
    const QString path = PictureResource(resource, scale, GameLanguage());
    QImage image;
    QString error;
    if (path.endsWith(QLatin1String(".jpg"))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) image = DecodeJpeg(file.readAll());
        // The error text is taken whether or not the open succeeded; it is used only in the
        // assertion's message.
        error = file.errorString();
    } else {
        QImageReader reader(path);  // a GIF gives its first frame
        image = reader.read();
        error = reader.errorString();
    }
    Q_ASSERT_X(!image.isNull(), "ScreenPicture", qPrintable(path + QStringLiteral(": ") + error));
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(scale);
    return picture;
}

// The label only ever grows, leftwards, keeping its right edge. Unlike FitWidth, margins and frame
// are not added.
void GrowLeftToText(TextLabel& label) {
    const int needed = label.fontMetrics().horizontalAdvance(label.text());
    if (needed <= label.width()) return;
    QRect box = label.geometry();
    box.setLeft(box.right() + 1 - needed);
    label.setGeometry(box);
}

// First the font is condensed, then it shrinks one pixel at a time until the text fits or the size
// reaches minPixels, where it may still be too wide. A font sized in points reports a pixelSize of
// -1, so for it only the condensing is tried.
QFont FittingFont(QFont font, const QString& text, int width, int minPixels) {
    const auto fits = [&] { return QFontMetrics(font).horizontalAdvance(text) <= width; };
    if (fits()) return font;
    font.setStretch(QFont::Condensed);
    while (!fits() && font.pixelSize() > minPixels) font.setPixelSize(font.pixelSize() - 1);
    return font;
}

}  // namespace quintavo
