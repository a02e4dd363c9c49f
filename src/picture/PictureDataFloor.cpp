#include "picture/PictureDataFloor.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace picture {
namespace {
// Arithmetic coding writes a flat or gently shaded picture in next to nothing (a flat 7680 x 4320
// screen in about 200 bytes), and its decoder reads zeros where the data ends, so a few hundred
// bytes whose header states 16384 x 16384 look like a valid picture of that size. Only past the
// size of any screen (two 8K screens side by side are 66 million pixels) is a picture that small
// taken as damage: a camera's or scanner's picture that large holds far more than one byte per
// 65,536 pixels, if only in the grain of its sensor.
constexpr std::int64_t kLargestNearlyEmptyPicture = std::int64_t(1) << 26;  // 8192 x 8192
constexpr std::int64_t kPixelsPerByteAtMost = std::int64_t(1) << 16;

// Reads the pending bytes one at a time, the file in pieces.
class PendingReader {
public:
    explicit PendingReader(const PendingBytes& pending) : pending_(pending) {}

    // The byte at `index` from the first pending byte; -1 past the end (or a failed read).
    int at(std::int64_t index)
    {
        if (index < std::int64_t(pending_.bufferedCount))
            return pending_.buffered[index];
        if (pending_.fd < 0)
            return -1;
        const std::int64_t inFile = index - std::int64_t(pending_.bufferedCount);
        if (inFile < pieceStart_ || inFile >= pieceStart_ + std::int64_t(piece_.size())) {
            piece_.resize(kPieceSize);
            ssize_t got = 0;
            do
                got = ::pread(pending_.fd, piece_.data(), piece_.size(), pending_.fileOffset + inFile);
            while (got < 0 && errno == EINTR);
            piece_.resize(got > 0 ? std::size_t(got) : 0);
            pieceStart_ = inFile;
            if (piece_.empty())
                return -1;
        }
        return piece_[std::size_t(inFile - pieceStart_)];
    }

private:
    static constexpr std::size_t kPieceSize = 4096;
    PendingBytes pending_;
    std::vector<JOCTET> piece_;
    std::int64_t pieceStart_ = 0;
};
}  // namespace

std::int64_t LeastHuffmanDataBytes(j_decompress_ptr cinfo)
{
    if (cinfo->arith_code || cinfo->Ss != 0)
        return 0;
    std::int64_t blocks = 0;
    for (int i = 0; i < cinfo->comps_in_scan; ++i) {
        const jpeg_component_info* c = cinfo->cur_comp_info[i];
        blocks += std::int64_t(c->width_in_blocks) * c->height_in_blocks;
    }
    return blocks / 8;
}

std::int64_t LeastDataBytesForSize(std::int64_t pixels)
{
    return pixels > kLargestNearlyEmptyPicture ? pixels / kPixelsPerByteAtMost : 0;
}

std::int64_t BytesLeft(const PendingBytes& pending)
{
    const auto inBuffer = static_cast<std::int64_t>(pending.bufferedCount);
    if (pending.fd < 0)
        return inBuffer;
    struct stat info {};
    if (::fstat(pending.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return inBuffer + std::max<std::int64_t>(0, std::int64_t(info.st_size) - pending.fileOffset);
}

std::int64_t PictureDataBytes(const PendingBytes& pending, std::int64_t atMost)
{
    PendingReader reader(pending);
    std::int64_t counted = 0;
    std::int64_t i = 0;
    while (counted < atMost) {
        const int byte = reader.at(i);
        if (byte < 0)
            break;  // the file ends
        if (byte != 0xFF) {
            ++counted;
            ++i;
            continue;
        }
        const int code = reader.at(i + 1);
        if (code < 0 || code == JPEG_EOI)
            break;
        if (code == 0xFF) {  // fill before a marker
            ++i;
        } else if (code == 0x00 || (code >= JPEG_RST0 && code <= JPEG_RST0 + 7)) {
            counted += 2;  // a stuffed 0xFF or a restart: part of the coded data
            i += 2;
        } else {  // a segment between scans (a scan header, tables): skipped by its length
            const int high = reader.at(i + 2);
            const int low = reader.at(i + 3);
            if (high < 0 || low < 0)
                break;
            i += 2 + (high << 8 | low);
        }
    }
    return std::min(counted, atMost);
}

}  // namespace picture
