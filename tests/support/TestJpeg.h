#pragma once
// Small real JPEG pictures made in memory, and ways to damage them for error tests.
#include <QByteArray>
#include <QString>

namespace testsupport {

// How a test picture's data is coded: baseline Huffman coding unless set otherwise.
struct JpegCoding {
    bool progressive = false;  // libjpeg's progression: the DC values in two scans
    bool arithmetic = false;
    // Progressive, every DC value whole in the first scan, then each component's AC values.
    bool dcInOneScan = false;
};

class TestJpeg {
public:
    using Coding = JpegCoding;

    // A baseline (or progressive) JPEG of the given size, filled with a colour gradient.
    static TestJpeg make(int width, int height, bool progressive = false, int quality = 75);
    static TestJpeg make(int width, int height, Coding coding, int quality = 75);
    // A JPEG of the given RGB samples (width x height x 3, no padding).
    static TestJpeg encode(const unsigned char* rgb, int width, int height, bool progressive,
                           int quality);
    static TestJpeg encode(const unsigned char* rgb, int width, int height, Coding coding,
                           int quality);
    // A photo-like picture: colour fields with fine grain, so that every block holds detail; a
    // frame of `frame` pixels of one flat colour round it when asked.
    static TestJpeg photo(int width, int height, Coding coding, int frame = 0);

    // Damaged pictures as found: 8 x 8 picture data whose frame states 16384 x 16384, and the
    // same Huffman-coded followed by 800 KB of random bytes, as many as the stated size needs at
    // the least, so that only decoding it finds the damage.
    static TestJpeg statingLargeSize(Coding coding = {}, int quality = 75);
    static TestJpeg paddedStatingLargeSize();
    // The quality at which the arithmetic-coded statingLargeSize ends as the one found did: the
    // zeros the decoder reads past its data decode to one flat field, as an encoder writes it.
    static constexpr int kFlatEndingQuality = 55;

    const QByteArray& bytes() const { return bytes_; }
    TestJpeg& truncateTo(qsizetype length);
    // Puts bytes after the end (after the end marker of a whole picture).
    TestJpeg& append(const QByteArray& bytes);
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
    // Makes the frame header (of any coding) claim another size; the picture data stays.
    TestJpeg& claimingSize(int width, int height);
    // Writes the bytes to a file; returns false on failure.
    bool save(const QString& path) const;

private:
    QByteArray bytes_;
};

}  // namespace testsupport
