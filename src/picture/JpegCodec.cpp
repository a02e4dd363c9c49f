#include "picture/JpegCodec.h"

#include "picture/ExifOrientation.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
// jerror.h after jpeglib.h: it needs the message table types.
#include <jerror.h>

namespace picture {
namespace {
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr cinfo)
{
    auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings that mean the picture data is damaged: the decoder would go on and fill the rest
// with grey, which would make a broken thumbnail look like a good one.
bool damageWarning(int code)
{
    switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        return true;
    default:
        return false;
    }
}

void onMessage(j_common_ptr cinfo, int level)
{
    if (level == -1 && damageWarning(cinfo->err->msg_code))
        jumpBack(cinfo);
}

void installErrorManager(ErrorManager& manager)
{
    jpeg_std_error(&manager.base);
    manager.base.error_exit = jumpBack;
    manager.base.emit_message = onMessage;
    manager.message[0] = '\0';
}

int orientationOf(j_decompress_ptr cinfo)
{
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1) {
            const int orientation = ExifOrientation(m->data, m->data_length);
            if (orientation != 1)
                return orientation;
        }
    }
    return 1;
}

// What a decode asks for: a fixed DCT scale, or the scale and orientation for a box.
struct DecodeRequest {
    bool forBox = false;
    Size box;
    int scaleDenominator = 1;
    bool greyscale = false;
};

// Everything that must survive a jump back lives outside the function that set the jump.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    DecodedJpeg result;
    bool tooLarge = false;
};

// Memory libjpeg may take for its own buffers (a progressive picture keeps all its coefficients).
constexpr long kLibjpegMemoryLimit = 2047L * 1024 * 1024;

bool decode(const QByteArray& bytes, const DecodeRequest& request, DecodeState& s)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.cinfo.mem->max_memory_to_use = kLibjpegMemoryLimit;
    jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (request.forBox)
        jpeg_save_markers(&s.cinfo, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&s.cinfo, TRUE);

    const int storedWidth = static_cast<int>(s.cinfo.image_width);
    const int storedHeight = static_cast<int>(s.cinfo.image_height);
    if (static_cast<std::int64_t>(storedWidth) * storedHeight > kMaxPicturePixels) {
        s.tooLarge = true;
        return false;
    }
    unsigned denominator = static_cast<unsigned>(request.scaleDenominator);
    if (request.forBox) {
        s.result.orientation = orientationOf(&s.cinfo);
        const bool turned = s.result.orientation >= 5;
        const Size upright = FitToBox(turned ? storedHeight : storedWidth,
                                      turned ? storedWidth : storedHeight, request.box.width,
                                      request.box.height);
        s.result.fitted = turned ? Size{upright.height, upright.width} : upright;
        denominator =
            static_cast<unsigned>(DctScaleDenominator(storedWidth, storedHeight, s.result.fitted));
    }
    s.cinfo.scale_num = 1;
    s.cinfo.scale_denom = denominator;
    const bool grey = request.greyscale
        || (!request.forBox && s.cinfo.jpeg_color_space == JCS_GRAYSCALE);
    s.cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&s.cinfo);

    const int width = static_cast<int>(s.cinfo.output_width);
    const int height = static_cast<int>(s.cinfo.output_height);
    const int channels = s.cinfo.output_components;
    try {
        s.result.picture = Image(width, height, channels);
    } catch (const std::bad_alloc&) {
        s.tooLarge = true;
        return false;
    }
    JSAMPROW rows[16];
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        const int first = static_cast<int>(s.cinfo.output_scanline);
        const int count = std::min(16, height - first);
        for (int i = 0; i < count; ++i)
            rows[i] = s.result.picture.row(first + i);
        jpeg_read_scanlines(&s.cinfo, rows, static_cast<JDIMENSION>(count));
    }
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

std::optional<DecodedJpeg> decodeBytes(const QByteArray& bytes, const DecodeRequest& request,
                                       QString* error)
{
    DecodeState state{};
    installErrorManager(state.errors);
    const bool ok = decode(bytes, request, state);
    jpeg_destroy_decompress(&state.cinfo);
    if (ok)
        return std::move(state.result);
    if (error)
        *error = state.tooLarge ? QStringLiteral("picture too large")
                                : QString::fromLocal8Bit(state.errors.message);
    return std::nullopt;
}

// A libjpeg source that reads an open file in pieces and steps over what it skips, so a header
// read stops where the header ends. The end of the file reads as an end-of-image marker.
struct FileSource {
    jpeg_source_mgr base;
    int fd;
    qint64 offset;      // of the byte after the buffer
    JOCTET buffer[16 * 1024];  // a camera's header and small metadata block in one read
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo)
{
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    ssize_t got = 0;
    do
        got = ::pread(source->fd, source->buffer, sizeof source->buffer, source->offset);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    } else {
        source->offset += got;
    }
    source->base.next_input_byte = source->buffer;
    source->base.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count)
{
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    if (count <= 0)
        return;
    const auto inBuffer = static_cast<long>(source->base.bytes_in_buffer);
    if (count <= inBuffer) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= static_cast<size_t>(count);
        return;
    }
    source->offset += count - inBuffer;  // past the end, the next read finds the end
    source->base.bytes_in_buffer = 0;
}

struct HeaderState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    FileSource source;
};

bool readHeader(int fd, HeaderState& s)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.source.fd = fd;
    s.source.offset = 0;
    s.source.base.next_input_byte = nullptr;
    s.source.base.bytes_in_buffer = 0;
    s.source.base.init_source = initSource;
    s.source.base.fill_input_buffer = fillInput;
    s.source.base.skip_input_data = skipInput;
    s.source.base.resync_to_restart = jpeg_resync_to_restart;
    s.source.base.term_source = termSource;
    s.cinfo.src = &s.source.base;
    return jpeg_read_header(&s.cinfo, FALSE) == JPEG_HEADER_OK;
}

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool encode(const Image& image, int quality, EncodeState& s)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_compress(&s.cinfo);
    jpeg_mem_dest(&s.cinfo, &s.buffer, &s.size);
    s.cinfo.image_width = static_cast<JDIMENSION>(image.width);
    s.cinfo.image_height = static_cast<JDIMENSION>(image.height);
    s.cinfo.input_components = image.channels;
    s.cinfo.in_color_space = image.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&s.cinfo);
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.row(static_cast<int>(s.cinfo.next_scanline)));
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}
}  // namespace

std::optional<PictureDimensions> ReadPictureDimensions(const QString& path)
{
    return ReadPictureDimensions(path, nullptr);
}

std::optional<PictureDimensions> ReadPictureDimensions(const QString& path, qint64* fileSize)
{
    if (fileSize)
        *fileSize = -1;
    const int fd = path.isEmpty() ? -1 : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (fileSize)
        *fileSize = static_cast<qint64>(info.st_size);
    // Large: the source's buffer lives here, not on the stack.
    static thread_local std::unique_ptr<HeaderState> state;
    if (!state)
        state = std::make_unique<HeaderState>();
    state->cinfo = {};
    state->errors = {};
    installErrorManager(state->errors);
    std::optional<PictureDimensions> result;
    if (readHeader(fd, *state))
        result = PictureDimensions{static_cast<int>(state->cinfo.image_width),
                                   static_cast<int>(state->cinfo.image_height)};
    jpeg_destroy_decompress(&state->cinfo);
    ::close(fd);
    return result;
}

std::optional<Image> DecodeJpeg(const QByteArray& bytes, int scaleDenominator, QString* error)
{
    DecodeRequest request;
    request.scaleDenominator = scaleDenominator;
    if (scaleDenominator != 1 && scaleDenominator != 2 && scaleDenominator != 4
        && scaleDenominator != 8) {
        if (error)
            *error = QStringLiteral("scale 1/%1 not supported").arg(scaleDenominator);
        return std::nullopt;
    }
    std::optional<DecodedJpeg> decoded = decodeBytes(bytes, request, error);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->picture);
}

std::optional<Image> DecodeJpegFile(const QString& path, int scaleDenominator, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return DecodeJpeg(file.readAll(), scaleDenominator, error);
}

std::optional<DecodedJpeg> DecodeForBox(const QByteArray& bytes, Size box, bool greyscale,
                                        QString* error)
{
    DecodeRequest request;
    request.forBox = true;
    request.box = box;
    request.greyscale = greyscale;
    return decodeBytes(bytes, request, error);
}

std::optional<QByteArray> EncodeJpeg(const Image& image, int quality, QString* error)
{
    EncodeState state{};
    installErrorManager(state.errors);
    const bool ok = encode(image, quality, state);
    jpeg_destroy_compress(&state.cinfo);
    std::optional<QByteArray> bytes;
    if (ok)
        bytes = QByteArray(reinterpret_cast<const char*>(state.buffer),
                           static_cast<qsizetype>(state.size));
    else if (error)
        *error = QString::fromLocal8Bit(state.errors.message);
    std::free(state.buffer);
    return bytes;
}

}  // namespace picture
