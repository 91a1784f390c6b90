// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace quintavo {

// The platform's standard error box, behind an interface so tests see the message.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

}  // namespace quintavo
