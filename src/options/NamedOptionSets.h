#pragma once
// What the buttons and menu commands that load and save the option sets the user names do:
// command configurations (".ccd", main window), hidden-command configurations (".chd",
// hidden-command options window) and complete configurations (".ccc", main window "File"
// menu). Each runs its dialog through the platform seam; a cancelled dialog does nothing.
// The windows' handlers call these and show the returned label caption.
#include "options/OptionFile.h"

#include <optional>

namespace options {

// The boxes of the complete-configuration commands (caption "Info" or "ERROR").
extern const QString kCompleteConfigSaved;
extern const QString kCompleteConfigNotSaved;
extern const QString kCompleteConfigLoaded;
extern const QString kCompleteConfigNotLoaded;

// TForm1.BitBtn3Click and BitBtn4Click: the caption for Label54 (the chosen file's name,
// whether or not the file could be used), or nothing when the dialog was cancelled. No message,
// except a read error during a load, which shows its error box and leaves the label.
std::optional<QString> loadCommandConfigByDialog(TCommandOptions& commands,
                                                 const AppliedHook& applied = {});
std::optional<QString> saveCommandConfigByDialog(const TCommandOptions& commands);

// Thiddenoptwindow.BitBtn3Click and BitBtn4Click: the caption for Label5, as above. The
// dialogs start below `hiddenConfigBaseDir`.
std::optional<QString> loadHiddenConfigByDialog(const QString& hiddenConfigBaseDir,
                                                THiddenCommandOptions& options,
                                                const AppliedHook& applied = {});
std::optional<QString> saveHiddenConfigByDialog(const QString& hiddenConfigBaseDir,
                                                const THiddenCommandOptions& options);

// TForm1.Loadcompleteconfiguration1Click and Savecompleteconfiguration1Click: the dialog, the
// file, then the "Info" or "ERROR" box; a number that cannot be converted shows its error box
// instead of either.
void loadCompleteConfigByDialog(OptionRecords& records, const AppliedHook& applied = {});
void saveCompleteConfigByDialog(const OptionRecords& records);

}  // namespace options
