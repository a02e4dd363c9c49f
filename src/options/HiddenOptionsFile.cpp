/*
 * Declares the ten keys of the hidden-command format and loads or saves one THiddenCommandOptions
 * with them. The shared reader and writer get records in which only the Hidden group is set; every
 * rule of this table goes through that group.
 */
#include "options/HiddenOptionsFile.h"

#include "options/KeyRules.h"

namespace options {
namespace {
using namespace keyrules;
using R = OptionRecords;
using H = THiddenCommandOptions;

OptionRecords recordsOf(const THiddenCommandOptions& options)
{
    return OptionRecords{.Hidden = const_cast<THiddenCommandOptions*>(&options)};  // saving only reads
}
}  // namespace

std::span<const KeyRule> hiddenOptionKeys()
{
    // The order of this array is the order of the lines in the file. The text rules store each
    // value as read; the three flags use ExactFlag.
    static const KeyRule keys[] = {
        text<&R::Hidden, &H::CommentText>("COMM"),
        text<&R::Hidden, &H::AuthorText>("AUTH"),
        text<&R::Hidden, &H::KeywordsText>("KEYW"),
        text<&R::Hidden, &H::PageTitleText>("PAGT"),
        text<&R::Hidden, &H::TpicTarget>("TARG"),
        text<&R::Hidden, &H::TpicAltText>("ALTE"),
        text<&R::Hidden, &H::PicAltText>("ALTP"),
        flag<&R::Hidden, &H::ShowFileName>("SFIL", ValueKind::ExactFlag),
        flag<&R::Hidden, &H::ShowDimensions>("SDIM", ValueKind::ExactFlag),
        flag<&R::Hidden, &H::ShowFileSize>("SSIZ", ValueKind::ExactFlag),
    };
    return keys;
}

LoadResult LoadHiddenConfig(const QString& path, THiddenCommandOptions& options,
                            const AppliedHook& applied)
{
    // The other groups stay unset; no rule of this table uses them.
    OptionRecords records{.Hidden = &options};
    // The reader's result passes through ignoringReadErrors before it reaches the caller.
    return ignoringReadErrors(
        readOptionFile(path, QLatin1String(kHiddenOptionsSection), hiddenOptionKeys(), records, applied));
}

WriteOutcome SaveHiddenConfig(const QString& path, const THiddenCommandOptions& options)
{
    // The writer only calls the getters of the rules, so the options handed in are not changed.
    return writeOptionFile(path, QLatin1String(kHiddenOptionsSection), hiddenOptionKeys(),
                           recordsOf(options));
}

}  // namespace options
