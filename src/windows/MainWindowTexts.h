#pragma once
// The words of the main window's shared panels that the two programs put differently. The
// defaults are version 3's; a derived program's window gives its own to the constructor, so
// every control is built with its program's text.
#include <QString>

namespace windows {

struct MainWindowTexts {
    QString nextText = QStringLiteral("[Next picture/page text]");
    QString previousText = QStringLiteral("[Previous picture/page text]");
    QString firstText = QStringLiteral("[First picture/page text]");
    QString lastText = QStringLiteral("[Last picture/page text]");
    QString commandDescription = QStringLiteral("[Command description]");
    QString picturePathCaption = QStringLiteral("[Selected destination path for the thumbnail pictures]");
    QString ownNamesFileNumber = QStringLiteral("Own names file no.");
    QString firstPageNumber = QStringLiteral("0001");
    QString noPicturesFound = QStringLiteral("0 jpg pictures found");
    QString destinationCaption = QStringLiteral("Destination directory: (for the copy of the pictures)");
    QString browserTab = QStringLiteral("Browser selection");
    QString levelHint = QStringLiteral("Select the directory level (Where to create the pages)");
    QString destinationHint = QStringLiteral(
        "Select a destination directory for the pictures (if you like to copy them to an other "
        "directory)");
    QString copyHint = QStringLiteral(
        "Copy all selected pictures to the destination directory (if you like to copy them to an "
        "other directory)");
};

}  // namespace windows
