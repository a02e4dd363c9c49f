#pragma once
// Makes one thumbnail from the bytes of one JPEG picture: upright, fitted into the box,
// centred on the background colour, grey when asked, at the given JPEG quality.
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

// The thumbnail's JPEG bytes, or nullopt with the reason in *error (damaged picture, not a
// JPEG, out of memory).
std::optional<QByteArray> MakeThumbnail(const QByteArray& picture, const ThumbnailFormat& format,
                                        QString* error = nullptr);

}  // namespace thumbnailer
