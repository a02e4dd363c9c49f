#pragma once
// How few bytes of picture data a JPEG picture can hold for the size its header states, and how
// many it holds: a small file stating a large size is refused before the decode reserves and
// fills the whole picture. Only the decoder (JpegCodec.cpp) uses it; it reads ahead of the
// decoder without moving it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>

namespace picture {

// The bytes after the header that the decoder has still to read: what is left in its buffer,
// then the open file `fd` from `fileOffset` on (fd -1: the buffer holds them all).
struct PendingBytes {
    const JOCTET* buffered = nullptr;
    std::size_t bufferedCount = 0;
    int fd = -1;
    std::int64_t fileOffset = 0;
};

// With Huffman coding every block of a scan that codes DC coefficients takes at least one bit:
// the least the first scan's data takes (0 for arithmetic coding, which has no such floor, and
// for a first scan without DC coefficients). Call once the header is read.
std::int64_t LeastHuffmanDataBytes(j_decompress_ptr cinfo);
// Beyond the size of any screen, the least data any coding holds for that many pixels (0 below).
std::int64_t LeastDataBytesForSize(std::int64_t pixels);

// The pending bytes up to the file's end: -1 when that is not known (a file that is no regular
// file).
std::int64_t BytesLeft(const PendingBytes& pending);
// The bytes of picture data before the end marker, counted up to `atMost`: the bytes of each
// scan's coded data; segments between scans and anything after the end marker do not count.
std::int64_t PictureDataBytes(const PendingBytes& pending, std::int64_t atMost);

}  // namespace picture
