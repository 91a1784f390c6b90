// SPDX-License-Identifier: GPL-3.0-or-later
// The table's pictures on the screen it runs on: run once as is (ratio 1) and
// once with QT_SCALE_FACTOR=2 (see CMakeLists.txt).
#include <QApplication>
#include <QFile>
#include <QMovie>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/table/form/TableFormFixture.h"

namespace quintavo::testing {
namespace {

class CrispPicturesTest : public TableFormTest {
public:
    qreal ratio = qApp->devicePixelRatio();

    // A built-in picture decoded straight from its file, in RGB32.
    static QImage Asset(const QString& resource) {
        QFile file(resource);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
        return DecodeJpeg(file.readAll());
    }
    static QImage Rgb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(CrispPicturesTest, PicturesCarryTheSetOfTheScreen) {
    const int scale = ratio > 1 ? 2 : 1;
    EXPECT_EQ(store.Scale(), scale);
    struct Case { const char* box; QSize logical; };
    for (const Case& c : {Case{"IMAGE1", {130, 140}}, Case{"Image8", {130, 50}}, Case{"TAKE", {160, 80}},
                          Case{"Button2", {160, 80}}, Case{"Button4", {160, 80}}, Case{"Button1", {50, 80}},
                          Case{"Image7", {50, 50}}}) {
        SCOPED_TRACE(c.box);
        const QPixmap& p = Find<PictureBox>(c.box)->Picture();
        EXPECT_EQ(p.devicePixelRatio(), scale);
        EXPECT_EQ(p.size(), c.logical * scale);
        EXPECT_EQ(p.deviceIndependentSize().toSize(), c.logical);
    }
    struct Gif { const char* name; QSize logical; };
    for (const Gif& g : {Gif{"QUADRIFOGLIO", {185, 177}}, Gif{"MagicAni1", {45, 45}}, Gif{"MagicAni4", {50, 50}}}) {
        SCOPED_TRACE(g.name);
        auto* gif = Find<GifAnimator>(g.name);
        EXPECT_EQ(gif->Scale(), scale);
        EXPECT_EQ(gif->Movie()->currentPixmap().size(), g.logical * scale);
        EXPECT_EQ(gif->size(), g.logical);  // places and sizes stay logical
    }
}

// What the player sees of a card: at ratio 1 exactly the 1x picture as it
// always was; above 1 the 2x drawing, pixel for pixel, which is more than the
// 1x picture enlarged.
TEST_F(CrispPicturesTest, CardOnScreenIsTheDrawingOfItsSet) {
    auto* card = Find<PictureBox>("IMAGE1");  // BASE before the first deal
    const QPixmap grab = card->grab();
    const QImage one = Asset(":/store/BASE.jpg");
    ASSERT_FALSE(one.isNull());
    if (ratio == 1) {
        EXPECT_EQ(Rgb(grab), one);
        return;
    }
    ASSERT_EQ(ratio, 2);
    EXPECT_EQ(grab.devicePixelRatio(), 2);
    const QImage two = Asset(":/store/BASE@2x.jpg");
    EXPECT_EQ(Rgb(grab), two);
    const QImage enlarged = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_EQ(enlarged.size(), two.size());
    int differing = 0;
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x) {
            const QRgb a = two.pixel(x, y), b = enlarged.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    // Edges, the lattice and the rim are where a drawing at twice the pixels shows.
    EXPECT_GT(differing, two.width() * two.height() / 50) << differing << " pixels differ";
}

// A dealt card keeps its set: the store's 2x picture, not a copy of the 1x.
TEST_F(CrispPicturesTest, DealtCardsComeFromTheSameSet) {
    random.Script({10, 44, 3, 18, 35});
    flow.DealHand();
    clock.Advance(Millis(600));
    const QPixmap& p = Find<PictureBox>("IMAGE1")->Picture();
    EXPECT_EQ(Rgb(p), Asset(ratio > 1 ? ":/store/Image10@2x.jpg" : ":/store/Image10.jpg"));
    // Whatever the set shown, a saved picture is the stored 1x JPEG.
    QFile stored(":/store/Image10.jpg");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(store.Jpeg("Image10"), stored.readAll());
}

}  // namespace
}  // namespace quintavo::testing
