#pragma once
// The one line format of every option file: a section line, then one "KEY=value" line per key
// in the file's fixed order, each ending CR LF. Reading is positional: the n-th line after the
// section line is compared with the n-th key only, and values are applied one by one as they are
// read, so a number that cannot be converted stops the read with the earlier values applied.
// Failures come back as a LoadResult or a WriteOutcome; nothing here throws.
#include "options/DestinationPaths.h"
#include "options/OptionGroups.h"

#include <QLatin1String>
#include <QString>
#include <functional>
#include <optional>
#include <span>

namespace options {

// The records a file reads from and writes to; not owned. A file touches only its own groups,
// so the others may stay null. `Commands` is the command part of the main options (the whole
// of a command configuration).
struct OptionRecords {
    TCommandOptions* Commands = nullptr;
    TAdditionalOptions* Additional = nullptr;
    THiddenCommandOptions* Hidden = nullptr;
    TNavigationOptions* Navigation = nullptr;
    TThumbnailerOptions* Thumbnailer = nullptr;
    options::DestinationPaths* Paths = nullptr;  // SDIR, PDIR, DDIR
};

// Every record of a gallery's options and paths, as a complete configuration needs them.
inline OptionRecords allRecords(GalleryOptions& options, options::DestinationPaths& paths)
{
    return OptionRecords{&options.Additional.Commands, &options.Additional, &options.Hidden,
                         &options.Navigation, &options.Thumbnailer, &paths};
}

// Called right after a value was applied to its record, with the value's key ("NEXT"). The
// window side shows the value in its control at once, so the control's change handling runs in
// file order (a guard may clean a text and write the clean text back into the record).
using AppliedHook = std::function<void(QLatin1String key)>;

// How the value of a line is read.
enum class ValueKind {
    Text,           // the value verbatim
    BrowserCode,    // its first character '0'..'3'; any other character, or none, changes nothing
    ItemCode,       // its first character as a number: low..high applies, other numbers change
                    // nothing, no number (or no character) is the conversion error
    ExactFlag,      // on exactly when the value is "1"
    NumberFlag,     // a number, on when its low eight bits are not all zero; else conversion error
    LenientNumber,  // a number brought into low..high; a value that is no number is ignored
    Number,         // a number brought into low..high; else conversion error
    Skipped,        // the line is used up without looking at it, not even at its key
};

// One key of a file: how its line is written and read.
struct KeyRule {
    const char* key;  // four characters
    ValueKind kind;
    int low;
    int high;
    QString (*value)(const OptionRecords&);                             // the text written
    void (*apply)(OptionRecords&, const QString& text, int number);     // text or number read
};

struct LoadResult {
    enum class Outcome { Done, NotOpened, WrongSection, ConversionError, IoError };
    Outcome outcome = Outcome::NotOpened;
    QString path;
    QString message;  // the conversion or I/O error, as the error box shows it
    // Errors that reach the caller (and end a first activation); the other outcomes are silent.
    bool isError() const { return outcome == Outcome::ConversionError || outcome == Outcome::IoError; }
};

enum class WriteOutcome {
    NotCreated,  // could not be created, or an existing file is marked read-only: not touched
    Failed,      // a write failed part-way: the old file stays as it was
    Written,
};

// Reads the file into the records. A file that cannot be opened or whose first line is not
// exactly `section` changes nothing.
LoadResult readOptionFile(const QString& path, QLatin1String section, std::span<const KeyRule> keys,
                          OptionRecords& records, const AppliedHook& applied = {});

// Writes the section line and every key's line, all or nothing. CR, LF and character 26 are
// dropped from a value: they would cut or shift the lines after it at the next read.
WriteOutcome writeOptionFile(const QString& path, QLatin1String section,
                             std::span<const KeyRule> keys, const OptionRecords& records);

// For the loaders that do not report read errors: such a file counts as one that cannot be opened.
inline LoadResult ignoringReadErrors(LoadResult result)
{
    if (result.outcome == LoadResult::Outcome::IoError)
        result = LoadResult{LoadResult::Outcome::NotOpened, result.path, {}};
    return result;
}

// An optional sign and one or more decimal digits, within signed 32 bits; nothing else.
std::optional<int> parseOptionNumber(const QString& text);

// "'<text>' is not a valid integer value".
QString conversionErrorText(const QString& text);

// Shows a load error the way the toolkit shows an error that reached it: a box with the
// program's title, the error icon and OK. Returns false (and shows nothing) when the result is no error.
bool showLoadError(const LoadResult& result);

}  // namespace options
