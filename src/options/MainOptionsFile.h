#pragma once
// The main options file (section "ADDITIONALOPTIONS" without brackets, the 13 keys of
// TAdditionalOptions) and the command configurations (".ccd": section "[ADDITIONALOPTIONS]"
// with brackets, the five command texts only). The two first lines differ on purpose: neither
// file loads as the other. Loading sets the records key by key (see OptionFile.h).
#include "options/OptionFile.h"

namespace options {

inline constexpr char kMainOptionsSection[] = "ADDITIONALOPTIONS";
inline constexpr char kCommandConfigSection[] = "[ADDITIONALOPTIONS]";

// NEXT PREV FIRS LAST FREE BROW THUS PAGN NEWO ONEW NEWN NNEW FPDI.
std::span<const KeyRule> mainOptionKeys();

// The version-2 program's main options file: the same file name and section line, 11 keys
// (NEXT PREV FIRS LAST FREE BROW THUS NEWO ONEW NEWN NNEW; no page names). Each program reads the
// other's file up to the first key where the two lists part.
std::span<const KeyRule> version2MainOptionKeys();
LoadResult loadVersion2MainOptionsFile(const QString& path, TAdditionalOptions& options,
                                       const AppliedHook& applied = {});
WriteOutcome saveVersion2MainOptionsFile(const QString& path, const TAdditionalOptions& options);

LoadResult loadMainOptionsFile(const QString& path, TAdditionalOptions& options,
                               const AppliedHook& applied = {});
WriteOutcome saveMainOptionsFile(const QString& path, const TAdditionalOptions& options);

// A read error is reported (LoadResult::Outcome::IoError), as for the main options file.
LoadResult LoadCommandConfig(const QString& path, TCommandOptions& commands,
                             const AppliedHook& applied = {});
WriteOutcome SaveCommandConfig(const QString& path, const TCommandOptions& commands);

}  // namespace options
