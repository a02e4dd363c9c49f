/*
 * Decodes and encodes JPEG pictures with libjpeg. Every libjpeg error, and each warning that means
 * damaged data, becomes a longjmp back to decode or encode, which then returns false. DecodeForBox
 * and EncodeJpeg each keep a state struct on their own stack, install the error manager and run
 * the work. They destroy the libjpeg object whether or not the run finished. Decoding reads the
 * header, takes the orientation from the Exif marker and fits the upright picture into the box.
 * The decoder then shrinks by a DCT scale before the scanlines are read into an Image.
 */
#include "thumbnailer/JpegCodec.h"

#include "thumbnailer/ExifOrientation.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
// jerror.h after jpeglib.h: it needs the message table types.
#include <jerror.h>

namespace thumbnailer {
namespace {
// base must stay the first member: libjpeg holds a pointer to it, and jumpBack casts that pointer
// back to the whole ErrorManager.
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
    // Only level -1 is a warning; other messages and warnings that mean no damage are dropped
    // without any output.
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
        // APP1 carries the Exif data. The first APP1 whose ExifOrientation is not 1 decides, and 1
        // stands when there is none.
        if (m->marker == JPEG_APP0 + 1) {
            const int orientation = ExifOrientation(m->data, m->data_length);
            if (orientation != 1)
                return orientation;
        }
    }
    return 1;
}

// Everything that must survive a jump back lives outside the function that set the jump.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    // Filled step by step; on a failed run it is dropped.
    DecodedJpeg result;
    // Set when the picture would be too large, so the caller reports that instead of the libjpeg
    // message, which is empty then.
    bool tooLarge = false;
};

bool decode(const QByteArray& bytes, Size box, bool greyscale, DecodeState& s)
{
    s.cinfo.err = &s.errors.base;
    // setjmp returns nonzero when jumpBack longjmps here. The caller still destroys cinfo
    // afterwards, which is why cinfo lives in the state and not in this frame.
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // Saving must be asked for before the header is read; up to 0xFFFF bytes are kept, which
    // covers a whole APP1 marker.
    jpeg_save_markers(&s.cinfo, JPEG_APP0 + 1, 0xFFFF);
    // TRUE: a stream with tables but no image is an error.
    jpeg_read_header(&s.cinfo, TRUE);

    s.result.orientation = orientationOf(&s.cinfo);
    const int storedWidth = static_cast<int>(s.cinfo.image_width);
    const int storedHeight = static_cast<int>(s.cinfo.image_height);
    // Orientations 5 to 8 swap width and height. Example: a 4000x3000 stored picture with
    // orientation 6 stands upright as 3000x4000, is fitted into the box that way, and has its
    // fitted size swapped back to stored orientation.
    const bool turned = s.result.orientation >= 5;
    const Size upright = FitToBox(turned ? storedHeight : storedWidth,
                                  turned ? storedWidth : storedHeight, box.width, box.height);
    s.result.fitted = turned ? Size{upright.height, upright.width} : upright;

    s.cinfo.scale_num = 1;
    // The decoder scales by 1 over this denominator while it decodes, so the Image is allocated at
    // the reduced size.
    s.cinfo.scale_denom =
        static_cast<unsigned>(DctScaleDenominator(storedWidth, storedHeight, s.result.fitted));
    // libjpeg converts while decoding, so the output has 1 or 3 components.
    s.cinfo.out_color_space = greyscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&s.cinfo);

    const int width = static_cast<int>(s.cinfo.output_width);
    const int height = static_cast<int>(s.cinfo.output_height);
    const int channels = s.cinfo.output_components;
    constexpr long long kMaxSamples = 1LL << 30;
    // Checked in 64 bits before allocating, at most 2^30 samples. Example: 20000x20000 RGB is 1.2
    // billion samples and is refused.
    if (static_cast<long long>(width) * height * channels > kMaxSamples) {
        s.tooLarge = true;
        return false;
    }
    // bad_alloc is caught here, so a failed allocation is reported as too large rather than thrown
    // through the libjpeg calls.
    try {
        s.result.picture = Image(width, height, channels);
    } catch (const std::bad_alloc&) {
        s.tooLarge = true;
        return false;
    }
    // Up to 16 row pointers per call. libjpeg may return fewer rows than asked, and the loop reads
    // output_scanline again each time.
    JSAMPROW rows[16];
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        const int first = static_cast<int>(s.cinfo.output_scanline);
        const int count = std::min(16, height - first);
        for (int i = 0; i < count; ++i)
            rows[i] = s.result.picture.row(first + i);
        jpeg_read_scanlines(&s.cinfo, rows, static_cast<JDIMENSION>(count));
    }
    // Reads on to the end of the stream, where a damage warning still fails the decode.
    jpeg_finish_decompress(&s.cinfo);
    return true;
}

struct EncodeState {
    jpeg_compress_struct cinfo;
    ErrorManager errors;
    // Set by jpeg_mem_dest to a buffer that libjpeg allocates; EncodeJpeg frees it with free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
};

bool encode(const Image& image, int quality, EncodeState& s)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_compress(&s.cinfo);
    // libjpeg grows the buffer itself and stores its final address and size in these two fields.
    jpeg_mem_dest(&s.cinfo, &s.buffer, &s.size);
    s.cinfo.image_width = static_cast<JDIMENSION>(image.width);
    s.cinfo.image_height = static_cast<JDIMENSION>(image.height);
    s.cinfo.input_components = image.channels;
    // One channel is taken as grey, and any other count as RGB.
    s.cinfo.in_color_space = image.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults reads in_color_space, so the colour space must be set first.
    jpeg_set_defaults(&s.cinfo);
    // TRUE keeps the quantisation tables within baseline values.
    jpeg_set_quality(&s.cinfo, quality, TRUE);
    jpeg_start_compress(&s.cinfo, TRUE);
    while (s.cinfo.next_scanline < s.cinfo.image_height) {
        // libjpeg only reads the row; the cast just fits its non-const pointer type.
        JSAMPROW row = const_cast<JSAMPROW>(image.row(static_cast<int>(s.cinfo.next_scanline)));
        jpeg_write_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_compress(&s.cinfo);
    return true;
}
}  // namespace

std::optional<DecodedJpeg> DecodeForBox(const QByteArray& bytes, Size box, bool greyscale,
                                        QString* error)
{
    DecodeState state{};
    installErrorManager(state.errors);
    const bool ok = decode(bytes, box, greyscale, state);
    // Destroyed on both paths, also after a jump out of the middle of a run.
    jpeg_destroy_decompress(&state.cinfo);
    if (ok)
        return std::move(state.result);
    if (error)
        *error = state.tooLarge ? QStringLiteral("picture too large")
                                : QString::fromLocal8Bit(state.errors.message);
    return std::nullopt;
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
    // The bytes have been copied into the QByteArray, so the libjpeg buffer is freed on both
    // paths; free does nothing with null.
    std::free(state.buffer);
    return bytes;
}

}  // namespace thumbnailer
