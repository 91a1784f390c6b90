/*
 * FilePanelSaver::Save takes a store picture's JPEG bytes, drops any folder from the given file
 * name and writes the bytes into the picture folder through QSaveFile. It returns nothing on
 * success, or one line "path: reason" for the first step that failed: an empty name, a folder that
 * cannot be made, an open, a write or the final commit.
 */
#include "app/platform/PanelSaver.h"

#include <QDir>
#include <QSaveFile>

#include "app/platform/DataPaths.h"
#include "app/platform/Widgets.h"

namespace quintavo {
namespace {

// "c:\\Quintavo001.jpg" and "Quintavo001.jpg" both name Quintavo001.jpg.
QString BareName(std::string_view fileName) {
    // The cut is at the last backslash, slash or colon, so "c:Quintavo001.jpg" also gives
    // "Quintavo001.jpg". A name ending in one of them leaves nothing and is refused below.
    const std::size_t cut = fileName.find_last_of("\\/:");
    if (cut != std::string_view::npos) fileName.remove_prefix(cut + 1);
    return QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

}  // namespace

std::optional<std::string> FilePanelSaver::Save(std::string_view pictureName, std::string_view fileName) {
    const QByteArray jpeg = store_.Jpeg(pictureName);
    const QString name = BareName(fileName);
    const QDir folder(paths_.PictureFolder());
    const QString path = folder.filePath(name);
    auto failure = [&](const QString& reason) {
        return std::optional<std::string>(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
    };
    if (name.isEmpty()) return failure(QStringLiteral("no file name"));
    // mkpath also creates any missing parent folders.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        return failure(QStringLiteral("the folder %1 cannot be created").arg(QDir::toNativeSeparators(folder.path())));

    // Written aside and renamed over the old file: a failed save leaves the old picture whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return failure(file.errorString());
    if (file.write(jpeg) != jpeg.size()) {
        // The reason is read before cancelWriting, which drops the temporary file without touching
        // the old picture.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    // Only the commit replaces the old file with the new one.
    if (!file.commit()) return failure(file.errorString());
    return std::nullopt;
}

}  // namespace quintavo
