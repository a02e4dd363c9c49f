#pragma once
// Reads the pictures of a thumbnail load ahead of the list: worker threads decode the next
// pictures at the load's DCT scale and draw each into its black cell, while the window thread
// takes the results strictly in list order. Owned by one load; destroying it abandons the
// pictures not yet taken (workers still running finish into memory nobody reads). A picture
// that cannot be read or decoded gives an empty result, never an error that ends the load.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace windows {

// One loaded picture: its upright size at the decoding scale and its finished cell.
struct ThumbnailSource {
    QSize decodedSize;
    QImage cell;
};

// The cell of a picture of `picture` size, drawn at `fitted` size (pair 2 of the cell fitting)
// into a black `cell` x `cell` area, centred by whole pixels: x = max(0, cell div 2 - w div 2),
// y likewise. Every cell pixel takes the nearest source pixel at or before it (rows and columns
// dropped, never blended), as a colour-on-colour stretch does. `pixels` holds `channels` (3 or 1)
// samples per pixel, rows without padding.
QImage DrawThumbnailCell(const unsigned char* pixels, QSize picture, int channels, QSize fitted,
                         QSize cell);

// Reads one picture at 1/`scaleDenominator`, upright by its Exif orientation, and makes its
// cell; empty when it cannot be loaded.
std::optional<ThumbnailSource> ReadThumbnail(const QString& path, int scaleDenominator,
                                             QSize cell);

class ThumbnailReader {
public:
    // `threads` 0 = one per core; 1 = read only when asked (no read-ahead).
    ThumbnailReader(const QString& directory, const QStringList& names, int scaleDenominator,
                    QSize cell, int threads = 0);
    ~ThumbnailReader();
    ThumbnailReader(const ThumbnailReader&) = delete;
    ThumbnailReader& operator=(const ThumbnailReader&) = delete;

    // The result for entry `index` (0 <= index < names.size()), waiting for it if needed.
    // Entries must be taken in increasing order.
    std::optional<ThumbnailSource> take(int index);

private:
    struct Shared;
    void queueUpTo(int index);

    std::shared_ptr<Shared> shared_;
    int ahead_ = 0;
    int queued_ = 0;
};

}  // namespace windows
