/*
 * Builds the key table of the navigation-bar options file and passes it, with a record set that
 * points only at the navigation group, to the shared reader and writer. The table's order is the
 * file's line order, because the reader compares the n-th line after the section line with the
 * n-th key only. Loading turns a read error into a file that could not be opened; saving hands the
 * options to the writer as they are.
 */
#include "options/NavigationOptionsFile.h"

#include "options/KeyRules.h"

namespace options {
namespace {
using namespace keyrules;
using R = OptionRecords;
using N = TNavigationOptions;
// The low eight bits decide a flag: "1" and "-1" read as on, "256" reads as off, "yes" stops the
// read.
constexpr ValueKind kFlag = ValueKind::NumberFlag;
}  // namespace

std::span<const KeyRule> navigationOptionKeys()
{
    // Built once on the first call; the returned span refers to this static array, so it stays
    // valid. Moving an entry would shift every later key against the lines of existing files.
    static const KeyRule keys[] = {
        text<&R::Navigation, &N::FirstLinkText>("NFIR"),
        text<&R::Navigation, &N::PreviousLinkText>("NPRE"),
        text<&R::Navigation, &N::NextLinkText>("NNEX"),
        text<&R::Navigation, &N::LastLinkText>("NLAS"),
        text<&R::Navigation, &N::LinkSeparator>("NLSE"),
        number<&R::Navigation, &N::LinkCount>("NLIN", ValueKind::LenientNumber, 1, 15),
        // -1 is the radio group without a chosen item.
        number<&R::Navigation, &N::CurrentPageFontIndex>("NFTS", ValueKind::LenientNumber, -1, 6),
        flag<&R::Navigation, &N::UseFirstLink>("CHK1", kFlag),
        flag<&R::Navigation, &N::UsePreviousLink>("CHK2", kFlag),
        flag<&R::Navigation, &N::UseNextLink>("CHK3", kFlag),
        flag<&R::Navigation, &N::UseLastLink>("CHK4", kFlag),
        flag<&R::Navigation, &N::ActualPagePlain>("PLA1", kFlag),
        flag<&R::Navigation, &N::NextPagePlain>("PLA2", kFlag),
        flag<&R::Navigation, &N::PreviousPagePlain>("PLA3", kFlag),
        flag<&R::Navigation, &N::ActualPageShowExtension>("SHW1", kFlag),
        flag<&R::Navigation, &N::NextPageShowExtension>("SHW2", kFlag),
        flag<&R::Navigation, &N::PreviousPageShowExtension>("SHW3", kFlag),
    };
    return keys;
}

LoadResult loadNavigationOptionsFile(const QString& path, TNavigationOptions& options,
                                     const AppliedHook& applied)
{
    // Every entry of the table goes through R::Navigation, so the null groups are never reached.
    OptionRecords records{.Navigation = &options};
    return ignoringReadErrors(
        readOptionFile(path, QLatin1String(kNavigationOptionsSection), navigationOptionKeys(), records, applied));
}

WriteOutcome saveNavigationOptionsFile(const QString& path, const TNavigationOptions& options)
{
    // OptionRecords holds non-const pointers; the writer only calls each rule's value function,
    // which takes the records as const.
    const OptionRecords records{.Navigation = const_cast<TNavigationOptions*>(&options)};
    return writeOptionFile(path, QLatin1String(kNavigationOptionsSection), navigationOptionKeys(),
                           records);
}

}  // namespace options
