#include "generator/PictureHeader.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace generator {
namespace {
// libjpeg's own error handler ends the process; ours jumps back to the caller instead.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

void stayQuiet(j_common_ptr, int) {}
void noOutput(j_common_ptr) {}
}  // namespace

std::optional<PictureDimensions> ReadPictureDimensions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The header sits at the front; a generous prefix avoids reading whole pictures.
    QByteArray head = file.read(256 * 1024);
    if (head.size() < 4)
        return std::nullopt;

    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = stayQuiet;
    errors.base.output_message = noOutput;
    // Nothing below this point owns a C++ object that longjmp would skip.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    auto readHeader = [&](const QByteArray& bytes) {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        return jpeg_read_header(&info, FALSE);  // FALSE: running out of bytes is no error
    };
    int status = readHeader(head);
    if (status != JPEG_HEADER_OK && !file.atEnd()) {
        // Large metadata before the frame header: read the whole file and try again.
        jpeg_abort_decompress(&info);
        head += file.readAll();
        status = readHeader(head);
    }
    std::optional<PictureDimensions> result;
    if (status == JPEG_HEADER_OK)
        result = PictureDimensions{static_cast<int>(info.image_width),
                                   static_cast<int>(info.image_height)};
    jpeg_destroy_decompress(&info);
    return result;
}

}  // namespace generator
