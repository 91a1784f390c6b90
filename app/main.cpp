#include <QApplication>

#include "app/Program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quintavo::Program::SetUpApplication(app);
    quintavo::Program program;
    return program.Run();
}
