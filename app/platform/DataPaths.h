#pragma once
#include <QString>

#include <string_view>
#include <vector>

namespace quintavo {

// Where the game's files are. Data files are written as stored, with a
// backslash ("Settings\\win.dll"), and looked for beside the program first,
// then in the installed data folder, then in the current directory.
class DataPaths {
public:
    // The program's folder, the installed data folder, the current directory;
    // the platform's picture folder.
    DataPaths();
    // Explicit folders, searched in order (tests, tools).
    DataPaths(std::vector<QString> searchFolders, QString pictureFolder);

    // The first existing file among the search folders; when none has it, the
    // path in the first folder, so that a missing file is reported by a real path.
    QString Resolve(std::string_view stored) const;

    // The folder that receives saved panel pictures, and how it is shown to the
    // player (native separators, ending in a separator: "C:\" on Windows).
    const QString& PictureFolder() const { return pictureFolder_; }
    QString PictureFolderShown() const;

    const std::vector<QString>& SearchFolders() const { return searchFolders_; }

    // "Settings\\win.dll" -> "Settings/win.dll" (forward slashes, as Qt takes them).
    static QString Relative(std::string_view stored);

private:
    std::vector<QString> searchFolders_;
    QString pictureFolder_;
};

// The root of C: on Windows; elsewhere the user's Pictures folder, or the home
// folder where the system names none.
QString DefaultPictureFolder();

}  // namespace quintavo
