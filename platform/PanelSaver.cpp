// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FilePanelSaver.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/DataPaths.h"
#include "platform/PictureStore.h"

namespace quintavo {
namespace {

// "c:\\Quintavo001.jpg" and "Quintavo001.jpg" both name Quintavo001.jpg.
QString BareName(std::string_view fileName) {
    const std::size_t cut = fileName.find_last_of("\\/:");
    if (cut != std::string_view::npos) fileName.remove_prefix(cut + 1);
    return QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
}

std::string Reason(int error) { return std::strerror(error); }

// Every byte, or the system's reason for the one that would not go.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Reason(errno);
        if (n == 0) return Reason(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd) != 0 && errno != EINVAL) return Reason(errno);  // a full disk may only tell here
    return std::nullopt;
}

// The only way left in a folder that takes no new file: writing over the old
// picture. Only a plain file that is the folder's own is written; through a
// link, the picture would land in some other file.
std::optional<std::string> WriteInPlace(const std::filesystem::path& path, std::string_view bytes,
                                        const std::string& folderReason) {
    auto refuse = [&](const char* why) {
        return std::optional<std::string>(folderReason + ": the folder takes no new file, and " + why);
    };
    // O_NONBLOCK: a FIFO would wait for a reader; O_NOFOLLOW: never the file a link names.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP) return refuse("the picture there is a link, which the game never writes through");
        if (error == EISDIR) return refuse("what bears the picture's name there is a folder");
        if (error == ENXIO || error == ENODEV) return refuse("what bears the picture's name there is not a plain file");
        return Reason(error);
    }
    std::optional<std::string> error;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        error = Reason(errno);
    else if (!S_ISREG(st.st_mode))
        error = refuse("what bears the picture's name there is not a plain file");
    else if (st.st_nlink != 1)
        error = refuse("the picture there has other names (hard links), so writing it would change another file");
    else if (::ftruncate(fd, 0) != 0)
        error = Reason(errno);
    else
        error = WriteAll(fd, bytes);
    if (::close(fd) != 0 && !error) error = Reason(errno);
    return error;
}

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> WriteFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::string aside = (folder / ("." + path.filename().native() + ".XXXXXX")).native();
    const int fd = ::mkstemp(aside.data());
    if (fd < 0) {
        const int error = errno;
        // A folder that takes no new file may still hold an old picture that may be written.
        struct stat st {};
        if ((error == EACCES || error == EPERM || error == EROFS) && ::lstat(path.c_str(), &st) == 0)
            return WriteInPlace(path, bytes, Reason(error));
        return Reason(error);
    }
    // The new file takes the old picture's permissions, or those of any new file.
    struct stat old {};
    const mode_t mode =
        ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : NewFileMode();
    auto error = WriteAll(fd, bytes);
    if (!error && ::fchmod(fd, mode) != 0) error = Reason(errno);
    if (::close(fd) != 0 && !error) error = Reason(errno);
    if (!error && ::rename(aside.c_str(), path.c_str()) != 0) error = Reason(errno);
    if (error) ::unlink(aside.c_str());
    return error;
}

std::optional<std::string> FilePanelSaver::Save(std::string_view pictureName, std::string_view fileName) {
    const QByteArray jpeg = store_.Jpeg(pictureName);
    const QString name = BareName(fileName);
    const QDir folder(paths_.PictureFolder());
    const QString path = folder.filePath(name);
    auto failure = [&](const QString& reason) {
        return std::optional<std::string>(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
    };
    if (name.isEmpty()) return failure(QCoreApplication::translate("Error", "no file name"));

    const std::filesystem::path nativeFolder(QFile::encodeName(folder.path()).toStdString());
    std::error_code ec;
    if (!std::filesystem::is_directory(nativeFolder, ec)) {
        std::filesystem::create_directories(nativeFolder, ec);
        if (ec)
            return failure(QCoreApplication::translate("Error", "the folder %1 cannot be created: %2")
                               .arg(QDir::toNativeSeparators(folder.path()), QString::fromLocal8Bit(ec.message())));
    }
    const auto error = WriteFileWhole(nativeFolder / QFile::encodeName(name).toStdString(),
                                      std::string_view(jpeg.constData(), static_cast<std::size_t>(jpeg.size())));
    if (error) return failure(QString::fromLocal8Bit(*error));
    return std::nullopt;
}

}  // namespace quintavo
