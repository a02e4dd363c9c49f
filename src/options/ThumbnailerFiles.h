#pragma once
// Where the thumbnailer lives and the files through which the program and the thumbnailer talk.
// One spelling of each name for both sides: the start, the presence test, the marker wait and
// the thumbnailer itself all take them from here.
#include "platform/ProgramDir.h"

#include <QString>

namespace options {

inline const QString kThumbnailerDirName = QStringLiteral("thumbnailer");
inline const QString kThumbnailerProgram = QStringLiteral("ZembaQpxThumbNailer");
inline const QString kThumbnailerFileList = QStringLiteral("filelist.dat");
inline const QString kThumbnailerMarker = QStringLiteral("ZembaActive.txt");
inline const QString kThumbnailerMarkerLine = QStringLiteral("ZembaThumbNailerActive");
inline const QString kThumbnailerOptionsFile = QStringLiteral("ztoptions.cfg");

// ProgramDir + "thumbnailer/".
inline QString ThumbnailerDir()
{
    return platform::programDir() + kThumbnailerDirName + QLatin1Char('/');
}

inline QString ThumbnailerProgramPath() { return ThumbnailerDir() + kThumbnailerProgram; }
inline QString ThumbnailerFileListPath() { return ThumbnailerDir() + kThumbnailerFileList; }
inline QString ThumbnailerMarkerPath() { return ThumbnailerDir() + kThumbnailerMarker; }

}  // namespace options
