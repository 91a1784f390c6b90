// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QImage>
#include <QResource>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>

#include <turbojpeg.h>

#include "platform/PictureStore.h"

namespace quintavo {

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
        if (image.isNull() ||
            tjDecompress2(handle, data, size, image.bits(), width, static_cast<int>(image.bytesPerLine()), height,
                          Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB, 0) != 0)
            image = QImage();
    }
    tjDestroy(handle);
    return image;
}

QString PictureResource(const QString& resource, int scale, const QString& language) {
    const QString scaled = ScaledResource(resource, scale);
    if (language.isEmpty() || language == QLatin1String("en") || !scaled.startsWith(QLatin1String(":/")))
        return scaled;
    const QString own = QStringLiteral(":/l10n/%1/%2").arg(language, scaled.mid(2));
    return QFile::exists(own) ? own : scaled;
}

namespace {

// The bytes of a built-in file, without a copy where the resource is stored
// uncompressed (JPEGs are).
QByteArray ResourceBytes(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

enum : int { kWaiting, kDecoding, kDecoded };

}  // namespace

struct TRISORSE::Entry {
    std::string name;
    QByteArray jpeg;    // the stored 1x picture
    QByteArray source;  // what is decoded: the picture in the set shown
    QImage image;       // decoded, until it becomes the pixmap
    QPixmap picture;
    std::atomic<int> state{kWaiting};
};

const std::vector<std::string>& TRISORSE::Names() {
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

TRISORSE::TRISORSE(QWidget* parent) : TRISORSE(PictureScale(), parent) {}

TRISORSE::TRISORSE(int scale, QWidget* parent, Decode decode, const QString& language)
    : QWidget(parent), scale_(scale > 1 ? 2 : 1) {
    setObjectName(QStringLiteral("RISORSE"));
    setVisible(false);
    for (const std::string& name : Names()) {
        const QString resource = QStringLiteral(":/store/%1.jpg").arg(QString::fromStdString(name));
        auto entry = std::make_unique<Entry>();
        entry->name = name;
        entry->jpeg = ResourceBytes(PictureResource(resource, 1, language));
        entry->source = scale_ == 1 ? entry->jpeg : ResourceBytes(PictureResource(resource, scale_, language));
        // The pictures are built into the program: one missing is a build fault.
        Q_ASSERT_X(!entry->source.isEmpty(), "TRISORSE", qPrintable(PictureResource(resource, scale_, language)));
        byName_.emplace(name, entry.get());
        entries_.push_back(std::move(entry));
    }
    if (decode == Decode::Now) StartDecoding();
}

void TRISORSE::StartDecoding() {
    if (worker_.joinable()) return;
    try {
        worker_ = std::thread([this] { DecodeAll(); });
    } catch (const std::system_error&) {
        // No thread to be had (a limit on memory): each picture is decoded when first asked for.
    }
}

TRISORSE::~TRISORSE() {
    // Whatever the worker has not begun is taken from it, and left undone.
    for (auto& entry : entries_) {
        int waiting = kWaiting;
        entry->state.compare_exchange_strong(waiting, kDecoded);
    }
    if (worker_.joinable()) worker_.join();
}

void TRISORSE::DecodeAll() {
    // Behind the GUI thread where the cores are busy: the screens come first.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    for (auto& entry : entries_) {
        int waiting = kWaiting;
        if (!entry->state.compare_exchange_strong(waiting, kDecoding)) continue;  // the GUI took it
        entry->image = DecodeJpeg(entry->source);
        {
            std::lock_guard lock(mutex_);
            entry->state.store(kDecoded);
        }
        decoded_.notify_all();
    }
}

// Only the GUI thread comes here: it makes the pixmap, since pixmaps belong to it.
TRISORSE::Entry& TRISORSE::Ready(Entry& entry) const {
    if (!entry.picture.isNull()) return entry;
    int waiting = kWaiting;
    if (entry.state.compare_exchange_strong(waiting, kDecoding)) {
        entry.image = DecodeJpeg(entry.source);
        entry.state.store(kDecoded);
    } else {
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [&] { return entry.state.load() == kDecoded; });
    }
    Q_ASSERT_X(!entry.image.isNull(), "TRISORSE", entry.name.c_str());
    entry.picture = QPixmap::fromImage(std::move(entry.image));
    entry.image = QImage();
    entry.picture.setDevicePixelRatio(scale_);
    return entry;
}

void TRISORSE::WaitUntilDecoded() const {
    for (const auto& entry : entries_) Ready(*entry);
}

bool TRISORSE::Has(std::string_view name) const { return byName_.find(name) != byName_.end(); }

const QPixmap& TRISORSE::Picture(std::string_view name) const {
    const auto it = byName_.find(name);
    Q_ASSERT_X(it != byName_.end(), "TRISORSE::Picture", "not a store picture");
    if (it == byName_.end()) {
        static const QPixmap none;
        return none;
    }
    return Ready(*it->second).picture;
}

QByteArray TRISORSE::Jpeg(std::string_view name) const {
    const auto it = byName_.find(name);
    Q_ASSERT_X(it != byName_.end(), "TRISORSE::Jpeg", "not a store picture");
    return it == byName_.end() ? QByteArray() : it->second->jpeg;
}

std::size_t TRISORSE::MemoryBytes() const {
    std::size_t bytes = 0;
    for (const auto& entry : entries_) {
        const QPixmap& p = Ready(*entry).picture;
        bytes += static_cast<std::size_t>(p.width()) * p.height() * p.depth() / 8;
        bytes += static_cast<std::size_t>(entry->source.size());
    }
    return bytes;
}

}  // namespace quintavo
