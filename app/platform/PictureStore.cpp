/*
 * The fixed set of store pictures is loaded from the program's resources when the store is built.
 * Each name keeps both its JPEG bytes and a decoded pixmap, so Picture serves drawing and Jpeg
 * serves saving, and MemoryBytes adds both up. DecodeJpeg decodes with libjpeg-turbo, reading the
 * header first for the size and then decompressing into a QImage buffer of that size. The store is
 * a widget that is never shown.
 */
#include <QFile>
#include <QImage>

#include <turbojpeg.h>

#include "app/platform/Widgets.h"

namespace quintavo {

// It returns a null image on any failure: no decoder handle, a bad header, a non-positive size, an
// allocation that failed or a failed decode.
QImage DecodeJpeg(const QByteArray& jpeg) {
    tjhandle handle = tjInitDecompress();
    if (!handle) return {};
    auto* data = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const auto size = static_cast<unsigned long>(jpeg.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    QImage image;
    if (tjDecompressHeader3(handle, data, size, &width, &height, &subsampling, &colourspace) == 0 && width > 0 &&
        height > 0) {
        // Straight into the raster engine's own pixel layout: the pixmap takes it without conversion.
        image = QImage(width, height, QImage::Format_RGB32);
        // A null image here means the allocation failed. The row pitch is passed so that padded
        // rows are filled correctly.
        if (image.isNull() ||
            tjDecompress2(handle, data, size, image.bits(), width, static_cast<int>(image.bytesPerLine()), height,
                          Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB, 0) != 0)
            image = QImage();
    }
    tjDestroy(handle);
    return image;
}

const std::vector<std::string>& TRISORSE::Names() {
    // The list is built once, on first use: Image1 .. Image52 for the cards, then 16 other
    // pictures, 68 names in all.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (int card = 1; card <= 52; ++card) n.push_back("Image" + std::to_string(card));
        for (const char* other : {"JOLLY", "JOLLYBAD", "BASE", "Bottone", "TAKE", "STAGE", "LOSTALL", "SEXY01",
                                  "SEXY02", "SEXY03", "pauraleft", "pauraright", "vincileft", "vinciright",
                                  "perdileft", "perdiright"})
            n.emplace_back(other);
        return n;
    }();
    return names;
}

TRISORSE::TRISORSE(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RISORSE"));
    setVisible(false);
    for (const std::string& name : Names()) {
        // "JOLLY" is read from ":/store/JOLLY.jpg".
        const QString resource = QStringLiteral(":/store/%1.jpg").arg(QString::fromStdString(name));
        QFile file(resource);
        Entry entry;
        // A file that fails to open leaves the bytes empty, so the decode fails. That stops debug
        // builds at the assertion, and in other builds the entry keeps a null pixmap.
        if (file.open(QIODevice::ReadOnly)) entry.jpeg = file.readAll();
        QImage image = DecodeJpeg(entry.jpeg);
        // The pictures are built into the program: one missing is a build fault.
        Q_ASSERT_X(!image.isNull(), "TRISORSE", qPrintable(resource));
        entry.picture = QPixmap::fromImage(std::move(image));
        entries_.emplace(name, std::move(entry));
    }
}

TRISORSE::~TRISORSE() = default;

bool TRISORSE::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

const QPixmap& TRISORSE::Picture(std::string_view name) const {
    const auto it = entries_.find(name);
    Q_ASSERT_X(it != entries_.end(), "TRISORSE::Picture", "not a store picture");
    // When the assertion is compiled out, an unknown name gets one shared empty pixmap instead of
    // a read past the map.
    if (it == entries_.end()) {
        static const QPixmap none;
        return none;
    }
    return it->second.picture;
}

QByteArray TRISORSE::Jpeg(std::string_view name) const {
    const auto it = entries_.find(name);
    Q_ASSERT_X(it != entries_.end(), "TRISORSE::Jpeg", "not a store picture");
    return it == entries_.end() ? QByteArray() : it->second.jpeg;
}

std::size_t TRISORSE::MemoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, entry] : entries_) {
        const QPixmap& p = entry.picture;
        // The pixmap is counted as raw pixels, so a 100 by 50 pixmap at depth 32 counts 100 * 50 *
        // 32 / 8 = 20000 bytes, and its JPEG bytes are added on top.
        bytes += static_cast<std::size_t>(p.width()) * p.height() * p.depth() / 8;
        bytes += static_cast<std::size_t>(entry.jpeg.size());
    }
    return bytes;
}

}  // namespace quintavo
