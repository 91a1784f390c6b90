#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quintavo {

class DataPaths;
class TRISORSE;

// Saves a store picture's JPEG data as a file in the picture folder.
class PanelSaver {
public:
    virtual ~PanelSaver() = default;
    // pictureName: a store name ("SEXY01"); fileName: "Quintavo002.jpg" (a
    // leading folder such as "c:\\" is dropped). An existing file is replaced.
    // Returns the error text when the file could not be written.
    virtual std::optional<std::string> Save(std::string_view pictureName, std::string_view fileName) = 0;
};

// Writes the store's JPEG bytes unchanged to <picture folder>/<file name>,
// creating the picture folder if it is missing.
class FilePanelSaver final : public PanelSaver {
public:
    FilePanelSaver(const TRISORSE& store, const DataPaths& paths) : store_(store), paths_(paths) {}
    std::optional<std::string> Save(std::string_view pictureName, std::string_view fileName) override;

private:
    const TRISORSE& store_;
    const DataPaths& paths_;
};

}  // namespace quintavo
