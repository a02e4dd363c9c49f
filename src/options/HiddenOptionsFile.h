#pragma once
// The hidden-command options: "hcoptions.cfg" beside the program and the user's ".chd" files,
// one format (section "[HIDDENCOMMANDS]", seven texts, then three flags that are on only for
// exactly "1"). No value of this file can fail to convert, and read errors are not reported:
// a file that cannot be read counts as one that cannot be opened.
#include "options/OptionFile.h"

namespace options {

inline constexpr char kHiddenOptionsSection[] = "[HIDDENCOMMANDS]";

// COMM AUTH KEYW PAGT TARG ALTE ALTP SFIL SDIM SSIZ.
std::span<const KeyRule> hiddenOptionKeys();

// The window sets each loaded text's hint to the text as read (before its guard cleans it):
// the record still holds that text when `applied` runs for its key.
LoadResult LoadHiddenConfig(const QString& path, THiddenCommandOptions& options,
                            const AppliedHook& applied = {});
WriteOutcome SaveHiddenConfig(const QString& path, const THiddenCommandOptions& options);

}  // namespace options
