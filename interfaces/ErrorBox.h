// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

namespace quintavo {

// The platform's standard error box, behind an interface so tests see the message.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
    // A message made from an English template of the context "Error", marked
    // for the translators, with %1, %2 ... filled by args: the platform
    // shows the template in the game's language, a fake the English.
    virtual void ShowErrorFrom(const std::string& title, const char* messageTemplate,
                               const std::vector<std::string>& args) {
        ShowError(title, Fill(messageTemplate, args));
    }

    // One pass over the template, so that an argument's own "%2" (a file
    // name may hold one) stays as it is.
    static std::string Fill(const std::string& text, const std::vector<std::string>& args) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            std::size_t digits = i + 1;
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
            const std::size_t n = text[i] == '%' && digits > i + 1 ? std::stoul(text.substr(i + 1, digits - i - 1)) : 0;
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                i = digits - 1;
            } else {
                out += text[i];
            }
        }
        return out;
    }
};

}  // namespace quintavo
