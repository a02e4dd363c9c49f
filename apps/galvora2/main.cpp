// Galvora2, the version-2 gallery generator.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Galvora V2.12"));
    return 0;
}
