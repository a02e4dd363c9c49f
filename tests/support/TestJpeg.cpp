/*
 * Builds small real JPEG pictures in memory with libjpeg and edits their bytes for error tests.
 * Every factory goes through encodeRows, which configures a compressor from a JpegCoding and asks
 * a callback for each scanline in turn. The byte editors walk the header segments after the start
 * marker by their big-endian lengths and stop at the first scan header. They return the object so
 * damage can be chained.
 */
#include "support/TestJpeg.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace testsupport {

namespace {
// The next number of a small, fixed pseudo-random sequence (xorshift): the same pictures each run.
std::uint32_t nextRandom(std::uint32_t& state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Encodes rows that `fill` writes, one at a time (RGB, width x 3 samples).
template <typename Fill>
QByteArray encodeRows(int width, int height, TestJpeg::Coding coding, int quality, Fill fill)
{
    // The DC values of the three components in one scan, then the AC values of each.
    const jpeg_scan_info dcInOneScan[] = {
        {3, {0, 1, 2, 0}, 0, 0, 0, 0},
        {1, {0, 0, 0, 0}, 1, coding.lastAc, 0, 0},
        {1, {1, 0, 0, 0}, 1, coding.lastAc, 0, 0},
        {1, {2, 0, 0, 0}, 1, coding.lastAc, 0, 0},
    };
    // libjpeg keeps only a pointer to the scan script above, so the script must outlive
    // jpeg_finish_compress, and it does, since it lives on this stack frame.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    // libjpeg's standard error handler exits the process on a fatal error, so a bad setting ends
    // the test program rather than returning here.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the buffer and sets size only when compression finishes, so the copy
    // must follow jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // jpeg_set_defaults reads the colour space and resets the scan script, so every setting below
    // must follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (coding.dcInOneScan) {
        cinfo.scan_info = dcInOneScan;
        cinfo.num_scans = 4;
    }
    if (coding.grey)
        jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    // jpeg_simple_progression builds its script for the colour space already chosen, so it follows
    // the grey choice; with dcInOneScan the custom script is kept instead.
    if (coding.progressive && !coding.dcInOneScan)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = coding.arithmetic ? TRUE : FALSE;
    cinfo.restart_in_rows = coding.restartRows;
    cinfo.restart_interval = static_cast<unsigned>(coding.restartBlocks);
    jpeg_start_compress(&cinfo, TRUE);
    // Reused for every row; encode's callback ignores it and points into the caller's pixels
    // instead.
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW rows[1] = {fill(static_cast<int>(cinfo.next_scanline), row.data())};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    free(buffer);
    return bytes;
}
}  // namespace

TestJpeg TestJpeg::make(int width, int height, bool progressive, int quality)
{
    return make(width, height, Coding{.progressive = progressive}, quality);
}

TestJpeg TestJpeg::make(int width, int height, Coding coding, int quality)
{
    TestJpeg picture;
    picture.bytes_ = encodeRows(width, height, coding, quality, [&](int y, unsigned char* row) {
        for (int x = 0; x < width; ++x) {
            // Red climbs 0..255 across and green from top to bottom, dividing by the last index so
            // the far edge reaches 255: with width 160, x 80 gives 80*255/159 = 128.
            row[x * 3 + 0] = static_cast<unsigned char>(x * 255 / (width > 1 ? width - 1 : 1));
            row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / (height > 1 ? height - 1 : 1));
            row[x * 3 + 2] = 128;
        }
        return row;
    });
    return picture;
}

TestJpeg TestJpeg::encode(const unsigned char* rgb, int width, int height, bool progressive,
                          int quality)
{
    return encode(rgb, width, height, Coding{.progressive = progressive}, quality);
}

TestJpeg TestJpeg::encode(const unsigned char* rgb, int width, int height, Coding coding,
                          int quality)
{
    TestJpeg picture;
    picture.bytes_ = encodeRows(width, height, coding, quality, [&](int y, unsigned char*) {
        // Each row pointer goes straight into rgb at y*width*3, so rgb must hold width*height*3
        // bytes.
        return const_cast<unsigned char*>(rgb + static_cast<size_t>(y) * width * 3);
    });
    return picture;
}

TestJpeg TestJpeg::photo(int width, int height, Coding coding, int frame)
{
    std::uint32_t state = 2463534242u;
    const auto sample = [](int value) { return static_cast<unsigned char>(std::clamp(value, 0, 255)); };
    TestJpeg picture;
    picture.bytes_ = encodeRows(width, height, coding, 90, [&](int y, unsigned char* row) {
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = row + x * 3;
            // Pixels within frame of any edge take one flat colour and draw no random number; with
            // width 64 and frame 4, columns 0..3 and 60..63 are framed.
            if (x < frame || y < frame || x >= width - frame || y >= height - frame) {
                pixel[0] = 240;
                pixel[1] = 230;
                pixel[2] = 200;
                continue;
            }
            // The low four bits minus 8 give grain of -8..7, added to all three channels and
            // clamped to 0..255 by sample.
            const int grain = static_cast<int>(nextRandom(state) & 15) - 8;
            pixel[0] = sample(x * 255 / width + grain);
            pixel[1] = sample(y * 255 / height + grain);
            // Blue follows x xor y in steps of 16 pixels, 0..127 before grain: x 40, y 8 gives 32
            // >> 4 = 2.
            pixel[2] = sample(((x ^ y) >> 4 & 0x7F) + grain);
        }
        return row;
    });
    return picture;
}

TestJpeg TestJpeg::statingLargeSize(Coding coding, int quality)
{
    return make(8, 8, coding, quality).claimingSize(16384, 16384);
}

TestJpeg TestJpeg::paddedStatingLargeSize()
{
    QByteArray noise(800 * 1024, Qt::Uninitialized);
    std::uint32_t state = 88172645u;
    for (char& byte : noise)
        byte = static_cast<char>(nextRandom(state) >> 24);
    TestJpeg picture = statingLargeSize();
    return picture.insert(picture.bytes().size() - 2, noise);
}

TestJpeg& TestJpeg::truncateTo(qsizetype length)
{
    bytes_.truncate(length);
    return *this;
}

TestJpeg& TestJpeg::append(const QByteArray& bytes)
{
    bytes_ += bytes;
    return *this;
}

TestJpeg& TestJpeg::setByte(qsizetype offset, char value)
{
    if (offset >= 0 && offset < bytes_.size())
        bytes_[offset] = value;
    return *this;
}

TestJpeg& TestJpeg::insert(qsizetype offset, const QByteArray& bytes)
{
    bytes_.insert(offset, bytes);
    return *this;
}

// Bytes other than 0xFF are entropy data, and 0xFF before 00, a restart code or another FF is
// skipped too. Other markers carry a length that counts itself but not the marker: a scan header
// at 600 with length 12 puts the data at 614.
qsizetype TestJpeg::scanData(int n) const
{
    qsizetype pos = 2;  // after SOI
    int scan = 0;
    while (pos + 4 <= bytes_.size()) {
        if (static_cast<unsigned char>(bytes_[pos]) != 0xFF) {
            ++pos;  // picture data: look for the next marker
            continue;
        }
        const auto code = static_cast<unsigned char>(bytes_[pos + 1]);
        // FF FF advances only one byte, so the second FF can still start a marker.
        if (code == 0x00 || code == 0xFF || (code >= 0xD0 && code <= 0xD7)) {
            pos += code == 0xFF ? 1 : 2;  // a stuffed byte, fill or a restart in the data
            continue;
        }
        const qsizetype length = (static_cast<unsigned char>(bytes_[pos + 2]) << 8)
            | static_cast<unsigned char>(bytes_[pos + 3]);
        if (code == 0xDA && scan++ == n)
            return pos + 2 + length;
        pos += 2 + length;
    }
    return -1;
}

qsizetype TestJpeg::scanDataEnd(int n) const
{
    const qsizetype start = scanData(n);
    if (start < 0)
        return -1;
    // The first 0xFF followed by anything but 00, FF or a restart code ends the data; with none,
    // the data runs to the end of the bytes.
    for (qsizetype pos = start; pos + 1 < bytes_.size(); ++pos) {
        const auto next = static_cast<unsigned char>(bytes_[pos + 1]);
        if (static_cast<unsigned char>(bytes_[pos]) == 0xFF && next != 0x00 && next != 0xFF
            && !(next >= 0xD0 && next <= 0xD7))
            return pos;
    }
    return bytes_.size();
}

TestJpeg::Samples TestJpeg::libjpegDecode(const QByteArray& bytes, int denominator, bool grey)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    // A test picture libjpeg cannot read ends the test program, as libjpeg's own handler does.
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.scale_num = 1;
    cinfo.scale_denom = static_cast<unsigned>(denominator);
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    Samples out;
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.channels = cinfo.output_components;
    const size_t rowSize = size_t(out.width) * out.channels;
    out.samples.resize(rowSize * out.height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.samples.data() + rowSize * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    // libjpeg carries on past recoverable damage such as data ending early, and only counts a
    // warning.
    out.warned = errors.num_warnings > 0;
    jpeg_destroy_decompress(&cinfo);
    return out;
}

// A non-0xFF byte or the scan header stops the walk with nothing removed. The match is tested
// first, so passing 0xDA removes the first scan header.
TestJpeg& TestJpeg::dropSegment(unsigned char marker)
{
    qsizetype pos = 2;  // after SOI
    while (pos + 4 <= bytes_.size()) {
        if (static_cast<unsigned char>(bytes_[pos]) != 0xFF)
            break;
        const auto code = static_cast<unsigned char>(bytes_[pos + 1]);
        const qsizetype length = (static_cast<unsigned char>(bytes_[pos + 2]) << 8)
            | static_cast<unsigned char>(bytes_[pos + 3]);
        if (code == marker) {
            bytes_.remove(pos, 2 + length);
            break;
        }
        if (code == 0xDA)
            break;  // entropy-coded data follows
        pos += 2 + length;
    }
    return *this;
}

QByteArray TestJpeg::orientationBlock(int orientation)
{
    // Little-endian TIFF, one entry: tag 0x0112, type SHORT, count 1, the value, next IFD 0.
    QByteArray payload("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    // The explicit 24 is needed because the literal holds zero bytes. The value is the low byte of
    // its little-endian field, and the seven zeros finish that field and the next-IFD offset.
    payload += char(orientation);
    payload += QByteArray(7, '\0');
    return payload;
}

TestJpeg& TestJpeg::withOrientation(int orientation)
{
    return withSegment(0xE1, orientationBlock(orientation));
}

TestJpeg& TestJpeg::withSegment(unsigned char marker, const QByteArray& payload, bool afterScan)
{
    // The length counts the payload plus its own two bytes: a 32-byte payload gives 34, written 00
    // 22.
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF", 1);
    segment += char(marker);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += payload;
    // afterScan assumes the last two bytes are the end marker.
    bytes_.insert(afterScan ? bytes_.size() - 2 : 2, segment);
    return *this;
}

TestJpeg& TestJpeg::claimingSize(int width, int height)
{
    qsizetype pos = 2;  // after SOI
    // Height sits at +5 and width at +7, after the marker, length and precision, both big-endian,
    // so 16384 is written 40 00; pos + 9 keeps those bytes inside the array.
    while (pos + 9 <= bytes_.size() && static_cast<unsigned char>(bytes_[pos]) == 0xFF) {
        const auto code = static_cast<unsigned char>(bytes_[pos + 1]);
        // Huffman and arithmetic frame headers, sequential and progressive.
        if ((code >= 0xC0 && code <= 0xC2) || code == 0xC9 || code == 0xCA) {
            bytes_[pos + 5] = char(height >> 8);
            bytes_[pos + 6] = char(height & 0xFF);
            bytes_[pos + 7] = char(width >> 8);
            bytes_[pos + 8] = char(width & 0xFF);
            break;
        }
        if (code == 0xDA)
            break;
        pos += 2 + ((static_cast<unsigned char>(bytes_[pos + 2]) << 8)
                    | static_cast<unsigned char>(bytes_[pos + 3]));
    }
    return *this;
}

bool TestJpeg::save(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes_) == bytes_.size();
}

}  // namespace testsupport
