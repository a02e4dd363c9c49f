// Galvora, the version-3 gallery generator.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Galvora V3.30"));
    return 0;
}
