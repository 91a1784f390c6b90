// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DataPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <system_error>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace quintavo {
namespace {

using NativePath = DataPaths::NativePath;

// QFile::encodeName gives the bytes of the name in the system's file-name encoding, so the path
// holds what the system will be asked for, not the QString's UTF-16.
NativePath FromQt(const QString& path) { return NativePath(QFile::encodeName(path).toStdString()); }

// ResolveNative searches these folders in this order: the program's folder, the data folder
// relative to it, the built-in data folder, then the current directory. When ProgramFolder finds
// nothing, both program entries are left out.
std::vector<NativePath> DefaultSearchFolders() {
    std::vector<NativePath> folders;
    const NativePath programFolder = DataPaths::ProgramFolder();
    if (!programFolder.empty()) {
        folders.push_back(programFolder);
#ifdef QUINTAVO_DATA_RELATIVE_DIR
        // An installed tree may be moved as a whole (cmake --install --prefix).
        folders.push_back((programFolder / QUINTAVO_DATA_RELATIVE_DIR).lexically_normal());
#endif
    }
#ifdef QUINTAVO_DATA_DIR
    folders.push_back(NativePath(QUINTAVO_DATA_DIR));
#endif
    // current_path can fail (for instance when the working folder was removed), and Qt's answer is
    // used then. The current directory is pushed in either case, so the list is never empty.
    std::error_code ec;
    const NativePath current = std::filesystem::current_path(ec);
    folders.push_back(ec ? FromQt(QDir::currentPath()) : current);
    return folders;
}

std::vector<NativePath> FromQt(const std::vector<QString>& folders) {
    std::vector<NativePath> out;
    for (const QString& f : folders) out.push_back(FromQt(f));
    return out;
}

}  // namespace

// The unnamed int only selects the private constructor, which every public way of building a
// DataPaths ends in.
DataPaths::DataPaths() : DataPaths(DefaultSearchFolders(), DefaultPictureFolder(), 0) {}

DataPaths::DataPaths(std::vector<QString> searchFolders, QString pictureFolder)
    : DataPaths(FromQt(searchFolders), std::move(pictureFolder), 0) {}

DataPaths::DataPaths(std::vector<NativePath> searchFolders, QString pictureFolder, int)
    : searchFolders_(std::move(searchFolders)), pictureFolder_(std::move(pictureFolder)) {}

DataPaths DataPaths::FromNative(std::vector<NativePath> searchFolders, QString pictureFolder) {
    return DataPaths(std::move(searchFolders), std::move(pictureFolder), 0);
}

QString DataPaths::Relative(std::string_view stored) {
    // The length comes from the view, so the stored text needs no terminating null.
    QString relative = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return relative;
}

QString DataPaths::Shown(const NativePath& path) {
    return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path.native())));
}

NativePath DataPaths::ResolveNative(std::string_view stored) const {
    // make_preferred turns the slashes Relative made into the native separator on Windows and
    // leaves them as they are on POSIX.
    const NativePath relative = NativePath(Relative(stored).toStdString()).make_preferred();
    for (const NativePath& folder : searchFolders_) {
        const NativePath candidate = folder / relative;
        std::error_code ec;
        // With the error_code overload, a path that cannot be read is treated as not found instead
        // of throwing, and a folder with the file's name is passed over.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    // Folders {A, B} with the file in neither give A/Settings/win.dll; with no folders, the bare
    // relative path is returned.
    return searchFolders_.empty() ? relative : searchFolders_.front() / relative;
}

std::vector<QString> DataPaths::SearchFolders() const {
    std::vector<QString> shown;
    for (const NativePath& f : searchFolders_) shown.push_back(Shown(f));
    return shown;
}

QString DataPaths::PictureFolderShown() const {
    QString shown = QDir::toNativeSeparators(pictureFolder_);
    // "/home/u/Pictures" is shown as "/home/u/Pictures/"; "C:/" becomes "C:\" and gets no second
    // separator.
    if (!shown.endsWith(QDir::separator())) shown += QDir::separator();
    return shown;
}

NativePath DataPaths::ProgramFolder() {
#ifdef Q_OS_LINUX
    // The link's bytes as they are: Qt would decode them as UTF-8 and lose
    // any byte that is not.
    std::error_code ec;
    const NativePath exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.empty()) return exe.parent_path();
#endif
    // Qt's answer needs a live QCoreApplication; without one, the empty path makes
    // DefaultSearchFolders skip the program entries.
    if (QCoreApplication::instance()) return FromQt(QCoreApplication::applicationDirPath());
    return {};
}

QString DefaultPictureFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:/");
#else
    // qEnvironmentVariableIsEmpty is true both for an unset HOME and for an empty one.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        // Qt would build "//Pictures" from an empty home; the password
        // database knows the real one.
        QString home;
        // getpwuid may return null or an entry with no home folder, and both leave home empty.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
            home = QFile::decodeName(pw->pw_dir);
        if (home.isEmpty()) home = QDir::rootPath();
        const QString pictures = QDir::cleanPath(home + QStringLiteral("/Pictures"));
        // With home "/", cleanPath turns "//Pictures" into "/Pictures"; when that is not an
        // existing folder, "/" itself is returned.
        return QFileInfo(pictures).isDir() ? pictures : QDir::cleanPath(home);
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // writableLocation can return an empty string, and then the home folder stands in.
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir::cleanPath(folder);
#endif
}

}  // namespace quintavo
