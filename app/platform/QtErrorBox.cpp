#include "app/platform/QtErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace quintavo {

void QtErrorBox::ShowError(const std::string& title, const std::string& message) {
    QMessageBox::critical(QApplication::activeWindow(), QString::fromStdString(title),
                          QString::fromStdString(message));
}

}  // namespace quintavo
