#pragma once
// Small text and picture helpers of the page contents.
#include <QString>

namespace generator {

// Replaces the eleven characters of the encoding table (ä ö ü Ä Ö Ü ß < > & ") by entities.
QString HtmlEncode(const QString& text);

// Today's date for $DATEENG$ and $DATEGER$ (from the platform clock).
QString DateEnglish();
QString DateGerman();

// The file name without directory and extension; mode 0 as is, 1 upper case, 2 lower case.
QString NameWithoutExtension(const QString& fileName, int mode);

// The text after the last separator.
QString LastPathPart(const QString& path);

// The file's size in kilobytes, rounded up, followed by " kb".
QString FileSizeText(const QString& path);

// Every backslash replaced by "/".
QString BackslashesToSlashes(const QString& text);

// Width and height from the JPEG's frame header, or false (and 0, 0).
bool ReadJpegSize(const QString& path, quint16& width, quint16& height);

// Pair 1 the fitted size, pair 2 the size the caller uses after its own clamping.
struct VisiblePictureSize {
    qint32 Width1 = 0, Height1 = 0, Width2 = 0, Height2 = 0;
    bool operator==(const VisiblePictureSize&) const = default;
};

// The fit-to-box rule for a picture of the given size in a box of the given size.
VisiblePictureSize ComputeVisiblePictureSize(int pictureWidth, int pictureHeight,
                                             int boxWidth, int boxHeight);

}  // namespace generator
