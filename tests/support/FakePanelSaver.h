// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/PanelSaver.h"

namespace quintavo::testing {

// Records every save; fails with `failure` when one is set.
class FakePanelSaver final : public PanelSaver {
public:
    struct Call {
        std::string picture, file;
        bool operator==(const Call&) const = default;
    };
    std::optional<std::string> Save(std::string_view picture, std::string_view file) override {
        calls.push_back({std::string(picture), std::string(file)});
        return failure;
    }
    std::vector<Call> calls;
    std::optional<std::string> failure;
};

}  // namespace quintavo::testing
