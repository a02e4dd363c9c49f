#pragma once
// The navigation-bar options file "navoptions.cfg" (section "[NAVIGATIONBAR]", 17 keys): five
// texts, the link count and the font-size item (a value that is no number is ignored there),
// and ten flags read as numbers (a flag that is no number stops the read with the conversion
// error). Read errors are not reported: such a file counts as one that cannot be opened.
#include "options/OptionFile.h"

namespace options {

inline constexpr char kNavigationOptionsSection[] = "[NAVIGATIONBAR]";

// NFIR NPRE NNEX NLAS NLSE NLIN NFTS CHK1-4 PLA1-3 SHW1-3.
std::span<const KeyRule> navigationOptionKeys();

LoadResult loadNavigationOptionsFile(const QString& path, TNavigationOptions& options,
                                     const AppliedHook& applied = {});
WriteOutcome saveNavigationOptionsFile(const QString& path, const TNavigationOptions& options);

}  // namespace options
