// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMovie>

#include <gtest/gtest.h>

#include "platform/PictureStore.h"
#include "platform/Widgets.h"

namespace quintavo {
namespace {

// The logical size expected for each store name. Names starting with Image, plus JOLLY, JOLLYBAD
// and BASE, are 130x140; Bottone is 130x50 and TAKE 160x80. STAGE, LOSTALL and any SEXY name are
// 313x161, and every other name falls to 180x160.
QSize StoreSize(const std::string& name) {
    if (name.rfind("Image", 0) == 0 || name == "JOLLY" || name == "JOLLYBAD" || name == "BASE") return {130, 140};
    if (name == "Bottone") return {130, 50};
    if (name == "TAKE") return {160, 80};
    if (name == "STAGE" || name == "LOSTALL" || name.rfind("SEXY", 0) == 0) return {313, 161};
    return {180, 160};  // the double-up characters
}

class PictureStoreTest : public ::testing::Test {
protected:
    // One store is shared by every test in the suite: built before the first and deleted after the
    // last. The tests only read from it.
    static void SetUpTestSuite() { store = new TRISORSE; }
    static void TearDownTestSuite() { delete store; store = nullptr; }
    static TRISORSE* store;
};
TRISORSE* PictureStoreTest::store = nullptr;

TEST_F(PictureStoreTest, HoldsEveryNameAtItsSize) {
    const auto& names = TRISORSE::Names();
    // The 68 names here match the 68 store files counted in the twins test further down.
    EXPECT_EQ(names.size(), 68u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const QPixmap& p = store->Picture(name);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.size(), StoreSize(name));
    }
    for (const char* name : {"Image1", "Image13", "Image14", "Image52", "JOLLY", "JOLLYBAD", "BASE", "Bottone", "TAKE",
                             "STAGE", "LOSTALL", "SEXY01", "SEXY02", "SEXY03", "pauraleft", "pauraright", "vincileft",
                             "vinciright", "perdileft", "perdiright"})
        EXPECT_TRUE(store->Has(name)) << name;
    // Names are exact and case-sensitive: Image0 and Image53 lie just outside Image1 to Image52,
    // and jolly is not JOLLY.
    EXPECT_FALSE(store->Has("Image0"));
    EXPECT_FALSE(store->Has("Image53"));
    EXPECT_FALSE(store->Has("jolly"));
}

TEST_F(PictureStoreTest, KeepsTheJpegItDecoded) {
    for (const auto& name : TRISORSE::Names()) {
        SCOPED_TRACE(name);
        const QByteArray jpeg = store->Jpeg(name);
        // A JPEG starts with FF D8 FF and ends with FF D9; checking both ends catches truncated or
        // foreign bytes.
        ASSERT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
        ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
        const QImage mine = store->Picture(name).toImage().convertToFormat(QImage::Format_RGB32);
        // Decoded again by Qt's own reader: the same picture, give or take IDCT rounding.
        const QImage theirs = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(mine.size(), theirs.size());
        int worst = 0;
        // Every seventh pixel in each direction: for a 130x140 picture that is 19 columns by 20
        // rows of samples.
        for (int y = 0; y < mine.height(); y += 7)
            for (int x = 0; x < mine.width(); x += 7) {
                const QRgb a = mine.pixel(x, y), b = theirs.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // Up to 8 levels in any channel are allowed between the two decoders.
        EXPECT_LE(worst, 8);
    }
}

TEST_F(PictureStoreTest, CardsDiffer) {
    // A store that loaded one picture under every name would pass the size checks.
    EXPECT_NE(store->Jpeg("Image1"), store->Jpeg("Image2"));
    EXPECT_NE(store->Jpeg("Image1"), store->Jpeg("Image14"));
    EXPECT_NE(store->Jpeg("JOLLY"), store->Jpeg("JOLLYBAD"));
    EXPECT_NE(store->Jpeg("SEXY01"), store->Jpeg("SEXY02"));
    EXPECT_NE(store->Jpeg("vincileft"), store->Jpeg("vinciright"));
}

TEST(DecodeJpeg, RefusesWhatIsNoJpeg) {
    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
    // DecodeJpeg returns a null image for empty input, for a header of another format, and for a
    // JPEG that stops after 14 bytes.
    EXPECT_TRUE(DecodeJpeg(QByteArray("GIF89a not a jpeg")).isNull());
    EXPECT_TRUE(DecodeJpeg(QByteArray("\xFF\xD8\xFF\xE0 truncated", 14)).isNull());
}

TEST(ScreenPictures, HaveTheirSizes) {
    struct Case { const char* resource; QSize size; };
    const Case cases[] = {
        {":/table/Button2.jpg", {160, 80}}, {":/table/Button7.jpg", {160, 80}}, {":/table/Button4.jpg", {160, 80}},
        {":/table/Button1.jpg", {50, 80}},  {":/table/LOGO.jpg", {313, 161}},   {":/table/Image29.jpg", {185, 177}},
        {":/table/QUADRIFOGLIO.gif", {185, 177}}, {":/table/Image6.jpg", {40, 40}},
        {":/table/Image13.jpg", {29, 40}},  {":/table/Image14.jpg", {25, 25}},  {":/table/Image15.jpg", {25, 25}},
        {":/table/JACKIMG.jpg", {690, 80}}, {":/chooser/Image1.jpg", {300, 65}}, {":/chooser/Image13.jpg", {430, 50}},
        {":/doubleup/Image11.jpg", {160, 80}}, {":/doubleup/Image12.jpg", {160, 80}},
        {":/doubleup/Image13.jpg", {160, 80}}, {":/doubleup/Image14.jpg", {680, 40}},
        {":/doubleup/DOUBLELIGHT.jpg", {300, 80}}, {":/app/icon.png", {32, 32}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScreenPicture(c.resource).size(), c.size) << c.resource;
    // The chooser's balls, Image2 to Image9, are each 50x50.
    for (int n = 2; n <= 9; ++n) {
        const QString ball = QStringLiteral(":/chooser/Image%1.gif").arg(n);
        EXPECT_EQ(ScreenPicture(ball).size(), QSize(50, 50)) << ball.toStdString();
    }
}

TEST(ScreenGifs, HaveTheirFramesFrameTimesAndLoop) {
    struct Case { const char* resource; QSize size; int frames; int frameMillis; };
    const Case cases[] = {
        {":/table/MagicAni1.gif", {45, 45}, 4, 50}, {":/table/MagicAni2.gif", {45, 45}, 4, 50},
        {":/table/MagicAni3.gif", {45, 45}, 4, 50}, {":/table/MagicAni4.gif", {50, 50}, 4, 50},
        {":/doubleup/YOUWIN.gif", {300, 80}, 4, 50}, {":/doubleup/youlost.gif", {169, 145}, 3, 40},
        {":/doubleup/jollywin.gif", {100, 100}, 2, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        QImageReader reader(c.resource);
        ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
        EXPECT_EQ(reader.imageCount(), c.frames);
        EXPECT_EQ(reader.loopCount(), -1);  // forever
        int frames = 0;
        while (reader.canRead()) {
            const QImage frame = reader.read();
            ASSERT_FALSE(frame.isNull());
            EXPECT_EQ(frame.size(), c.size);
            // After a read, nextImageDelay gives the delay in milliseconds of the frame just read.
            EXPECT_EQ(reader.nextImageDelay(), c.frameMillis) << "frame " << frames;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        // QMovie reads the same loop count, so the animation also repeats without end on screen.
        QMovie movie(c.resource);
        EXPECT_EQ(movie.loopCount(), -1);
    }
}

}  // namespace
}  // namespace quintavo

namespace quintavo {
namespace {

// At ratio 1 a screen's picture is its 1x file exactly as Qt's own reader
// decodes it, as the screens always showed it; the 2x file only elsewhere.
TEST(ScreenPictures, AtRatioOneAreTheirFilesAsEverDecoded) {
    // Everything below assumes a picture scale of 1; at any other scale the test stops here.
    ASSERT_EQ(PictureScale(), 1);
    for (const char* resource : {":/table/Button2.jpg", ":/table/Button1.jpg", ":/table/LOGO.jpg",
                                 ":/table/Image29.jpg", ":/table/Image6.jpg", ":/table/JACKIMG.jpg",
                                 ":/chooser/Image1.jpg", ":/chooser/Image13.jpg", ":/doubleup/Image14.jpg",
                                 ":/doubleup/DOUBLELIGHT.jpg", ":/chooser/Image4.gif"}) {
        SCOPED_TRACE(resource);
        const QPixmap shown = ScreenPicture(resource);
        EXPECT_EQ(shown.devicePixelRatio(), 1);
        EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                  QImage(resource).convertToFormat(QImage::Format_RGB32));
    }
    // ScaledResource puts @2x before the extension at scale 2 and leaves the path unchanged at
    // scale 1.
    EXPECT_EQ(ScaledResource(":/table/Button2.jpg", 1), ":/table/Button2.jpg");
    EXPECT_EQ(ScaledResource(":/table/Button2.jpg", 2), ":/table/Button2@2x.jpg");
    EXPECT_EQ(ScaledResource(":/chooser/Image4.gif", 2), ":/chooser/Image4@2x.gif");
}

// Every picture of the 2x set is there, at twice the size of its 1x twin.
TEST(ScreenPictures, EveryOneHasItsTwiceAsLargeTwin) {
    int pairs = 0;
    for (const char* dir : {":/store", ":/table", ":/chooser", ":/doubleup", ":/app"}) {
        const QString folder = QString::fromLatin1(dir);
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            // @2x files are the twins themselves and are reached through their 1x name.
            if (name.contains("@2x")) continue;
            SCOPED_TRACE((folder + "/" + name).toStdString());
            const QString one = folder + "/" + name, two = ScaledResource(one, 2);
            QImageReader a(one), b(two);
            ASSERT_TRUE(b.canRead()) << "no " << two.toStdString();
            EXPECT_EQ(b.size(), a.size() * 2);
            EXPECT_EQ(b.imageCount(), a.imageCount());
            ++pairs;
        }
    }
    // 103 1x files across the five folders; the 68 matches the store's name count.
    EXPECT_EQ(pairs, 68 + 16 + 10 + 8 + 1);
}

// The store keeps the 1x JPEG for saving whatever set it shows.
TEST(PictureStoreSets, TwoShowsTwiceThePixelsAndKeepsTheStoredJpeg) {
    // A scale 1 and a scale 2 store, both with a null second argument.
    TRISORSE one(1, nullptr), two(2, nullptr);
    EXPECT_EQ(two.Scale(), 2);
    for (const char* name : {"Image1", "JOLLY", "Bottone", "TAKE", "SEXY03", "perdiright"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(two.Picture(name).size(), one.Picture(name).size() * 2);
        EXPECT_EQ(two.Picture(name).devicePixelRatio(), 2);
        // The same logical size: at ratio 2, Image1's 260x280 pixels still draw as 130x140.
        EXPECT_EQ(two.Picture(name).deviceIndependentSize(), one.Picture(name).deviceIndependentSize());
        EXPECT_EQ(two.Jpeg(name), one.Jpeg(name));
    }
    QFile stored(":/store/SEXY01.jpg");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // The kept bytes are exactly the 1x resource file, not a re-encoding of the decoded picture.
    EXPECT_EQ(two.Jpeg("SEXY01"), stored.readAll());
}

}  // namespace
}  // namespace quintavo
