// Galvora, the version-3 gallery generator.
#include "windows/Startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return windows::runGalvora(app);
}
