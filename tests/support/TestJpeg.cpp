#include "support/TestJpeg.h"

#include <QFile>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace testsupport {

namespace {
// Encodes rows that `fill` writes, one at a time (RGB, width x 3 samples).
template <typename Fill>
QByteArray encodeRows(int width, int height, bool progressive, int quality, Fill fill)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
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
    TestJpeg picture;
    picture.bytes_ = encodeRows(width, height, progressive, quality, [&](int y, unsigned char* row) {
        for (int x = 0; x < width; ++x) {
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
    TestJpeg picture;
    picture.bytes_ = encodeRows(width, height, progressive, quality, [&](int y, unsigned char*) {
        return const_cast<unsigned char*>(rgb + static_cast<size_t>(y) * width * 3);
    });
    return picture;
}

TestJpeg& TestJpeg::truncateTo(qsizetype length)
{
    bytes_.truncate(length);
    return *this;
}

TestJpeg& TestJpeg::setByte(qsizetype offset, char value)
{
    if (offset >= 0 && offset < bytes_.size())
        bytes_[offset] = value;
    return *this;
}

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
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray segment("\xFF", 1);
    segment += char(marker);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    segment += payload;
    bytes_.insert(afterScan ? bytes_.size() - 2 : 2, segment);
    return *this;
}

TestJpeg& TestJpeg::claimingSize(int width, int height)
{
    qsizetype pos = 2;  // after SOI
    while (pos + 9 <= bytes_.size() && static_cast<unsigned char>(bytes_[pos]) == 0xFF) {
        const auto code = static_cast<unsigned char>(bytes_[pos + 1]);
        if (code >= 0xC0 && code <= 0xC2) {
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
