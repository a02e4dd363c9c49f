/*
 * Every constant here is inline, so all including files share one definition. The const char*
 * texts are turned into QString by their users with fromLatin1. mainWindowTexts builds a new set
 * on each call, and the version-2 main window passes it to the shared main window's constructor.
 */
#pragma once
// The version-2 program's own window texts: captions, labels, hints and boxes where its main
// window says other words than version 3's.
#include "windows/MainWindowTexts.h"

#include <QString>

namespace edition2::texts {

// Used as the window title, the application name and the caption of the options error box.
inline constexpr const char* kApplicationTitle = "Galvora V2.12";
inline constexpr const char* kPictureListCaption = "Picture list";

// Shown in an OK/Cancel box. Only OK lets the window close.
inline const QString kQuit = QStringLiteral("Do you really want to quit Galvora ?");
inline const QString kSelectBrowser = QStringLiteral("Please select a browser.");
inline const QString kSelectBrowserGerman = QStringLiteral("Bitte wählen Sie einen Browser aus.");

// The shared panels' words as version 2 puts them.
inline windows::MainWindowTexts mainWindowTexts()
{
    // Fields not set below keep the defaults of windows::MainWindowTexts.
    windows::MainWindowTexts t;
    t.nextText = QStringLiteral("[Next picture text]");
    t.previousText = QStringLiteral("[Previous picture text]");
    t.firstText = QStringLiteral("[First page text]");
    t.lastText = QStringLiteral("[Last page text]");
    t.commandDescription = QStringLiteral("[Command description ]");
    t.picturePathCaption = QStringLiteral("[Selected html path for the pictures (only used in the pages)]");
    t.ownNamesFileNumber = QStringLiteral("Own names file no.:");
    t.firstPageNumber = QStringLiteral("0");
    // Shown before any directory has been read. showListedPictureCount later writes the same form
    // with the real count.
    t.noPicturesFound = QStringLiteral("0 jpg-pictures found");
    t.destinationCaption = QStringLiteral("Destination directory:");
    t.browserTab = QStringLiteral("Browser start");
    t.levelHint = QStringLiteral("Select the directory level");
    t.destinationHint = QStringLiteral("Select a destination directory for the pictures");
    t.copyHint = QStringLiteral("Copy all selected pictures to the destination directory");
    return t;
}

inline const QString kNoneLayoutSelected = QStringLiteral("None layout selected");
// The \r characters break the message into lines.
inline const QString kLayoutWithoutCommands = QStringLiteral(
    "You're selected layout does not contain any commands !\rPlease select an other layout and "
    "proceed !\rClick on the \"Show layout protocol button\" to control the analysis,\rand "
    "select a new layout ! Thanks !");
inline const QString kOtherTemplateDirectory = QStringLiteral(
    "It's not allowed to select an other directory as\rthe source directory of your selected "
    "template !");


// Help documents in the program's "document" folder, for the internal and external items.
inline constexpr const char* kEnglishHelp = "document/help_english.html";
// Both paths are relative and use "/". Each is passed, with its browser prompt, to
// showExternalPage.
inline constexpr const char* kGermanHelp = "document/help_german.html";

}  // namespace edition2::texts
