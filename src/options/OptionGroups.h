#pragma once
// The option values of the program, grouped as the option files store them, plus the switches
// of the windows that no file stores. The windows own the controls that show these values; they
// fill these records when the core asks (at the moment a value is used) and take them back when
// a file is loaded. Plain values, no behaviour.
#include <QString>
#include <QtGlobal>

namespace options {

// Link texts of $NEXT$, $PREVIOUS$, $FIRST$, $LAST$ and the text of $FREETEXT$.
struct TCommandOptions {
    QString NextText = QStringLiteral("Next");          // Next_label
    QString PreviousText = QStringLiteral("Previous");  // previous_label
    QString FirstText = QStringLiteral("First");        // first_label
    QString LastText = QStringLiteral("Last");          // Last_label
    QString FreeText = QStringLiteral("Free text");     // freetext
    bool operator==(const TCommandOptions&) const = default;
};

// Browser radio buttons of the main window, in the codes of the main options file.
enum class BrowserSelection { None = 0, Iexplore = 1, Netscape = 2, Default = 3 };

// The main options file's record: command texts, browser, thumbnail-list size, page names and
// the copy window's name parts.
struct TAdditionalOptions {
    TCommandOptions Commands;
    BrowserSelection Browser = BrowserSelection::Default;
    int ThumbnailListBaseSize = 1;  // basesize item: 0 "100%", 1 "50%", 2 "25%"
    QString PageFileName = QStringLiteral("page");             // ownfilename
    QString NewBeforeOriginal = QStringLiteral("Prename_");    // Tcopywin Edit1
    QString NewAfterOriginal = QStringLiteral("_Postname");    // Tcopywin Edit2
    QString NewBeforeNumber = QStringLiteral("NEW_");          // Tcopywin Edit3
    QString NewAfterNumber = QStringLiteral("_NEW");           // Tcopywin Edit4
    QString FirstPageFileName = QStringLiteral("index");       // differentfilename
    bool operator==(const TAdditionalOptions&) const = default;
};

// Hidden-command texts, thumbnail link target and alternative texts, extras under thumbnails.
struct THiddenCommandOptions {
    QString CommentText = QStringLiteral("This gallery was made with Galvora");      // hcomment
    QString AuthorText = QStringLiteral("Author and copyright: the Galvora team");   // hauthor
    QString KeywordsText = QStringLiteral("Galvora, gallery, pictures, photos");     // hkeywords
    QString PageTitleText = QStringLiteral("ZivavizIzavira $count$ of $total$");     // hpagetitle
    QString TpicTarget = QStringLiteral("_new");                                     // htarget
    QString TpicAltText = QStringLiteral("Click me for full view !");                // alternativetext
    QString PicAltText = QStringLiteral("All rights to this picture stay with its author");  // alternativePPIICCtext
    bool ShowFileName = false;    // showfilename
    bool ShowDimensions = false;  // showdimensions
    bool ShowFileSize = false;    // showfilesize
    bool operator==(const THiddenCommandOptions&) const = default;
};

// The switches of the hidden-command options window that no file stores.
struct THiddenCommandSwitches {
    bool usecommentcommand = true;
    bool useauthorcommand = true;
    bool usekeywordscommand = true;
    bool usepagecommand = true;
    bool usetargetcommand = false;
    int radioPICalternative = 1;  // 0 file name, 1 own alternative text
    int radioalternative = 1;     // ALT of $TPIC$: 0 file name, 1 own alternative text
    bool operator==(const THiddenCommandSwitches&) const = default;
};

// $NAVIGATE$, $APAGE$, $NPAGE$, $PPAGE$.
struct TNavigationOptions {
    QString FirstLinkText = QStringLiteral("|<");      // nav_edit_first
    QString PreviousLinkText = QStringLiteral("<<");   // nav_edit_prev
    QString NextLinkText = QStringLiteral(">>");       // nav_edit_next
    QString LastLinkText = QStringLiteral(">|");       // nav_edit_last
    QString LinkSeparator = QStringLiteral("-|-");     // nav_edit_linkseparator
    int LinkCount = 14;             // 1..15
    int CurrentPageFontIndex = 6;   // item of "8", "10", "12", "14", "18", "24", "36"; -1 none
    bool UseFirstLink = true;
    bool UsePreviousLink = true;
    bool UseNextLink = true;
    bool UseLastLink = true;
    bool ActualPagePlain = true;
    bool NextPagePlain = false;
    bool PreviousPagePlain = false;
    bool ActualPageShowExtension = false;
    bool NextPageShowExtension = false;
    bool PreviousPageShowExtension = false;
    bool operator==(const TNavigationOptions&) const = default;
};

// What the thumbnailer is told, and the thumbnail directory the pages link to.
struct TThumbnailerOptions {
    QString ThumbnailDirName = QStringLiteral("thumbnails");  // thumbdir, no trailing "/"
    int ThumbnailWidth = 40;    // 1..320
    int ThumbnailHeight = 30;   // 1..240
    int Compression = 70;       // JPEG quality 1..100
    quint32 BackgroundColor = 0;  // COLORREF: red in the lowest byte; stored as signed 32 bits
    bool Greyscale = false;
    bool operator==(const TThumbnailerOptions&) const = default;
};

// Switches of the thumbnail options window that no file stores.
struct TThumbnailSwitches {
    int BorderWidth = 0;  // ScrollBar4 of the thumbnail options window, 0..10
    bool operator==(const TThumbnailSwitches&) const = default;
};

// Main-window switches that no file stores; they start with these values at every start.
struct TMainSwitches {
    bool usedifferentfirst = false;
    int PageNumberLength = 4;     // ScrollBar4, 1..7
    bool Counterreset = true;
    bool Linkchecker = false;     // free text as it is (HTML passes)
    bool AspectRatio = false;
    int AspectBoxWidth = 100;     // the chosen size radio button (x100100 by default)
    int AspectBoxHeight = 100;
    bool filecopyallowed = true;
    bool createthumbnails = false;
    bool operator==(const TMainSwitches&) const = default;
};

// Everything a gallery run reads, as the windows show it at one moment.
struct GalleryOptions {
    TAdditionalOptions Additional;
    TMainSwitches Main;
    THiddenCommandOptions Hidden;
    THiddenCommandSwitches HiddenSwitches;
    TNavigationOptions Navigation;
    TThumbnailerOptions Thumbnailer;
    TThumbnailSwitches ThumbnailSwitches;
};

}  // namespace options
