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

LoadResult loadMainOptionsFile(const QString& path, TAdditionalOptions& options,
                               const AppliedHook& applied = {});
WriteOutcome saveMainOptionsFile(const QString& path, const TAdditionalOptions& options);

// A read error is reported (LoadResult::Outcome::IoError), as for the main options file.
LoadResult LoadCommandConfig(const QString& path, TCommandOptions& commands,
                             const AppliedHook& applied = {});
WriteOutcome SaveCommandConfig(const QString& path, const TCommandOptions& commands);

}  // namespace options
