/*
 * Runs the file dialogs for option sets that the user names: command configurations (".ccd"),
 * hidden-command configurations (".chd") and complete configurations (".ccc"). Each function asks
 * for a path, returns early on the empty path of a cancelled dialog, and then calls the matching
 * loader or writer. The command and hidden functions return the chosen file's name for the caller
 * to show. The complete-configuration functions return nothing and report the outcome in a message
 * box of their own.
 */
#include "options/NamedOptionSets.h"

#include "options/CompleteConfigFile.h"
#include "options/HiddenOptionsFile.h"
#include "options/MainOptionsFile.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/ProgramDir.h"

#include <QFileInfo>

namespace options {

// The message texts break their lines with "\r".
const QString kCompleteConfigSaved = QStringLiteral(
    "Saved \"Complete Configuration File\" !\r\"Command options\", \"Special options\", "
    "\"Thumbnail options\", \"Hidden options\"\rand the options for $navigate$, $apage$, $npage$ "
    "and $ppage$");
const QString kCompleteConfigNotSaved =
    QStringLiteral("Unable to save \"Complete Configuration File\" !\rPlease try again");
const QString kCompleteConfigLoaded = QStringLiteral(
    "Loaded \"Complete Configuration File\" !\r\"Command options\", \"Special options\", "
    "\"Thumbnail options\", \"Hidden options\"\rand the options for $navigate$, $apage$, $npage$ "
    "and $ppage$");
const QString kCompleteConfigNotLoaded =
    QStringLiteral("Unable to load \"Complete Configuration File\" !\rPlease try again");

namespace {
using platform::FileDialogMode;
using platform::FileDialogRequest;

FileDialogRequest commandDialog(FileDialogMode mode)
{
    // Open and save differ only in the title; both use the "ccd" extension and start in
    // own_config_files/command_cfg below the program directory.
    return {mode,
            mode == FileDialogMode::Open ? QStringLiteral("LOAD command config datas")
                                         : QStringLiteral("SAVE command config datas"),
            QStringLiteral("Command Config Datas (*.ccd)"), QStringLiteral("ccd"),
            platform::programDir() + QStringLiteral("own_config_files/command_cfg/")};
}

// The save dialog of the hidden-command window has no title of its own.
FileDialogRequest hiddenDialog(FileDialogMode mode, const QString& baseDir)
{
    // Unlike the other two dialogs, this one starts below a base directory that the caller
    // supplies, not below the program directory.
    return {mode, mode == FileDialogMode::Open ? QStringLiteral("LOAD hidden config datas") : QString(),
            QStringLiteral("Hidden Config Datas (*.chd)"), QStringLiteral("chd"),
            baseDir + QStringLiteral("own_config_files/hidden_cfg/")};
}

FileDialogRequest completeDialog(FileDialogMode mode)
{
    // The filter text is shown to the user exactly as written here.
    return {mode,
            mode == FileDialogMode::Open ? QStringLiteral("Load complete configuration")
                                         : QStringLiteral("Save complete configuration"),
            QStringLiteral("Conplete configuration file (*.ccc)"), QStringLiteral("ccc"),
            platform::programDir() + QStringLiteral("own_config_files/complete_cfg/")};
}

QString fileNameOf(const QString& path)
{
    // Only the name with its extension is returned, without the directory.
    return QFileInfo(path).fileName();
}

void showBox(const QString& text, const char* caption)
{
    // Every box has a single OK button; the caption is taken from a C string.
    platform::MessageBox(text, QLatin1String(caption), platform::MB_OK);
}
}  // namespace

std::optional<QString> loadCommandConfigByDialog(TCommandOptions& commands, const AppliedHook& applied)
{
    const QString path = platform::runFileDialog(commandDialog(FileDialogMode::Open));
    if (path.isEmpty())
        return std::nullopt;
    // A read error reaches the user as an error box and the handler ends before the label.
    if (showLoadError(LoadCommandConfig(path, commands, applied)))
        return std::nullopt;
    // Any result that showLoadError does not report as an error gives back the file name.
    return fileNameOf(path);
}

std::optional<QString> saveCommandConfigByDialog(const TCommandOptions& commands)
{
    const QString path = platform::runFileDialog(commandDialog(FileDialogMode::Save));
    if (path.isEmpty())
        return std::nullopt;
    // The write outcome is not examined; the file name comes back either way.
    SaveCommandConfig(path, commands);
    return fileNameOf(path);
}

std::optional<QString> loadHiddenConfigByDialog(const QString& hiddenConfigBaseDir,
                                                THiddenCommandOptions& options,
                                                const AppliedHook& applied)
{
    const QString path = platform::runFileDialog(hiddenDialog(FileDialogMode::Open, hiddenConfigBaseDir));
    if (path.isEmpty())
        return std::nullopt;
    // The load result is dropped, so the name is returned for every outcome, including a file that
    // could not be opened.
    LoadHiddenConfig(path, options, applied);
    return fileNameOf(path);
}

std::optional<QString> saveHiddenConfigByDialog(const QString& hiddenConfigBaseDir,
                                                const THiddenCommandOptions& options)
{
    const QString path = platform::runFileDialog(hiddenDialog(FileDialogMode::Save, hiddenConfigBaseDir));
    if (path.isEmpty())
        return std::nullopt;
    // As with loading, the name is returned whatever the writer reports.
    SaveHiddenConfig(path, options);
    return fileNameOf(path);
}

void loadCompleteConfigByDialog(OptionRecords& records, const AppliedHook& applied)
{
    const QString path = platform::runFileDialog(completeDialog(FileDialogMode::Open));
    if (path.isEmpty())
        return;
    const LoadResult result = LoadCompleteConfig(path, records, applied);
    // A conversion error gets only showLoadError's message, not the not-loaded box; the values
    // applied before it stay in the records.
    if (result.outcome == LoadResult::Outcome::ConversionError) {
        showLoadError(result);
        return;
    }
    // Only Done shows the loaded box; NotOpened, WrongSection and IoError all lead to the same
    // not-loaded box.
    if (result.outcome == LoadResult::Outcome::Done)
        showBox(kCompleteConfigLoaded, "Info");
    else
        showBox(kCompleteConfigNotLoaded, "ERROR");
}

void saveCompleteConfigByDialog(const OptionRecords& records)
{
    const QString path = platform::runFileDialog(completeDialog(FileDialogMode::Save));
    if (path.isEmpty())
        return;
    // Only Written counts as saved; any other outcome shows the error box.
    if (SaveCompleteConfig(path, records) == WriteOutcome::Written)
        showBox(kCompleteConfigSaved, "Info");
    else
        showBox(kCompleteConfigNotSaved, "ERROR");
}

}  // namespace options
