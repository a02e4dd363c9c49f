#include "picture/JpegCodec.h"

#include "picture/DecodeBudget.h"
#include "picture/ExifOrientation.h"
#include "picture/PictureDataFloor.h"
#include "picture/Upright.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <jpeglib.h>
// jerror.h after jpeglib.h: it needs the message table types.
#include <jerror.h>

namespace picture {
namespace {
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool inScans = false;  // a decode past the header: see refuseStrayRestart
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

// A restart marker in the picture data of a scan that sets no restart interval is damage
// (a stray byte pair, or data of another picture): the Huffman decoder warns of it, but the
// arithmetic decoder takes any marker as the end of the scan's data, which may legally end early,
// and libjpeg only traces the marker once the scan is done. Checked on that trace, and after each
// decoder step too, so that a marker met in the data stops the decode at once instead of after
// the rows of zeros the decoder makes up to the scan's end.
void refuseStrayRestart(j_decompress_ptr cinfo)
{
    const int marker = cinfo->unread_marker;
    if (cinfo->restart_interval == 0 && marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7) {
        cinfo->err->msg_code = JWRN_HIT_MARKER;
        jumpBack(reinterpret_cast<j_common_ptr>(cinfo));
    }
}

void onMessage(j_common_ptr cinfo, int level)
{
    const int code = cinfo->err->msg_code;
    if (level == -1 && damageWarning(code))
        jumpBack(cinfo);
    if (code == JTRC_PARMLESS_MARKER && cinfo->is_decompressor
        && reinterpret_cast<ErrorManager*>(cinfo->err)->inScans)
        refuseStrayRestart(reinterpret_cast<j_decompress_ptr>(cinfo));
}

void installErrorManager(ErrorManager& manager)
{
    jpeg_std_error(&manager.base);
    manager.base.error_exit = jumpBack;
    manager.base.emit_message = onMessage;
    manager.message[0] = '\0';
}

// The program's one orientation rule for a picture: the first APP1 block before the first scan
// that is an Exif block decides; later APP1 blocks are not read. Of that block only what the rule
// reads (its TIFF header and IFD0's entries) is copied; the rest of every APP1 block is skipped,
// which the file source does by a seek: a camera's Exif block is tens of kilobytes of thumbnail
// and maker's notes.
struct ExifReading {
    bool found = false;
    int orientation = 1;
    // The leading bytes copied; the header reader keeps them, and their memory, per thread.
    std::vector<unsigned char> bytes;
};

// Copies the next `count` bytes of the picture; our sources never suspend.
void readInput(j_decompress_ptr cinfo, unsigned char* out, size_t count)
{
    jpeg_source_mgr* source = cinfo->src;
    while (count > 0) {
        if (source->bytes_in_buffer == 0 && !(*source->fill_input_buffer)(cinfo))
            ERREXIT(cinfo, JERR_CANT_SUSPEND);
        const size_t piece = std::min(count, source->bytes_in_buffer);
        std::memcpy(out, source->next_input_byte, piece);
        source->next_input_byte += piece;
        source->bytes_in_buffer -= piece;
        out += piece;
        count -= piece;
    }
}

boolean readApp1Block(j_decompress_ptr cinfo)
{
    auto& reading = *static_cast<ExifReading*>(cinfo->client_data);
    unsigned char lengthBytes[2];
    readInput(cinfo, lengthBytes, 2);
    const long length = (long(lengthBytes[0]) << 8 | lengthBytes[1]) - 2;
    if (length <= 0)
        return TRUE;  // a bogus length: libjpeg looks for the next marker from here
    size_t copied = 0;
    if (!reading.found) {
        const auto blockLength = static_cast<size_t>(length);
        for (size_t needed = ExifBytesNeeded(nullptr, 0, blockLength); needed > copied;
             needed = ExifBytesNeeded(reading.bytes.data(), copied, blockLength)) {
            reading.bytes.resize(needed);
            readInput(cinfo, reading.bytes.data() + copied, needed - copied);
            copied = needed;
        }
        if (IsExifBlock(reading.bytes.data(), copied)) {
            reading.found = true;
            reading.orientation = ExifOrientation(reading.bytes.data(), copied);
        }
    }
    if (static_cast<size_t>(length) > copied)
        (*cinfo->src->skip_input_data)(cinfo, length - static_cast<long>(copied));
    return TRUE;
}

// Call after jpeg_create_decompress: the header read then fills `reading`.
void readExifOrientation(j_decompress_ptr cinfo, ExifReading& reading)
{
    reading.found = false;
    reading.orientation = 1;
    cinfo->client_data = &reading;
    jpeg_set_marker_processor(cinfo, JPEG_APP0 + 1, readApp1Block);
}

// A libjpeg source that reads an open file in pieces and seeks over what it skips: a header
// read stops where the header ends, and a decode never holds the whole file. The end of the file
// is reported as damage (like a cut picture in memory) and reads as an end-of-image marker.
struct FileSource {
    jpeg_source_mgr base;
    int fd = -1;
    qint64 offset = 0;  // of the byte after the buffer
    std::vector<JOCTET> buffer;
};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo)
{
    auto* source = reinterpret_cast<FileSource*>(cinfo->src);
    ssize_t got = 0;
    do
        got = ::pread(source->fd, source->buffer.data(), source->buffer.size(), source->offset);
    while (got < 0 && errno == EINTR);
    if (got <= 0) {
        WARNMS(cinfo, JWRN_JPEG_EOF);
        source->buffer[0] = 0xFF;
        source->buffer[1] = JPEG_EOI;
        got = 2;
    } else {
        source->offset += got;
    }
    source->base.next_input_byte = source->buffer.data();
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

void useFileSource(j_decompress_ptr cinfo, FileSource& source, int fd, size_t bufferSize)
{
    source.fd = fd;
    source.offset = 0;
    source.buffer.resize(bufferSize);
    source.base.init_source = initSource;
    source.base.fill_input_buffer = fillInput;
    source.base.skip_input_data = skipInput;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = termSource;
    source.base.next_input_byte = nullptr;
    source.base.bytes_in_buffer = 0;
    cinfo->src = &source.base;
}

// An open file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        do
            fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        while (fd_ < 0 && errno == EINTR);
        error_ = fd_ < 0 ? errno : 0;
    }
    ~OpenFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }
    QString errorString() const { return QString::fromLocal8Bit(std::strerror(error_)); }

private:
    int fd_ = -1;
    int error_ = 0;
};

// Where a decode reads from, and what it asks for: a fixed DCT scale, or the scale and
// orientation for a box.
struct DecodeRequest {
    const QByteArray* bytes = nullptr;  // the picture in memory, or
    int fd = -1;                        // an open picture file
    bool forBox = false;
    Size box;
    int scaleDenominator = 1;
    bool greyscale = false;
    bool readOrientation = false;  // for a picture to be turned upright afterwards
    Size covering;                 // when set: the scale at which the upright picture covers it
};

// Everything that must survive a jump back lives outside the function that set the jump.
struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    FileSource file;
    ExifReading exif;
    std::int64_t reserved = 0;  // held on the decode budget
    bool tooLarge = false;
    int claimedWidth = 0, claimedHeight = 0;
    std::int64_t shortData = -1;  // the bytes of picture data, when too few for the stated size
};

// Memory libjpeg may take for its own buffers (a progressive picture keeps all its coefficients).
constexpr long kLibjpegMemoryLimit = 2047L * 1024 * 1024;
constexpr size_t kDecodeReadSize = 64 * 1024;
constexpr size_t kHeaderReadSize = 16 * 1024;  // a camera's header and small metadata block

std::int64_t roundUp(std::int64_t value, std::int64_t step)
{
    return (value + step - 1) / step * step;
}

// What a decode will allocate, known once the header is read and the scale set: the picture it
// makes, the coefficients of the whole picture when it comes in several scans (progressive), and
// the decoder's row buffers, counted generously.
std::int64_t decodeMemory(j_decompress_ptr cinfo)
{
    std::int64_t bytes = std::int64_t(cinfo->output_width) * cinfo->output_height
        * cinfo->out_color_components;
    const bool wholePicture = cinfo->progressive_mode || cinfo->comps_in_scan < cinfo->num_components;
    for (int i = 0; i < cinfo->num_components; ++i) {
        const jpeg_component_info& c = cinfo->comp_info[i];
        const std::int64_t blocksWide = roundUp(c.width_in_blocks, c.h_samp_factor);
        if (wholePicture)
            bytes += blocksWide * roundUp(c.height_in_blocks, c.v_samp_factor) * DCTSIZE2
                * std::int64_t(sizeof(JCOEF));
        bytes += blocksWide * DCTSIZE * c.v_samp_factor * DCTSIZE * 4;
    }
    return bytes + (std::int64_t(1) << 20);  // tables, pools, the source's buffer
}

// The bytes after the header, as the decoder has them still to read.
PendingBytes pendingBytes(const DecodeRequest& request, const DecodeState& s)
{
    return {s.cinfo.src->next_input_byte, s.cinfo.src->bytes_in_buffer,
            request.bytes ? -1 : request.fd, s.file.offset};
}

// The bytes of picture data, when too few to fill the stated size; -1 when enough (or unknown).
std::int64_t tooFewDataBytes(const DecodeRequest& request, DecodeState& s)
{
    const PendingBytes pending = pendingBytes(request, s);
    const std::int64_t left = BytesLeft(pending);
    if (left >= 0 && left < LeastHuffmanDataBytes(&s.cinfo))
        return left;
    const std::int64_t forSize =
        LeastDataBytesForSize(std::int64_t(s.cinfo.image_width) * s.cinfo.image_height);
    if (forSize == 0)
        return -1;
    const std::int64_t data = PictureDataBytes(pending, forSize);
    return data < forSize ? data : -1;
}

// Whether the scans read so far complete every coefficient the scaled output uses: a component
// decoded at n x n samples per block (DCT scaling) uses the n x n lowest frequencies only.
bool usedCoefficientsComplete(j_decompress_ptr cinfo)
{
    // The position in the order of a scan of each coefficient, row by row.
    static const int kZigzag[DCTSIZE2] = {
        0,  1,  5,  6,  14, 15, 27, 28, 2,  4,  7,  13, 16, 26, 29, 42,
        3,  8,  12, 17, 25, 30, 41, 43, 9,  11, 18, 24, 31, 40, 44, 53,
        10, 19, 23, 32, 39, 45, 52, 54, 20, 22, 33, 38, 46, 51, 55, 60,
        21, 34, 37, 47, 50, 56, 59, 61, 35, 36, 48, 49, 57, 58, 62, 63,
    };
    for (int ci = 0; ci < cinfo->num_components; ++ci) {
        const jpeg_component_info& c = cinfo->comp_info[ci];
        if (!c.component_needed)
            continue;  // colour of a picture decoded grey
        const int* bits = cinfo->coef_bits[c.component_index];
        for (int v = 0; v < c.DCT_scaled_size; ++v)
            for (int u = 0; u < c.DCT_scaled_size; ++u)
                if (bits[kZigzag[v * DCTSIZE + u]] != 0)
                    return false;
    }
    return true;
}

// Sets the picture's size for a decode without writing a sample: its buffer (reused when large
// enough) is only reserved, and grows with the rows the decoder writes (growPicture), so a decode
// that fails after a few rows touches only their memory.
void startPicture(Image& picture, int width, int height, int channels)
{
    const std::size_t size = std::size_t(width) * height * channels;
    if (size > picture.pixels.capacity()) {
        picture.pixels = {};  // nothing to copy into the new buffer
        picture.pixels.reserve(size);
    } else if (picture.pixels.size() > size) {
        picture.pixels.resize(size);
    }
    picture.width = width;
    picture.height = height;
    picture.channels = channels;
}

// Makes the picture's rows [0, rows) usable.
void growPicture(Image& picture, int rows)
{
    const std::size_t size = std::size_t(rows) * picture.width * picture.channels;
    if (size > picture.pixels.size())
        picture.pixels.resize(size);  // within the reserved buffer
}

bool decode(const DecodeRequest& request, DecodeState& s, DecodedJpeg& out)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    s.cinfo.mem->max_memory_to_use = kLibjpegMemoryLimit;
    if (request.bytes)
        jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(request.bytes->constData()),
                     static_cast<unsigned long>(request.bytes->size()));
    else
        useFileSource(&s.cinfo, s.file, request.fd, kDecodeReadSize);
    if (request.forBox || request.readOrientation)
        readExifOrientation(&s.cinfo, s.exif);
    jpeg_read_header(&s.cinfo, TRUE);

    // The claimed size decides before anything is allocated for the picture.
    const int storedWidth = static_cast<int>(s.cinfo.image_width);
    const int storedHeight = static_cast<int>(s.cinfo.image_height);
    if (static_cast<std::int64_t>(storedWidth) * storedHeight > kMaxPicturePixels) {
        s.tooLarge = true;
        s.claimedWidth = storedWidth;
        s.claimedHeight = storedHeight;
        return false;
    }
    // A small file whose header states a large size must not reserve and fill the whole picture
    // before the data runs out: what the data cannot fill is refused before anything is reserved.
    s.shortData = tooFewDataBytes(request, s);
    if (s.shortData >= 0) {
        s.claimedWidth = storedWidth;
        s.claimedHeight = storedHeight;
        return false;
    }
    unsigned denominator = static_cast<unsigned>(request.scaleDenominator);
    out.orientation = 1;
    out.fitted = {};
    if (request.forBox) {
        out.orientation = s.exif.orientation;
        const Size seen = UprightSize({storedWidth, storedHeight}, out.orientation);
        const Size upright = FitToBox(seen.width, seen.height, request.box.width, request.box.height);
        out.fitted = StoredSize(upright, out.orientation);
        denominator = static_cast<unsigned>(DctScaleDenominator(storedWidth, storedHeight, out.fitted));
    } else if (request.readOrientation) {
        out.orientation = s.exif.orientation;
        if (request.covering.width > 0 && request.covering.height > 0) {
            // The size as seen must cover the box: a turned picture's stored width covers its height.
            const Size stored = StoredSize(request.covering, out.orientation);
            denominator = static_cast<unsigned>(DctScaleDenominator(storedWidth, storedHeight, stored));
        }
    }
    s.cinfo.scale_num = 1;
    s.cinfo.scale_denom = denominator;
    const bool grey = request.greyscale
        || (!request.forBox && s.cinfo.jpeg_color_space == JCS_GRAYSCALE);
    s.cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_calc_output_dimensions(&s.cinfo);
    const std::int64_t needed = decodeMemory(&s.cinfo);
    ReserveDecodeMemory(needed);
    s.reserved = needed;
    // A progressive picture is read scan by scan, and only until the coefficients the scaled
    // picture uses are complete: at 1/8 the later scans refine detail it cannot show. The
    // picture is then the same as after the last scan.
    const bool progressive = s.cinfo.progressive_mode;
    if (progressive) {
        s.cinfo.buffered_image = TRUE;
        s.cinfo.do_block_smoothing = FALSE;  // guesses for missing detail: none are needed
    }
    s.errors.inScans = true;
    jpeg_start_decompress(&s.cinfo);
    if (progressive) {
        // A picture may end before every coefficient is sent (a progression may leave some out):
        // what came is shown, as libjpeg shows it.
        for (;;) {
            const int read = jpeg_consume_input(&s.cinfo);
            refuseStrayRestart(&s.cinfo);
            if (read == JPEG_REACHED_EOI || read == JPEG_SUSPENDED
                || (read == JPEG_SCAN_COMPLETED && usedCoefficientsComplete(&s.cinfo)))
                break;
        }
        jpeg_start_output(&s.cinfo, s.cinfo.input_scan_number);
    }

    const int width = static_cast<int>(s.cinfo.output_width);
    const int height = static_cast<int>(s.cinfo.output_height);
    try {
        startPicture(out.picture, width, height, s.cinfo.output_components);
    } catch (const std::bad_alloc&) {
        s.tooLarge = true;
        return false;
    }
    JSAMPROW rows[16];
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        const int first = static_cast<int>(s.cinfo.output_scanline);
        const int count = std::min(16, height - first);
        growPicture(out.picture, first + count);
        for (int i = 0; i < count; ++i)
            rows[i] = out.picture.row(first + i);
        jpeg_read_scanlines(&s.cinfo, rows, static_cast<JDIMENSION>(count));
        refuseStrayRestart(&s.cinfo);
    }
    if (progressive)
        jpeg_finish_output(&s.cinfo);  // the rest of the file is not needed
    else
        jpeg_finish_decompress(&s.cinfo);
    return true;
}

bool decodeInto(const DecodeRequest& request, DecodedJpeg& out, QString* error)
{
    DecodeState state{};
    installErrorManager(state.errors);
    const bool ok = decode(request, state, out);
    jpeg_destroy_decompress(&state.cinfo);
    if (state.reserved > 0)
        ReleaseDecodeMemory(state.reserved);
    if (ok)
        return true;
    if (error) {
        if (state.shortData >= 0)
            *error = QStringLiteral("damaged picture: %1 bytes of picture data cannot fill "
                                    "%2 x %3 pixels")
                         .arg(state.shortData)
                         .arg(state.claimedWidth)
                         .arg(state.claimedHeight);
        else if (state.claimedWidth > 0)
            *error = QStringLiteral("picture too large: %1 x %2 pixels, more than %3")
                         .arg(state.claimedWidth)
                         .arg(state.claimedHeight)
                         .arg(kMaxPicturePixels);
        else if (state.tooLarge)
            *error = QStringLiteral("picture too large: out of memory");
        else
            *error = QString::fromLocal8Bit(state.errors.message);
    }
    return false;
}

std::optional<DecodedJpeg> decodeBytes(const DecodeRequest& request, QString* error)
{
    DecodedJpeg out;
    if (!decodeInto(request, out, error))
        return std::nullopt;
    return out;
}

// decodeInto on the picture file at `path`; its open error when it cannot be opened.
bool decodeFileInto(const QString& path, DecodeRequest request, DecodedJpeg& out, QString* error)
{
    const OpenFile file(path);
    if (file.fd() < 0) {
        if (error)
            *error = file.errorString();
        return false;
    }
    request.fd = file.fd();
    return decodeInto(request, out, error);
}

struct HeaderState {
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    FileSource source;
    ExifReading exif;
};

bool readHeader(int fd, HeaderState& s)
{
    s.cinfo.err = &s.errors.base;
    if (setjmp(s.errors.jump))
        return false;
    jpeg_create_decompress(&s.cinfo);
    useFileSource(&s.cinfo, s.source, fd, kHeaderReadSize);
    readExifOrientation(&s.cinfo, s.exif);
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
    if (path.isEmpty())
        return std::nullopt;
    const OpenFile file(path);
    if (file.fd() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    if (fileSize)
        *fileSize = static_cast<qint64>(info.st_size);
    // One per thread, kept: its read buffer is not made again for every picture.
    static thread_local std::unique_ptr<HeaderState> state;
    if (!state)
        state = std::make_unique<HeaderState>();
    state->cinfo = {};
    state->errors = {};
    installErrorManager(state->errors);
    std::optional<PictureDimensions> result;
    if (readHeader(file.fd(), *state))
        result = PictureDimensions{static_cast<int>(state->cinfo.image_width),
                                   static_cast<int>(state->cinfo.image_height),
                                   state->exif.orientation};
    jpeg_destroy_decompress(&state->cinfo);
    return result;
}

namespace {
bool supportedScale(int scaleDenominator, QString* error)
{
    if (scaleDenominator == 1 || scaleDenominator == 2 || scaleDenominator == 4
        || scaleDenominator == 8)
        return true;
    if (error)
        *error = QStringLiteral("scale 1/%1 not supported").arg(scaleDenominator);
    return false;
}
}  // namespace

std::optional<Image> DecodeJpeg(const QByteArray& bytes, int scaleDenominator, QString* error)
{
    if (!supportedScale(scaleDenominator, error))
        return std::nullopt;
    DecodeRequest request;
    request.bytes = &bytes;
    request.scaleDenominator = scaleDenominator;
    std::optional<DecodedJpeg> decoded = decodeBytes(request, error);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded->picture);
}

std::optional<Image> DecodeJpegFile(const QString& path, int scaleDenominator, QString* error)
{
    if (!supportedScale(scaleDenominator, error))
        return std::nullopt;
    DecodeRequest request;
    request.scaleDenominator = scaleDenominator;
    DecodedJpeg decoded;
    if (!decodeFileInto(path, request, decoded, error))
        return std::nullopt;
    return std::move(decoded.picture);
}

namespace {
std::optional<Image> decodeUprightFile(const QString& path, DecodeRequest request, QString* error)
{
    request.readOrientation = true;
    DecodedJpeg decoded;
    if (!decodeFileInto(path, request, decoded, error))
        return std::nullopt;
    if (!TurnsPicture(decoded.orientation))
        return std::move(decoded.picture);
    try {
        Image upright;
        Orient(decoded.picture, decoded.orientation, upright);
        return upright;
    } catch (const std::bad_alloc&) {
        if (error)
            *error = QStringLiteral("picture too large: out of memory");
        return std::nullopt;
    }
}
}  // namespace

std::optional<Image> DecodeUprightJpegFile(const QString& path, int scaleDenominator,
                                           QString* error)
{
    if (!supportedScale(scaleDenominator, error))
        return std::nullopt;
    DecodeRequest request;
    request.scaleDenominator = scaleDenominator;
    return decodeUprightFile(path, request, error);
}

std::optional<Image> DecodeUprightJpegFileCovering(const QString& path, Size covering,
                                                   QString* error)
{
    DecodeRequest request;
    request.covering = covering;
    return decodeUprightFile(path, request, error);
}

std::optional<DecodedJpeg> DecodeForBox(const QByteArray& bytes, Size box, bool greyscale,
                                        QString* error)
{
    DecodeRequest request;
    request.bytes = &bytes;
    request.forBox = true;
    request.box = box;
    request.greyscale = greyscale;
    return decodeBytes(request, error);
}

bool DecodeFileForBox(const QString& path, Size box, bool greyscale, DecodedJpeg& out,
                      QString* error)
{
    DecodeRequest request;
    request.forBox = true;
    request.box = box;
    request.greyscale = greyscale;
    return decodeFileInto(path, request, out, error);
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
