#pragma once
// Complete configurations (".ccc", section "[COMPLETECONFIG]"): every stored option in one file
// of the user's choice, 50 lines in an order of their own. Each key keeps the rule it has in its
// own file; the lines are those files' rules, reordered.
#include "options/OptionFile.h"

namespace options {

inline constexpr char kCompleteConfigSection[] = "[COMPLETECONFIG]";

// Lines 2-51: main keys without FPDI, hidden texts, thumbnailer keys, hidden flags, FPDI,
// navigation keys.
std::span<const KeyRule> completeConfigKeys();

// Every record of `records` must be set. Loading touches the records only (DDIR sets the
// thumbnail directory name and Paths->ThumbnailSubDir without its separator); it writes no
// other file. Done counts as success even when no key matched; NotOpened, WrongSection and
// IoError are failures; ConversionError stops with the earlier values applied.
LoadResult LoadCompleteConfig(const QString& path, OptionRecords& records,
                              const AppliedHook& applied = {});

// DDIR is written from Paths->ThumbnailSubDir as it stands.
WriteOutcome SaveCompleteConfig(const QString& path, const OptionRecords& records);

}  // namespace options
