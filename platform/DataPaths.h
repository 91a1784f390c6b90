// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <filesystem>
#include <string_view>
#include <vector>

namespace quintavo {

// Where the game's files are. Data files are written as stored, with a
// backslash ("Settings\\win.dll"), and looked for beside the program first,
// then in the installed data folder, then in the current directory.
//
// Folders are kept as the system's own bytes (std::filesystem::path): a
// folder whose name is not valid UTF-8 would not survive a trip through QString.
class DataPaths {
public:
    using NativePath = std::filesystem::path;

    // The program's folder, the installed data folder, the current directory;
    // the platform's picture folder.
    DataPaths();
    // Explicit folders, searched in order (tests, tools).
    DataPaths(std::vector<QString> searchFolders, QString pictureFolder);
    static DataPaths FromNative(std::vector<NativePath> searchFolders, QString pictureFolder);

    // The first regular file among the search folders; when none has it, the
    // path in the first folder, so that a missing file is reported by a real path.
    NativePath ResolveNative(std::string_view stored) const;
    // The same path as the player reads it (native separators).
    QString Resolve(std::string_view stored) const { return Shown(ResolveNative(stored)); }

    // The folder that receives saved panel pictures, and how it is shown to the
    // player (native separators, ending in a separator: "C:\" on Windows).
    const QString& PictureFolder() const { return pictureFolder_; }
    QString PictureFolderShown() const;

    std::vector<QString> SearchFolders() const;  // as shown
    const std::vector<NativePath>& NativeSearchFolders() const { return searchFolders_; }

    // "Settings\\win.dll" -> "Settings/win.dll" (forward slashes, as Qt takes them).
    static QString Relative(std::string_view stored);
    // A path as the player reads it; bytes that are not UTF-8 show as U+FFFD.
    static QString Shown(const NativePath& path);
    // The folder of the running program, from the bytes the system gives.
    static NativePath ProgramFolder();

private:
    DataPaths(std::vector<NativePath> searchFolders, QString pictureFolder, int);
    std::vector<NativePath> searchFolders_;
    QString pictureFolder_;
};

// The root of C: on Windows; elsewhere the user's Pictures folder, or the home
// folder where the system names none. Without HOME the home folder is taken
// from the password database.
QString DefaultPictureFolder();

}  // namespace quintavo
