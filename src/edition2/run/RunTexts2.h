#pragma once
// The texts of the version-2 run's message boxes that differ from version 3's, word for word.
// Line breaks are single "\r".
#include <QString>

namespace edition2::messages {

inline const QString kNoPageName = QStringLiteral(
    "You've selected the option\r\"Use own file names for the pages\",\rbut you've forgot to enter "
    "a page name !\rPlease enter a page name and try it again !");
inline const QString kNoPictures = QStringLiteral(
    "Please select a directory with your jpg pictures and\rmark the pictures you want to use for "
    "your gallery !\rThe file extension of your pictures must be '.jpg'");
// The Cancel of the picture-list window (spelt as the user knows it).
inline const QString kAbortedByUSER = QStringLiteral("Creation abborted by USER !");

}  // namespace edition2::messages
