#pragma once
// Small real JPEG pictures made in memory, and ways to damage them for error tests.
#include <QByteArray>
#include <QString>

namespace testsupport {

class TestJpeg {
public:
    // A baseline (or progressive) JPEG of the given size, filled with a colour gradient.
    static TestJpeg make(int width, int height, bool progressive = false, int quality = 75);
    // A JPEG of the given RGB samples (width x height x 3, no padding).
    static TestJpeg encode(const unsigned char* rgb, int width, int height, bool progressive,
                           int quality);

    const QByteArray& bytes() const { return bytes_; }
    TestJpeg& truncateTo(qsizetype length);
    TestJpeg& setByte(qsizetype offset, char value);
    // Removes the first segment with this marker (e.g. 0xC0 the frame header) with its payload.
    TestJpeg& dropSegment(unsigned char marker);
    // Puts an Exif block holding only the orientation tag (1..8) right after the start marker.
    TestJpeg& withOrientation(int orientation);
    // Puts a segment with this marker and payload right after the start marker (so before every
    // segment already there), or right before the end marker when `afterScan`.
    TestJpeg& withSegment(unsigned char marker, const QByteArray& payload, bool afterScan = false);
    // The payload of withOrientation's Exif block.
    static QByteArray orientationBlock(int orientation);
    // Makes the frame header (baseline or progressive) claim another size; the picture data stays.
    TestJpeg& claimingSize(int width, int height);
    // Writes the bytes to a file; returns false on failure.
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

}  // namespace testsupport
