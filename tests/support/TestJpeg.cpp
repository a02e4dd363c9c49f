#include "support/TestJpeg.h"

#include <QFile>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace testsupport {

TestJpeg TestJpeg::make(int width, int height, bool progressive, int quality)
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
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < width; ++x) {
            row[x * 3 + 0] = static_cast<unsigned char>(x * 255 / (width > 1 ? width - 1 : 1));
            row[x * 3 + 1] = static_cast<unsigned char>(y * 255 / (height > 1 ? height - 1 : 1));
            row[x * 3 + 2] = 128;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    TestJpeg picture;
    picture.bytes_ = QByteArray(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    free(buffer);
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

bool TestJpeg::save(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes_) == bytes_.size();
}

}  // namespace testsupport
