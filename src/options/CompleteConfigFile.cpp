/*
 * Builds the complete-configuration key list by looking up each of 50 keys, in a fixed order,
 * among the rules of the four option files. It then reads and writes ".ccc" files through the
 * shared option-file reader and writer with that one list.
 */
#include "options/CompleteConfigFile.h"

#include "options/HiddenOptionsFile.h"
#include "options/MainOptionsFile.h"
#include "options/NavigationOptionsFile.h"
#include "options/ThumbnailerOptionsFile.h"

#include <cstring>
#include <vector>

namespace options {
namespace {

// Searches the main, hidden, thumbnailer and navigation tables in that order and returns the first
// rule whose key matches exactly.
const KeyRule& ruleNamed(const char* key)
{
    for (const auto& table : {mainOptionKeys(), hiddenOptionKeys(), thumbnailerOptionKeys(),
                              navigationOptionKeys()}) {
        for (const KeyRule& rule : table) {
            if (std::strcmp(rule.key, key) == 0)
                return rule;
        }
    }
    // Each key of the order list has to exist in one of the four tables; a key found in none
    // reaches this point, which is undefined behaviour.
    Q_UNREACHABLE();
}

}  // namespace

std::span<const KeyRule> completeConfigKeys()
{
    // The lambda runs once, on the first call, so the span returned below refers to a list that
    // lives for the rest of the program.
    static const std::vector<KeyRule> keys = [] {
        const char* const order[] = {
            "NEXT", "PREV", "FIRS", "LAST", "FREE", "BROW", "THUS", "PAGN", "NEWO", "ONEW", "NEWN",
            "NNEW", "COMM", "AUTH", "KEYW", "PAGT", "TARG", "ALTE", "ALTP", "SDIR", "PDIR", "DDIR",
            "WIDT", "HEIG", "COMP", "COLO", "GREY", "TIME", "ACTI", "SFIL", "SDIM", "SSIZ", "FPDI",
            "NFIR", "NPRE", "NNEX", "NLAS", "NLSE", "NLIN", "NFTS", "CHK1", "CHK2", "CHK3", "CHK4",
            "PLA1", "PLA2", "PLA3", "SHW1", "SHW2", "SHW3",
        };
        std::vector<KeyRule> list;
        for (const char* key : order)
            list.push_back(ruleNamed(key));
        return list;
    }();
    return keys;
}

LoadResult LoadCompleteConfig(const QString& path, OptionRecords& records, const AppliedHook& applied)
{
    // The same key list and section serve loading and saving, so a saved file loads back line for
    // line.
    return readOptionFile(path, QLatin1String(kCompleteConfigSection), completeConfigKeys(), records,
                          applied);
}

WriteOutcome SaveCompleteConfig(const QString& path, const OptionRecords& records)
{
    return writeOptionFile(path, QLatin1String(kCompleteConfigSection), completeConfigKeys(), records);
}

}  // namespace options
