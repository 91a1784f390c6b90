// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QCoreApplication>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Widgets.h"

namespace quintavo {
namespace {

// Converts the grab to RGB32 so every pixel is opaque and can compare equal to an opaque QColor
// such as Qt::red.
QImage Shot(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Counts exact matches only. Anti-aliased glyph edges blend colours and are missed, so text checks
// below assert lower bounds such as "more than 20" rather than exact counts.
int CountOf(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

QPixmap Solid(QSize size, QColor colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// GameFont is expected to be bold unless its second argument is false, and sized in pixels rather
// than points.
TEST(GameFont, IsVerdanaOrDejaVuSansBoldAtItsPixelHeight) {
    const QFont font = GameFont(16);
    EXPECT_TRUE(font.family() == "Verdana" || font.family() == "DejaVu Sans") << font.family().toStdString();
    // QFontInfo reports the family Qt actually resolved, so this fails when the requested family
    // is not installed and another font is used in its place.
    EXPECT_EQ(QFontInfo(font).family(), font.family());  // really there, not a stand-in
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(GameFont(11, false).bold());
}

TEST(TextLabel, IsGreyedWhenDisabled) {
    QWidget window;
    window.setStyleSheet("");
    TextLabel label(&window, "Label22", QRect(0, 0, 120, 24), 18, Qt::red);
    label.setText("WWWW");
    // Wide "W" glyphs at 18 pixels leave well over 20 fully covered pixels, which is enough to
    // tell the text colour is shown.
    EXPECT_GT(CountOf(Shot(label), Qt::red), 20);
    label.setEnabled(false);
    const QImage greyed = Shot(label);
    // While disabled, no pixel may keep the label's own colour, and the text must instead use
    // TextLabel::DisabledColour().
    EXPECT_EQ(CountOf(greyed, Qt::red), 0);
    EXPECT_GT(CountOf(greyed, TextLabel::DisabledColour()), 20);
    // A colour set while disabled shows once enabled again.
    label.SetColour(Qt::yellow);
    // The label is still disabled here, so the colour just set must not appear yet.
    EXPECT_EQ(CountOf(Shot(label), Qt::yellow), 0);
    label.setEnabled(true);
    EXPECT_GT(CountOf(Shot(label), Qt::yellow), 20);
}

TEST(TextLabel, BackgroundIsColouredOrSeeThrough) {
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    TextLabel label(&window, "label1", QRect(0, 0, 60, 20), 12, Qt::white);
    label.setText("1");
    const QImage clear = Shot(window);
    // A point near the label's top right, which the single "1" does not cover, so only the
    // background shows there; with no background set, the black window shows through.
    EXPECT_EQ(clear.pixelColor(55, 2), QColor(Qt::black));
    label.SetBackground(QColor(Qt::blue));
    EXPECT_EQ(label.Background(), QColor(Qt::blue));
    EXPECT_EQ(Shot(window).pixelColor(55, 2), QColor(Qt::blue));
    label.setEnabled(false);  // the box keeps its colour, only the text greys
    EXPECT_EQ(Shot(window).pixelColor(55, 2), QColor(Qt::blue));
    // SetBackground takes an optional colour, and std::nullopt removes the fill so the window
    // behind shows again.
    label.SetBackground(std::nullopt);
    EXPECT_EQ(Shot(window).pixelColor(55, 2), QColor(Qt::black));
}

TEST(TextLabel, AnAutoWidthLabelFollowsItsText) {
    QWidget window;
    // The trailing true makes these labels auto-width. The left one starts only 5 wide and the
    // right one 50 wide, and each should end exactly as wide as its text.
    TextLabel left(&window, "left", QRect(10, 0, 5, 20), 16, Qt::white, Qt::AlignLeft | Qt::AlignVCenter, true);
    TextLabel right(&window, "right", QRect(100, 0, 50, 20), 16, Qt::white, Qt::AlignRight | Qt::AlignVCenter, true);
    TextLabel fixed(&window, "fixed", QRect(10, 30, 50, 20), 16, Qt::white);
    left.setText("1");
    const int narrow = left.width();
    left.setText("100000");
    // Six digits should be well over three times as wide as one. This bound holds even for
    // proportional digits.
    EXPECT_GT(left.width(), 3 * narrow);
    EXPECT_EQ(left.x(), 10);
    EXPECT_EQ(left.width(), left.fontMetrics().horizontalAdvance("100000"));

    right.setText("100000");
    // QRect::right() is x + width - 1, that is 100 + 50 - 1 = 149. A right-aligned auto-width
    // label keeps that edge and moves its x leftward as it widens.
    EXPECT_EQ(right.geometry().right(), 149);  // grows to the left
    EXPECT_EQ(right.width(), right.fontMetrics().horizontalAdvance("100000"));

    fixed.setText("a long text that does not fit");
    // A label without the auto-width flag keeps its 50 pixels whatever its text.
    EXPECT_EQ(fixed.width(), 50);
}

TEST(TextLabel, ClicksOnlyWhileEnabled) {
    QWidget window;
    TextLabel label(&window, "Label1", QRect(0, 0, 60, 20), 12, Qt::white);
    QSignalSpy clicks(&label, &TextLabel::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    label.setEnabled(false);
    QTest::mouseClick(&label, Qt::LeftButton);
    // Only the click made while enabled counts.
    EXPECT_EQ(clicks.count(), 1);
}

TEST(PictureBox, ClicksOnlyWhileEnabledWithTheLeftButtonReleasedInside) {
    QWidget window;
    window.resize(200, 200);
    PictureBox box(&window, "Image25", QRect(10, 10, 50, 80));
    box.SetPicture(Solid({50, 80}, Qt::green));
    QSignalSpy clicks(&box, &PictureBox::clicked);

    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(&box, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
    // The press lands inside the 50-wide box, but the release at x 70 lies outside it, so no click
    // is emitted.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(70, 5));  // dragged off before letting go
    EXPECT_EQ(clicks.count(), 1);

    box.setEnabled(false);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    box.setEnabled(true);
    box.ClearPicture();  // an emptied picture still takes clicks
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 2);
}

TEST(PictureBox, FitsItsPicture) {
    // Each case gives a point that must be red and one that must not, where (-1, -1) skips the
    // second check. Stretch fills the 100 x 50 box. A 20 x 20 picture kept in aspect becomes 50 x
    // 50 at x 25..74. A 400 x 100 picture scales by a quarter to 100 x 25 at y 12..37. Centre
    // leaves 20 x 20 at x 40..59, y 15..34.
    struct Case { Fit fit; QSize picture; QPoint red; QPoint bare; };
    // A 100 x 50 box.
    const Case cases[] = {
        {Fit::Stretch, {20, 20}, {2, 2}, {-1, -1}},              // fills the box
        {Fit::KeepAspectCentred, {20, 20}, {50, 2}, {10, 25}},   // 50 x 50, centred
        {Fit::KeepAspectCentred, {400, 100}, {2, 20}, {50, 2}},  // 100 x 25, centred
        {Fit::Centre, {20, 20}, {50, 25}, {35, 25}},             // unscaled, centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.fit) << " " << c.picture.width());
        PictureBox box(nullptr, "PANNELLO", QRect(0, 0, 100, 50), c.fit);
        box.SetPicture(Solid(c.picture, Qt::red));
        const QImage shot = Shot(box);
        EXPECT_EQ(shot.pixelColor(c.red), QColor(Qt::red));
        if (c.bare.x() >= 0) {
            EXPECT_NE(shot.pixelColor(c.bare), QColor(Qt::red));
        }
        if (c.fit == Fit::Stretch) {
            // Stretch must cover all 100 * 50 = 5000 pixels.
            EXPECT_EQ(CountOf(shot, Qt::red), 100 * 50);
        }
        // Picture() returns the pixmap at the size it was given, not the scaled drawing.
        EXPECT_EQ(box.Picture().size(), c.picture);  // the copy is kept as given
        box.ClearPicture();
        EXPECT_EQ(CountOf(Shot(box), Qt::red), 0);
    }
}

TEST(PictureBox, ADisabledPictureKeepsItsColours) {
    // Disabling must not grey a picture in any fit mode, so all 40 * 40 = 1600 pixels stay red.
    for (Fit fit : {Fit::Stretch, Fit::KeepAspectCentred, Fit::Centre}) {
        SCOPED_TRACE(static_cast<int>(fit));
        PictureBox box(nullptr, "Image25", QRect(0, 0, 40, 40), fit);
        box.SetPicture(Solid({40, 40}, Qt::red));
        box.setEnabled(false);
        EXPECT_EQ(CountOf(Shot(box), Qt::red), 40 * 40);
    }
}

TEST(PictureBox, HintAndHandCursor) {
    PictureBox box(nullptr, "Image13", QRect(152, 8, 29, 40));
    // SetHint becomes the tooltip, and SetHandCursor switches between the pointing hand and the
    // arrow.
    box.SetHint("SEXY/NORMAL");
    box.SetHandCursor(true);
    EXPECT_EQ(box.toolTip(), "SEXY/NORMAL");
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.objectName(), "Image13");
    EXPECT_EQ(box.geometry(), QRect(152, 8, 29, 40));
    box.SetHandCursor(false);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
}

// A key stands for a click at the element's centre: it reaches the element
// only where such a click would.
TEST(PictureBox, PressReachesOnlyWhereAClickAtItsCentreWould) {
    // The box covers the left half and the label the right half. Press reports whether a click at
    // the element's centre would reach it, and emits clicked only when it returns true.
    QWidget window;
    window.resize(200, 100);
    auto* box = new PictureBox(&window, "box", QRect(0, 0, 100, 100));
    auto* label = new TextLabel(&window, "label", QRect(100, 0, 100, 100), 13, Qt::yellow);
    QSignalSpy boxClicks(box, &PictureBox::clicked);
    QSignalSpy labelClicks(label, &TextLabel::clicked);

    // An unshown window has no visible widget at the centre, so Press fails.
    EXPECT_FALSE(box->Press()) << "a window not shown takes no click";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(box->Press());
    EXPECT_TRUE(label->Press());
    box->setEnabled(false);
    label->setEnabled(false);
    EXPECT_FALSE(box->Press());
    EXPECT_FALSE(label->Press());
    box->setEnabled(true);
    // The cover spans (40, 40) to (59, 59), which contains the box's centre at (50, 50).
    auto* cover = new PictureBox(&window, "cover", QRect(40, 40, 20, 20));  // lies over the centre
    cover->show();
    EXPECT_FALSE(box->Press());
    cover->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click would go through it
    EXPECT_TRUE(box->Press());
    box->hide();
    EXPECT_FALSE(box->Press());
    // The box succeeded twice and the label once; failed presses emitted nothing.
    EXPECT_EQ(boxClicks.count(), 2);
    EXPECT_EQ(labelClicks.count(), 1);
}

TEST(PictureBox, IsAButtonToAScreenReaderOnceItTakesClicks) {
    QWidget window;
    auto* box = new PictureBox(&window, "box", QRect(0, 0, 100, 100));
    box->setAccessibleName("Deal");  // queried here, before any click is connected
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    // Before SetClickable, the box is a plain graphic offering no press action.
    EXPECT_EQ(iface->role(), QAccessible::Graphic);
    EXPECT_FALSE(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    int clicks = 0;
    // SetClickable(true), not the connection that follows, is what turns the box into a button for
    // accessibility.
    box->SetClickable(true);
    QObject::connect(box, &PictureBox::clicked, [&clicks] { ++clicks; });
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), "Deal");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The screen reader's press action must emit clicked just as a real click would.
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
    box->setEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1) << "a reader cannot press what a click cannot";

    auto* label = new TextLabel(&window, "label", QRect(0, 0, 50, 20), 13, Qt::yellow);
    label->setText("CREDIT");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), "CREDIT");

    // Listening to a picture's clicks (as a test's spy does) makes no button of it.
    auto* plain = new PictureBox(&window, "plain", QRect(0, 0, 10, 10));
    // A spy connected to the signal must leave the role as Graphic.
    QSignalSpy listener(plain, &PictureBox::clicked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(plain)->role(), QAccessible::Graphic);
    QSignalSpy labelListener(label, &TextLabel::clicked);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::StaticText);
}

TEST(GifAnimator, StandsOnItsFirstFrameUntilStarted) {
    const QString resource = ":/table/MagicAni1.gif";
    std::vector<QImage> frames;
    for (QImageReader reader(resource); reader.canRead();)
        frames.push_back(reader.read().convertToFormat(QImage::Format_ARGB32));
    ASSERT_EQ(frames.size(), 4u);
    // Frames 0 and 2 must differ; otherwise the checks that tell them apart would pass without
    // proving anything.
    ASSERT_NE(frames[0], frames[2]);
    auto shown = [](const GifAnimator& g) { return g.Movie()->currentImage().convertToFormat(QImage::Format_ARGB32); };

    GifAnimator mark(nullptr, "MagicAni1", QRect(70, 12, 45, 45), resource);
    EXPECT_EQ(mark.FrameCount(), 4);
    EXPECT_EQ(mark.CurrentFrame(), 0);
    EXPECT_EQ(shown(mark), frames[0]);
    EXPECT_FALSE(mark.Animating());

    mark.Start();
    EXPECT_TRUE(mark.Animating());
    mark.Start();  // already running: goes on
    EXPECT_TRUE(mark.Animating());
    // Setting a frame while running and then stopping leaves the animation on that frame.
    mark.SetFrame(2);
    mark.Stop();
    EXPECT_FALSE(mark.Animating());
    EXPECT_EQ(mark.CurrentFrame(), 2);  // stopped where it was
    EXPECT_EQ(shown(mark), frames[2]);
    // Setting a frame while stopped shows it without restarting the animation.
    mark.SetFrame(0);
    EXPECT_EQ(mark.CurrentFrame(), 0);
    EXPECT_EQ(shown(mark), frames[0]);
    EXPECT_FALSE(mark.Animating());
    mark.Start();
    EXPECT_TRUE(mark.Animating());
}

TEST(ShadowLabel, DrawsItsTextOverAShadowToTheUpperLeft) {
    // The text is drawn in yellow over a red shadow.
    ShadowLabel heading(nullptr, "RxLabel4", QRect(8, 40, 155, 18), "WINNING HANDS", 16, Qt::yellow, Qt::red);
    QPalette pal = heading.palette();
    pal.setColor(QPalette::Window, Qt::black);
    heading.setPalette(pal);
    // A black fill makes every pixel that is not text or shadow neither yellow nor red.
    heading.setAutoFillBackground(true);
    const QImage shot = Shot(heading);
    EXPECT_GT(CountOf(shot, Qt::yellow), 30);
    EXPECT_GT(CountOf(shot, Qt::red), 10);
    // Where the shadow shows, the text lies one pixel down and right.
    int shadowsWithTextBelowRight = 0, shadows = 0;
    // The loop bounds stop one pixel short of the right and bottom edges, so (x + 1, y + 1) stays
    // inside the image.
    for (int y = 0; y + 1 < shot.height(); ++y)
        for (int x = 0; x + 1 < shot.width(); ++x)
            if (shot.pixelColor(x, y) == QColor(Qt::red)) {
                ++shadows;
                if (shot.pixelColor(x + 1, y + 1) == QColor(Qt::yellow)) ++shadowsWithTextBelowRight;
            }
    // More than half of the red pixels must have yellow one pixel down and to the right.
    // Anti-aliasing and overlap with the text rule out requiring every one.
    EXPECT_GT(shadowsWithTextBelowRight * 2, shadows);
}

}  // namespace
}  // namespace quintavo
