#pragma once
#include "app/platform/ErrorBox.h"

namespace quintavo {

// The standard error box: a modal QMessageBox::critical over the active window.
class QtErrorBox final : public ErrorBox {
public:
    void ShowError(const std::string& title, const std::string& message) override;
};

}  // namespace quintavo
