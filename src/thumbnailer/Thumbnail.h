#pragma once
// Makes one thumbnail from one JPEG picture file: upright, fitted into the box, centred on the
// background colour, grey when asked, at the given JPEG quality.
#include "picture/JpegCodec.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace thumbnailer {

struct ThumbnailFormat {
    int width = 40;        // the box, and the thumbnail's exact size
    int height = 30;
    int quality = 70;      // 1..100
    quint32 background = 0;  // 0x00BBGGRR: red in the lowest byte
    bool greyscale = false;
};

// The pictures one thread works with, kept from one thumbnail to the next so that a run does not
// ask the system for fresh memory for every picture. A buffer grown past kKeptBytes by a large
// picture is given back after that picture.
struct ThumbnailWorkspace {
    static constexpr size_t kKeptBytes = size_t(16) << 20;
    picture::DecodedJpeg decoded;
    picture::Image between, scaled, upright, composed;
};

// The thumbnail's JPEG bytes, or nullopt with the reason in *error (missing, damaged or too
// large picture, not a JPEG, out of memory).
std::optional<QByteArray> MakeThumbnail(const QString& picturePath, const ThumbnailFormat& format,
                                        ThumbnailWorkspace& workspace, QString* error = nullptr);

}  // namespace thumbnailer
