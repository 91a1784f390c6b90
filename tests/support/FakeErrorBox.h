// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "interfaces/ErrorBox.h"

namespace quintavo::testing {

// Displays nothing; each ShowError call appends its title and message to `shown`, in call order,
// for tests to inspect.
class FakeErrorBox final : public ErrorBox {
public:
    struct Shown { std::string title, message; };
    void ShowError(const std::string& title, const std::string& message) override {
        shown.push_back({title, message});
    }
    std::vector<Shown> shown;
};

}  // namespace quintavo::testing
