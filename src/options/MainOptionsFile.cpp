/*
 * Defines the main option keys and three file formats built on them: the current main options
 * file, the version-2 main file without the two page names, and command configurations holding
 * only the first five command texts. Each load or save wraps the options in OptionRecords and
 * gives a key table to the shared reader or writer. For the main files, Commands points into the
 * TAdditionalOptions that is passed in.
 */
#include "options/MainOptionsFile.h"

#include "options/KeyRules.h"

#include <vector>

namespace options {
namespace {
using namespace keyrules;
using R = OptionRecords;
using A = TAdditionalOptions;
using C = TCommandOptions;

KeyRule browserKey()
{
    // BROW is written as the enumerator's number and read as a BrowserCode in 0..3, which is
    // converted directly to BrowserSelection.
    return {"BROW", ValueKind::BrowserCode, 0, 3,
            [](const R& r) { return QString::number(int(r.Additional->Browser)); },
            [](R& r, const QString&, int code) { r.Additional->Browser = BrowserSelection(code); }};
}

OptionRecords recordsOf(const TAdditionalOptions& options)
{
    auto& writable = const_cast<TAdditionalOptions&>(options);  // saving only reads
    // The command texts live in the Commands member of the additional options, so both groups
    // point into the same object.
    return OptionRecords{.Commands = &writable.Commands, .Additional = &writable};
}

OptionRecords recordsOf(const TCommandOptions& commands)
{
    // Only Commands is set; this is enough for the command configuration because its five rules
    // all use that group.
    return OptionRecords{.Commands = const_cast<TCommandOptions*>(&commands)};
}

// The first five rules of mainOptionKeys are the command texts NEXT to FREE. The command
// configuration reads this prefix, so reordering the table's head changes what ".ccd" files hold.
constexpr size_t kCommandKeyCount = 5;

}  // namespace

std::span<const KeyRule> mainOptionKeys()
{
    static const KeyRule keys[] = {
        text<&R::Commands, &C::NextText>("NEXT"),
        text<&R::Commands, &C::PreviousText>("PREV"),
        text<&R::Commands, &C::FirstText>("FIRS"),
        text<&R::Commands, &C::LastText>("LAST"),
        text<&R::Commands, &C::FreeText>("FREE"),
        browserKey(),
        number<&R::Additional, &A::ThumbnailListBaseSize>("THUS", ValueKind::ItemCode, 0, 2),
        text<&R::Additional, &A::PageFileName>("PAGN"),
        text<&R::Additional, &A::NewBeforeOriginal>("NEWO"),
        text<&R::Additional, &A::NewAfterOriginal>("ONEW"),
        text<&R::Additional, &A::NewBeforeNumber>("NEWN"),
        text<&R::Additional, &A::NewAfterNumber>("NNEW"),
        text<&R::Additional, &A::FirstPageFileName>("FPDI"),
    };
    return keys;
}

std::span<const KeyRule> version2MainOptionKeys()
{
    // The same rules in the same order, without the page name and the first-page name.
    static const std::vector<KeyRule> keys = [] {
        // Built once on the first call; the kept rules are copies, in their original order.
        std::vector<KeyRule> kept;
        for (const KeyRule& rule : mainOptionKeys())
            if (qstrcmp(rule.key, "PAGN") != 0 && qstrcmp(rule.key, "FPDI") != 0)
                kept.push_back(rule);
        return kept;
    }();
    return keys;
}

LoadResult loadVersion2MainOptionsFile(const QString& path, TAdditionalOptions& options,
                                       const AppliedHook& applied)
{
    OptionRecords records = recordsOf(options);
    // The version-2 file shares the main file's section line; only the key list differs.
    return readOptionFile(path, QLatin1String(kMainOptionsSection), version2MainOptionKeys(),
                          records, applied);
}

WriteOutcome saveVersion2MainOptionsFile(const QString& path, const TAdditionalOptions& options)
{
    return writeOptionFile(path, QLatin1String(kMainOptionsSection), version2MainOptionKeys(),
                           recordsOf(options));
}

LoadResult loadMainOptionsFile(const QString& path, TAdditionalOptions& options,
                               const AppliedHook& applied)
{
    OptionRecords records = recordsOf(options);
    // All 13 rules apply, so both groups of the records are used.
    return readOptionFile(path, QLatin1String(kMainOptionsSection), mainOptionKeys(), records, applied);
}

WriteOutcome saveMainOptionsFile(const QString& path, const TAdditionalOptions& options)
{
    return writeOptionFile(path, QLatin1String(kMainOptionsSection), mainOptionKeys(),
                           recordsOf(options));
}

LoadResult LoadCommandConfig(const QString& path, TCommandOptions& commands,
                             const AppliedHook& applied)
{
    OptionRecords records = recordsOf(commands);
    // first(kCommandKeyCount) is a view of the first five rules of the static table; the command
    // file is given its bracketed section so it never reads as a main file.
    return readOptionFile(path, QLatin1String(kCommandConfigSection),
                          mainOptionKeys().first(kCommandKeyCount), records, applied);
}

WriteOutcome SaveCommandConfig(const QString& path, const TCommandOptions& commands)
{
    // Writes the same five lines under the bracketed section.
    return writeOptionFile(path, QLatin1String(kCommandConfigSection),
                           mainOptionKeys().first(kCommandKeyCount), recordsOf(commands));
}

}  // namespace options
