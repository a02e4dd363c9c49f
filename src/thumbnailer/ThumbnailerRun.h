#pragma once
// The thumbnailer's whole run: read the options and the picture list beside the program, make
// every thumbnail, and remove the marker file at the end whatever happened, so the waiting
// program goes on. A picture that is missing or damaged is skipped and named on stderr.
#include "thumbnailer/Thumbnail.h"

#include <QString>
#include <QStringList>

namespace thumbnailer {

struct RunSummary {
    int made = 0;
    QStringList problems;  // one line per picture skipped
};

// Writes a thumbnail for every listed picture into `directory` (created when missing), each
// under the picture's file name, on up to `threads` threads (0: every core this process may
// use). A thumbnail that would replace its own picture is skipped.
RunSummary MakeThumbnails(const QStringList& pictures, const QString& directory,
                          const ThumbnailFormat& format, int threads = 0);

// The program: works from the files in `ownDir` (the directory of the program file) and
// returns the exit code: 0 all made, 1 some pictures skipped, 2 nothing could be done.
int RunThumbnailerProgram(const QString& ownDir);

}  // namespace thumbnailer
