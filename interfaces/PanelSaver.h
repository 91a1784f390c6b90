// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quintavo {

// Saves a store picture's JPEG data as a file in the picture folder.
class PanelSaver {
public:
    virtual ~PanelSaver() = default;
    // pictureName: a store name ("SEXY01"); fileName: "Quintavo002.jpg" (a
    // leading folder such as "c:\\" is dropped). An existing file is replaced.
    // Returns the error text when the file could not be written.
    virtual std::optional<std::string> Save(std::string_view pictureName, std::string_view fileName) = 0;
};

}  // namespace quintavo
