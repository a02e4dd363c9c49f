// Galvora2, the version-2 gallery generator.
#include "edition2/Startup2.h"
#include "windows/WebEngineStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    windows::prepareWebEngine();
    QApplication app(argc, argv);
    return edition2::runGalvora2(app);
}
