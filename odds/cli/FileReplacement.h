// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quintavo::odds::cli {

// A file that a run replaces whole, or not at all, for a command that works
// for seconds before it has the contents. Made before the work: it refuses
// (UsageError "cannot write WHAT to 'PATH': reason") whatever could not end as
// a regular file at PATH: a folder, a symbolic link, a device or FIFO, a
// missing or unwritable folder, a name the folder does not take. The contents
// go to a file nobody can name or plant beforehand: an unnamed file of the
// folder (O_TMPFILE) where the file system has them, else a random name made
// with O_EXCL | O_NOFOLLOW only at the commit. Nothing is left behind if the
// run ends before Commit, by any signal, SIGKILL included.
class FileReplacement {
public:
    FileReplacement(std::string path, std::string what);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Writes `contents`, syncs them and puts them at the path in one rename,
    // signals held off meanwhile (one pending by then ends the run without
    // the rename). A PATH that is no longer absent or a regular file is
    // refused now; on any failure the old file stays and nothing is left.
    void Commit(std::string_view contents);

private:
    [[noreturn]] void Refuse(const std::string& reason) const;
    [[noreturn]] void RefuseErrno(int error) const;
    // Why the entry at the file's name cannot be replaced, or "" when it is
    // absent or a regular file (whose permissions are then kept in mode_).
    std::string Obstacle();

    std::string path_, what_;
    std::string name_;      // the last part of the path
    int folder_ = -1;       // the folder it is in
    bool folderSynced_ = false;  // the folder could be opened for reading, so synced
    int unnamed_ = -1;      // O_TMPFILE: the contents' file, made before the work
    bool existed_ = false;  // a regular file stands at the path
    mode_t mode_ = 0;       // its permissions, which the new one takes
};

}  // namespace quintavo::odds::cli
