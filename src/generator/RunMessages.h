#pragma once
// The texts of the gallery run's message boxes, word for word as the user knows them. Line
// breaks are single "\r".
#include <QString>
#include <QStringList>

namespace generator::messages {

inline const QString kError = QStringLiteral("ERROR");

inline const QString kNoTemplate = QStringLiteral(
    "Please select a page template !\rSelect one of the examples or select an other html page;\r"
    "that you've created before.");
inline const QString kNoPageName = QStringLiteral(
    "You've forgot to enter a page name !\rPlease enter a page name and try it again !");
inline const QString kNoFirstPageName = QStringLiteral(
    "You've selected \"Filename for the first page\",\rbut you've forgot to enter a first page "
    "name !\rPlease enter a first page name and try it again !");
inline const QString kNoPicCommand = QStringLiteral(
    "No \"$PIC$\" and no \"$TPIC$\" command found in your selected template!\rSelect one of the "
    "examples or select an other html page;\rthat you've created before.");
inline const QString kNoCommands = QStringLiteral(
    "You're selected template does not contain any commands !\rPlease select an other template "
    "and proceed !");
inline const QString kNoSortingList = QStringLiteral(
    "*ERROR* No sorting list for your pictures found !\r\rPlease select a directory with your "
    "jpg pictures and\rmark the pictures you want to use for your gallery !\rThe file extension "
    "of your pictures must be '.jpg'");
inline const QString kInfoCaption = QStringLiteral("INFO");
inline const QString kSortingListFound = QStringLiteral(
    "INFO: A sorting list was found in the picture directory !\r\rPlease select a sorting list "
    "and proceed.");
inline const QString kNoThumbnailDir = QStringLiteral(
    "The $TPIC$ command was found in your template or you've activated \"Create thumbnails\",\r"
    "but you've forgot to enter a thumbnail directory !\rPlease click on the menue \"Thumbnail "
    "options\" and enter a directory name");
inline const QString kConfirmCaption = QStringLiteral("info");
inline const QString kAbortedByUser = QStringLiteral("Creation aborted by user !");
inline const QString kAbortedByUSER = QStringLiteral("Creation aborted by USER !");

// The rule about the root directory, said by the run's refusal and the directory-levels panel.
inline const QString kNoPagesInRoot =
    QStringLiteral("It's not allowed to create pages in the root directory \"/\" !");
inline const QString kSelectNormalDirectory = QStringLiteral("You have to select a normal directory !");

inline QString rootDirectory(const QString& pagesDir)
{
    return QStringLiteral("The selected destination for your pages is a root directory !\r")
        + pagesDir + QStringLiteral("\r") + kNoPagesInRoot + QStringLiteral("\r")
        + kSelectNormalDirectory + QStringLiteral("\r");
}

inline QString confirmDestination(const QString& pagesDir)
{
    return QStringLiteral("The destination directory of your html pages will be:\r\r") + pagesDir
        + QStringLiteral("\r\r") + QStringLiteral("Do you want to proceed ? ")
        + QStringLiteral("\r\r")
        + QStringLiteral("If not, select an other directory level by using the button "
                         "\"Directory levels\".");
}

inline QString pageNotSaved(const QString& pagePath)
{
    return QStringLiteral("Unable to create html page !\r\r") + pagePath + QStringLiteral("\r\r")
        + QStringLiteral("Maybe the file is existing in the destination directory ")
        + QStringLiteral("\r") + QStringLiteral("write protected or ") + QStringLiteral("\r")
        + QStringLiteral("you've tried to create pages on write protected media !");
}

inline QString copyNeededFiles(const QString& pagesDir)
{
    return QStringLiteral("The destination directory of your needed files (pictures, pages, or "
                          "other things):\r\r")
        + pagesDir + QStringLiteral("\r\r")
        + QStringLiteral("Do you want to copy the needed files into the destination directory ?")
        + QStringLiteral("\r\r") + QStringLiteral("If not, click on CANCEL.");
}

// The rule for a name of one entry below a folder (isSingleDirectoryEntry), said alike by every
// refusal of such a name: a "\" is an ordinary character there, so the rule names only "/".
inline QString singleEntryRule(const QString& whatName)
{
    return whatName + QStringLiteral(" may not hold \"/\", and it may not be \".\" or \"..\".");
}

// Refusals that guard the user's files (no page may land outside the pages directory, overwrite
// another page of the run, or overwrite the template).
inline QString badPageName(const QString& field, const QString& name)
{
    return QStringLiteral("The ") + field + QStringLiteral(" \"") + name
        + QStringLiteral("\" cannot be used as a file name !\r")
        + singleEntryRule(QStringLiteral("A page name"))
        + QStringLiteral("\rPlease enter an other name and try it again !");
}

// A thumbnail directory name that would lead out of the pages directory: the first lines of its
// refusals by the run and by the thumbnail options window.
inline QString unusableThumbnailDirName(const QString& name)
{
    return QStringLiteral("The thumbnail directory name \"") + name
        + QStringLiteral("\" cannot be used !\r")
        + singleEntryRule(QStringLiteral("A directory name"));
}

inline QString badThumbnailDirName(const QString& name)
{
    return unusableThumbnailDirName(name)
        + QStringLiteral("\rPlease click on the menue \"Thumbnail options\" and enter an other name");
}

inline QString firstPageNameTaken(const QString& fileName)
{
    return QStringLiteral("The first page name gives the file\r") + fileName
        + QStringLiteral("\rwhich is also the file of an other page of this gallery !\rPlease "
                         "enter an other first page name and try it again !");
}

inline QString pageWouldOverwriteTemplate(const QString& pagePath)
{
    return QStringLiteral("Unable to create html pages !\r\rThe page\r") + pagePath
        + QStringLiteral("\rwould overwrite your page template !\rPlease select an other "
                         "directory level or an other page name.");
}

// The thumbnails the thumbnailer did not leave, of `wanted` pictures: the first few names, one a
// line (a line break in a name shows as a symbol), and how many in all.
inline constexpr qsizetype kMissingThumbnailsNamed = 10;

inline QString thumbnailsMissing(const QString& thumbnailDir, const QStringList& missing,
                                 qsizetype wanted)
{
    QString text = QStringLiteral("Unable to create ") + QString::number(missing.size())
        + QStringLiteral(" of ") + QString::number(wanted) + QStringLiteral(" thumbnails !\r\r")
        + QStringLiteral("No thumbnail was found in\r") + thumbnailDir
        + QStringLiteral("\rfor these pictures:\r\r");
    for (qsizetype i = 0; i < missing.size() && i < kMissingThumbnailsNamed; ++i) {
        QString name = missing.at(i);
        name.replace(QLatin1Char('\r'), QChar(0x21B5)).replace(QLatin1Char('\n'), QChar(0x21B5));
        text += name + QStringLiteral("\r");
    }
    if (missing.size() > kMissingThumbnailsNamed)
        text += QStringLiteral("... and ") + QString::number(missing.size() - kMissingThumbnailsNamed)
            + QStringLiteral(" more\r");
    return text
        + QStringLiteral("\rMaybe the thumbnail directory is write protected or not a directory,\r"
                         "a picture is damaged, or its name holds a line break.\r"
                         "Your pages will be created without these thumbnails.");
}

inline QString templateNotLoaded(const QString& templateFile)
{
    return QStringLiteral("Unable to load your page template !\r\r") + templateFile
        + QStringLiteral("\r\rThe creation of your pages was stopped.");
}

}  // namespace generator::messages
