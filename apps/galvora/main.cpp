// Galvora, the version-3 gallery generator.
#include "windows/Startup.h"
#include "windows/WebEngineStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    return windows::runGalvora(app);
}
