// The thumbnailer the program starts to make a gallery's thumbnails. Its six arguments are
// fixed by the caller and carry nothing; everything it needs lies in files beside it.
#include "thumbnailer/ThumbnailerRun.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return thumbnailer::RunThumbnailerProgram(QCoreApplication::applicationDirPath());
}
