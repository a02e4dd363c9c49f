#pragma once
// Small real JPEG pictures made in memory, and ways to damage them for error tests.
#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace testsupport {

// How a test picture's data is coded: baseline Huffman coding unless set otherwise.
struct JpegCoding {
    bool progressive = false;  // libjpeg's progression: the DC values in two scans
    bool arithmetic = false;
    // Progressive, every DC value whole in the first scan, then each component's AC values up to
    // lastAc (a progression may leave the rest out).
    bool dcInOneScan = false;
    int lastAc = 63;
    bool grey = false;        // one grey component instead of YCbCr
    int restartRows = 0;      // a restart marker after every so many rows of blocks, or
    int restartBlocks = 0;    // after every so many blocks (MCUs); none when both are 0
};

class TestJpeg {
public:
    using Coding = JpegCoding;

    // A picture of these bytes, to be damaged further.
    explicit TestJpeg(QByteArray bytes = {}) : bytes_(std::move(bytes)) {}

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
    // same Huffman-coded with 800 KB of random bytes after its data (before its end marker), as
    // many as the stated size needs at the least, so that only decoding it finds the damage.
    static TestJpeg statingLargeSize(Coding coding = {}, int quality = 75);
    static TestJpeg paddedStatingLargeSize();
    // The quality at which the arithmetic-coded statingLargeSize ends as one found did: the
    // zeros the decoder reads past its data decode to one flat field, as an encoder writes it.
    static constexpr int kFlatEndingQuality = 55;

    // libjpeg's own decode of the bytes, with none of the program's checks: at 1/denominator,
    // RGB or grey, with no guesses for detail a progression left out (the program makes none),
    // and whether libjpeg warned of damage on its way through the whole file.
    struct Samples {
        int width = 0, height = 0, channels = 0;
        std::vector<unsigned char> samples;
        bool warned = false;
    };
    static Samples libjpegDecode(const QByteArray& bytes, int denominator, bool grey);

    const QByteArray& bytes() const { return bytes_; }
    TestJpeg& truncateTo(qsizetype length);
    // Puts bytes after the end (after the end marker of a whole picture).
    TestJpeg& append(const QByteArray& bytes);
    TestJpeg& setByte(qsizetype offset, char value);
    TestJpeg& insert(qsizetype offset, const QByteArray& bytes);
    // Where the picture data of the n-th scan (from 0) starts, right after its header, and where it
    // ends, at the next marker other than a restart; -1 if there is no such scan.
    qsizetype scanData(int n) const;
    qsizetype scanDataEnd(int n) const;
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
