// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/FileReplacement.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "odds/cli/Args.h"

namespace quintavo::odds::cli {

namespace {

// The signals that end a run from outside; held off while the file is put in place.
sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ})
        sigaddset(&set, s);
    return set;
}

class SignalsHeld {
public:
    SignalsHeld() {
        const sigset_t set = EndingSignals();
        pthread_sigmask(SIG_BLOCK, &set, &old_);
    }
    ~SignalsHeld() { Release(); }
    // Lets through what came meanwhile.
    void Release() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
    bool AnyPending() const {
        sigset_t pending;
        sigpending(&pending);
        const sigset_t set = EndingSignals();
        for (int s = 1; s < NSIG; ++s)
            if (sigismember(&set, s) == 1 && sigismember(&pending, s) == 1 && sigismember(&old_, s) != 1) return true;
        return false;
    }

private:
    sigset_t old_;
};

// A name nobody can guess, short enough for any folder that takes the file's own.
std::string RandomName() {
    unsigned char bytes[8] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy to be had: O_EXCL and O_NOFOLLOW still keep a planted entry out.
        const auto mix = static_cast<unsigned long long>(getpid()) * 0x9E3779B97F4A7C15ull ^
                         static_cast<unsigned long long>(clock());
        std::memcpy(bytes, &mix, sizeof bytes);
    }
    std::string name = ".quintavo-";
    char hex[3];
    for (const unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        name += hex;
    }
    return name;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string ProcPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

FileReplacement::FileReplacement(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {
    if (path_.empty()) Refuse("no file name given");
    const std::size_t slash = path_.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (name_.empty()) {
        struct stat st {};
        if (stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) Refuse("it is a folder");
        Refuse("a file name cannot end in /");
    }
    folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folderSynced_ = folder_ >= 0;
    // A folder one may write into but not list is opened only to be named.
    if (folder_ < 0 && errno == EACCES) folder_ = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) RefuseErrno(errno);
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) Refuse(obstacle);

    unnamed_ = openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed_ >= 0) {
        struct stat st {};
        // Linked in at the commit through /proc; without it, a named file instead.
        if (stat(ProcPath(unnamed_).c_str(), &st) != 0) {
            close(unnamed_);
            unnamed_ = -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        RefuseErrno(errno);
    }
    if (unnamed_ < 0) {
        // No unnamed files here: whether a named one can be made is tried now, not after the work.
        const std::string probe = RandomName();
        const int fd = openat(folder_, probe.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0) RefuseErrno(errno);
        close(fd);
        unlinkat(folder_, probe.c_str(), 0);
    } else if (existed_) {
        fchmod(unnamed_, mode_);
    }
}

FileReplacement::~FileReplacement() {
    if (unnamed_ >= 0) close(unnamed_);
    if (folder_ >= 0) close(folder_);
}

void FileReplacement::Refuse(const std::string& reason) const {
    Fail("cannot write " + what_ + " to " + Quote(path_) + ": " + reason);
}

void FileReplacement::RefuseErrno(int error) const { Refuse(std::strerror(error)); }

std::string FileReplacement::Obstacle() {
    struct stat st {};
    if (fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            existed_ = false;
            return {};
        }
        return std::strerror(errno);
    }
    if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    // In a sticky folder (/tmp) only the file's owner, the folder's or root may replace it.
    struct stat folder {};
    if (fstat(folder_, &folder) == 0 && (folder.st_mode & S_ISVTX) && geteuid() != 0 && st.st_uid != geteuid() &&
        folder.st_uid != geteuid())
        return std::strerror(EPERM);
    existed_ = true;
    mode_ = st.st_mode & 07777;
    return {};
}

void FileReplacement::Commit(std::string_view contents) {
    SignalsHeld held;
    std::string named;  // the contents' name in the folder until the rename
    const auto undo = [&](int error) {
        if (!named.empty()) unlinkat(folder_, named.c_str(), 0);
        return error;
    };
    int fd = unnamed_;
    if (fd < 0) {
        for (int tries = 0; fd < 0 && tries < 8; ++tries) {
            named = RandomName();
            fd = openat(folder_, named.c_str(), O_CREAT | O_EXCL | O_NOFOLLOW | O_WRONLY | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST) break;
        }
        if (fd < 0) {
            const int error = errno;
            named.clear();
            RefuseErrno(error);
        }
        if (existed_) fchmod(fd, mode_);
    }
    const auto closeOwn = [&] {
        if (fd != unnamed_) close(fd);
    };
    if (!WriteAll(fd, contents) || fsync(fd) != 0) {
        const int error = undo(errno);
        closeOwn();
        RefuseErrno(error);
    }
    closeOwn();
    // Something else may have taken the name during the work.
    if (const std::string obstacle = Obstacle(); !obstacle.empty()) {
        undo(0);
        Refuse(obstacle);
    }
    if (held.AnyPending()) {
        // Stopped from outside: the signal ends the run once let through, with the old file in place.
        undo(0);
        held.Release();
        Refuse("interrupted by a signal");
    }
    if (unnamed_ >= 0) {
        const std::string source = ProcPath(unnamed_);
        // Absent: linked in under its own name, which fails rather than replace one made meanwhile.
        if (!existed_ && linkat(AT_FDCWD, source.c_str(), folder_, name_.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (folderSynced_) fsync(folder_);
            return;
        }
        for (int tries = 0; tries < 8; ++tries) {
            named = RandomName();
            if (linkat(AT_FDCWD, source.c_str(), folder_, named.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
            const int error = errno;
            named.clear();
            if (error != EEXIST || tries == 7) RefuseErrno(error);
        }
    }
    if (renameat(folder_, named.c_str(), folder_, name_.c_str()) != 0) RefuseErrno(undo(errno));
    named.clear();
    if (folderSynced_) fsync(folder_);
}

}  // namespace quintavo::odds::cli
