/*
 * Reads a JPEG's width and height through libjpeg's header pass alone, with libjpeg's errors
 * turned into a false result by setjmp and longjmp.
 */
#include "generator/JpegHeaderSize.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace generator {

namespace {

struct ErrorManager {
    // base must be the first member: libjpeg keeps a pointer to it, and JumpBack casts that
    // pointer to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info)
{
    // Takes the place of libjpeg's standard error_exit, which would otherwise end the process.
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void Silent(j_common_ptr) {}

// Everything libjpeg touches lives outside the function that calls setjmp, so that nothing
// with a destructor is skipped by the jump.
bool ReadHeader(std::FILE* file, JDIMENSION& width, JDIMENSION& height)
{
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = Silent;
    if (setjmp(errors.jump)) {
        // Reached after a jump; frees what libjpeg had allocated.
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    const bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    width = info.image_width;
    height = info.image_height;
    jpeg_destroy_decompress(&info);
    return ok;
}

}  // namespace

std::optional<QSize> ReadJpegHeaderSize(const QString& path)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return std::nullopt;
    JDIMENSION width = 0, height = 0;
    const bool ok = ReadHeader(file, width, height);
    // The file is closed on both outcomes, since ReadHeader never closes it.
    std::fclose(file);
    if (!ok)
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace generator
