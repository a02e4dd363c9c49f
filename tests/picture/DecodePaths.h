#pragma once
// Every way the picture library decodes a picture, so that a test holds each of them to one rule:
// the thumbnail list, the preview and the thumbnailer each take another path into the decoder.
#include "picture/Image.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace picturetest {

// What a decode made: the picture, or the error text (never empty for a failed decode).
struct Decoded {
    QString error;
    picture::Image picture;
};

struct DecodePath {
    const char* name;
    std::function<Decoded(const QString& path, const QByteArray& bytes)> decode;
};

// From bytes and from the file: at full size, at 1/8, for a box (the file's in grey, as the
// thumbnailer decodes for a grey thumbnail).
std::vector<DecodePath> decodePaths();
// Those, the thumbnail list's upright decode of the file at every base size and the preview's.
std::vector<DecodePath> everyDecodePath();

}  // namespace picturetest
