/*
 * Stored data paths, written with backslashes, are resolved by trying an ordered list of folders,
 * and the folder for saved pictures is chosen. The default constructor builds the list, in order,
 * from the program's folder, an optional data folder relative to it, an optional fixed data folder
 * and the current directory; the other constructor takes any list. Resolve first turns the stored
 * path into a forward-slash relative path with Relative, then returns the first folder that holds
 * it as a file.
 */
#include "app/platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quintavo {
namespace {

std::vector<QString> DefaultSearchFolders() {
    std::vector<QString> folders;
    // Without a QCoreApplication there is no program folder to ask for.
    if (QCoreApplication::instance()) {
        const QString programFolder = QCoreApplication::applicationDirPath();
        // Later entries are tried only when earlier ones lack the file, so a file beside the
        // program wins over the installed one.
        folders.push_back(programFolder);
#ifdef QUINTAVO_DATA_RELATIVE_DIR
        // An installed tree may be moved as a whole (cmake --install --prefix).
        folders.push_back(QDir::cleanPath(programFolder + QStringLiteral("/" QUINTAVO_DATA_RELATIVE_DIR)));
#endif
    }
#ifdef QUINTAVO_DATA_DIR
    folders.push_back(QStringLiteral(QUINTAVO_DATA_DIR));
#endif
    // The current directory is read once, when the default DataPaths is built, not at each
    // Resolve.
    folders.push_back(QDir::currentPath());
    return folders;
}

}  // namespace

DataPaths::DataPaths() : DataPaths(DefaultSearchFolders(), DefaultPictureFolder()) {}

DataPaths::DataPaths(std::vector<QString> searchFolders, QString pictureFolder)
    : searchFolders_(std::move(searchFolders)), pictureFolder_(std::move(pictureFolder)) {}

QString DataPaths::Relative(std::string_view stored) {
    // The stored bytes are read as UTF-8.
    QString relative = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return relative;
}

QString DataPaths::Resolve(std::string_view stored) const {
    const QString relative = Relative(stored);
    for (const QString& folder : searchFolders_) {
        const QString candidate = QDir(folder).filePath(relative);
        // isFile rejects a folder that carries the file's name.
        if (QFileInfo(candidate).isFile()) return QDir::toNativeSeparators(candidate);
    }
    // An empty search list returns the relative path itself.
    const QString first = searchFolders_.empty() ? relative : QDir(searchFolders_.front()).filePath(relative);
    return QDir::toNativeSeparators(first);
}

QString DataPaths::PictureFolderShown() const {
    QString shown = QDir::toNativeSeparators(pictureFolder_);
    // "C:/" is already "C:\" and stays as it is; "/home/a/Pictures" gains a trailing "/".
    if (!shown.endsWith(QDir::separator())) shown += QDir::separator();
    return shown;
}

QString DefaultPictureFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/");
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The standard location can come back empty, and then the home folder is used.
    if (folder.isEmpty()) folder = QDir::homePath();
    return folder;
#endif
}

}  // namespace quintavo
