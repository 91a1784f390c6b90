// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Language.h"

namespace quintavo {

// The artwork set the screens ask for: 2 (the "@2x" pictures, drawn at twice
// the pixels) where any screen's device pixel ratio is above 1, fractional
// ratios included, else 1. Sizes and places stay in logical pixels.
int PictureScale();

// The resource of a picture in a set: ":/table/Button2.jpg" at 2 is
// ":/table/Button2@2x.jpg".
QString ScaledResource(const QString& resource, int scale);

// The resource of a picture in a language and a set: the language's own
// drawing of a picture with words where it has one (":/table/Button2.jpg" in
// Italian at 2 is ":/l10n/it/table/Button2@2x.jpg"), else the English one.
QString PictureResource(const QString& resource, int scale, const QString& language);

// Decodes a JPEG with TurboJPEG; a null image when the data is not a JPEG.
QImage DecodeJpeg(const QByteArray& jpeg);

// The picture store; never shown. Every store picture is decoded once, in the
// set that PictureScale names and the game's language, on a worker thread
// that starts with the store, so that the screens are built and the chooser
// shown meanwhile. A picture asked for before the worker reached it is
// decoded there and then.
class TRISORSE : public QWidget {
    Q_OBJECT
public:
    enum class Decode { Now, WhenStarted };
    explicit TRISORSE(QWidget* parent = nullptr);
    // A given set (1 or 2), whatever the screens. WhenStarted leaves the
    // worker to StartDecoding; pictures asked for before are decoded at once.
    // In a language (GameLanguage by default): its drawings of the pictures
    // with words, the English ones of the others.
    TRISORSE(int scale, QWidget* parent, Decode decode = Decode::Now, const QString& language = GameLanguage());
    ~TRISORSE() override;

    // The name must be a store name; any other is a programming error. At
    // scale 2 the pixmap has twice the pixels and a device pixel ratio of 2.
    const QPixmap& Picture(std::string_view name) const;
    // The stored 1x bytes (in the store's language), unchanged whatever the
    // set shown: what a saved panel picture holds.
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

}  // namespace quintavo
