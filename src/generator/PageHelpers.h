#pragma once
// Small text and picture helpers of the page contents. Pure functions apart from the clock read
// of the dates and the file reads of FileSizeText and ReadJpegSize; none of them fails loudly:
// a file that cannot be read counts as 0 bytes or 0 x 0 pixels.
#include <QString>

namespace generator {

// Replaces the eleven characters of the encoding table (ä ö ü Ä Ö Ü ß < > & ") by entities.
// Works on characters, never on UTF-8 bytes. Not idempotent: "&amp;" becomes "&amp;amp;".
QString HtmlEncode(const QString& text);

// A name or option text that goes unencoded into an attribute value: only '"', '<' and '>'
// become entities, so a file name cannot end the attribute or the tag. Every name a Windows
// file system allows passes unchanged.
QString AttributeText(const QString& text);

// A file or directory name, or a relative path of them, as the target of an href or SRC value:
// "%", "#", "?", "\\", "&" and ":" are written %25, %23, %3F, %5C, %26 and %3A, the space %20 and
// the control characters U+0000-U+001F and U+007F as %00-%1F and %7F, so the browser asks for the
// file of that very name (never an entity, never a URL scheme, no space or tab lost), and the
// entities of AttributeText follow. A name without any of these characters comes back as it is.
QString LinkTarget(const QString& path);

// The opening tag of a link to a name: "<a href=\"" + LinkTarget(target) + "\">".
QString OpeningTag(const QString& target);
// OpeningTag(target) + text + "</a>"; the text goes in as it is.
QString LinkTo(const QString& target, const QString& text);

// Today's date as "dd.MM.yy" from the platform clock: the short date text the date commands
// cut their pieces from.
QString ShortDateText();

// The current time as "hh:mm:ss" from the platform clock: $TIME$ and the run's time panels.
QString TimeText();

// Characters 4-5 "/" 1-2 "/" 7-8 (English) or 1-2 "/" 4-5 "/" 7-8 (German) of a short date
// text; positions beyond its end contribute nothing. Without an argument: today's date.
QString DateEnglish(const QString& shortDateText);
QString DateGerman(const QString& shortDateText);
QString DateEnglish();
QString DateGerman();

// The file name without directory (cut at the last "/") and extension; mode 0 as is,
// 1 ASCII upper case, 2 ASCII lower case. Umlauts never change case.
QString NameWithoutExtension(const QString& fileName, int mode);

// The text after the last "/".
QString LastPathPart(const QString& path);

// Size of exactly this file in kilobytes, rounded up, followed by " kb"; a missing file is 0.
QString FileSizeText(const QString& path);

// Every backslash replaced by "/".
QString BackslashesToSlashes(const QString& text);

// Width and height from the JPEG's baseline or extended frame header, found by a marker scan
// of our own. False (and 0, 0) for anything else: missing file, no JPEG, progressive or
// lossless frame, or a file cut before the frame header's size was read whole.
bool ReadJpegSize(const QString& path, quint16& width, quint16& height);

// Pair 1 the fitted size, pair 2 the size the caller uses after its own clamping.
struct VisiblePictureSize {
    qint32 Width1 = 0, Height1 = 0, Width2 = 0, Height2 = 0;
    bool operator==(const VisiblePictureSize&) const = default;
};

// Picture size of a page whose picture cannot be loaded.
inline constexpr int kNotLoadedSize = 10;

// The fit-to-box rule: start at the box width and narrow it by half pixels until the height
// fits, then round halves to even. Both pairs hold the result. A picture without a width or
// height (not loaded) gives 10 x 10.
VisiblePictureSize ComputeVisiblePictureSize(int pictureWidth, int pictureHeight,
                                             int boxWidth, int boxHeight);

}  // namespace generator
