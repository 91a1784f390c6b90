// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/PanelSaver.h"

namespace quintavo {

class DataPaths;
class TRISORSE;

// Writes bytes as the file at path so that a failure leaves what was there
// whole: a new file beside it, synced, then renamed over the old one. Where the
// folder takes no new file, an old picture that may be written is written in
// place, as the only way left, but only a plain file with no other name: never
// a link, a FIFO, a device or a folder. Returns the reason on failure.
std::optional<std::string> WriteFileWhole(const std::filesystem::path& path, std::string_view bytes);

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
