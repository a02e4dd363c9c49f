#pragma once
// The version-2 program's own window texts: captions, labels, hints and boxes where its main
// window says other words than version 3's.
#include <QString>

namespace edition2::texts {

inline constexpr const char* kApplicationTitle = "Galvora V2.12";
inline constexpr const char* kPictureListCaption = "Picture list";

inline const QString kQuit = QStringLiteral("Do you really want to quit Galvora ?");
inline const QString kSelectBrowser = QStringLiteral("Please select a browser.");
inline const QString kSelectBrowserGerman = QStringLiteral("Bitte wählen Sie einen Browser aus.");

// Labels of the shared panels, by the text version 3 gives them.
struct Relabel {
    const char* version3;
    const char* version2;
};
inline constexpr Relabel kRelabels[] = {
    {"[Previous picture/page text]", "[Previous picture text]"},
    {"[Next picture/page text]", "[Next picture text]"},
    {"[First picture/page text]", "[First page text]"},
    {"[Last picture/page text]", "[Last page text]"},
    {"[Command description]", "[Command description ]"},
    {"[Selected destination path for the thumbnail pictures]",
     "[Selected html path for the pictures (only used in the pages)]"},
    {"Own names file no.", "Own names file no.:"},
    {"Destination directory: (for the copy of the pictures)", "Destination directory:"},
};

inline const QString kNoneLayoutSelected = QStringLiteral("None layout selected");
inline const QString kLayoutWithoutCommands = QStringLiteral(
    "You're selected layout does not contain any commands !\rPlease select an other layout and "
    "proceed !\rClick on the \"Show layout protocol button\" to control the analysis,\rand "
    "select a new layout ! Thanks !");
inline const QString kOtherTemplateDirectory = QStringLiteral(
    "It's not allowed to select an other directory as\rthe source directory of your selected "
    "template !");

inline constexpr const char* kLevelHint = "Select the directory level";
inline constexpr const char* kDestinationHint = "Select a destination directory for the pictures";
inline constexpr const char* kCopyHint = "Copy all selected pictures to the destination directory";
inline constexpr const char* kBrowserTab = "Browser start";

// Help documents in the program's "document" folder, for the internal and external items.
inline constexpr const char* kEnglishHelp = "document/help_english.html";
inline constexpr const char* kGermanHelp = "document/help_german.html";

}  // namespace edition2::texts
