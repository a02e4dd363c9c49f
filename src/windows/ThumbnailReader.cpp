/*
 * Decodes JPEG pictures into fixed-size black cells, either one at a time when asked or ahead of
 * the caller on the global QThreadPool. The reader and every queued task share one Shared block
 * through a shared_ptr, so a task that runs after the reader is gone still finds its state. take
 * queues tasks up to ahead_ entries past the asked index, then waits on the condition variable
 * until that entry's done flag is set and moves its result out. The destructor sets the cancelled
 * flag, so tasks that have not started yet skip decoding.
 */
#include "windows/ThumbnailReader.h"

#include "generator/PageHelpers.h"
#include "picture/JpegCodec.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace windows {

QImage DrawThumbnailCell(const unsigned char* pixels, QSize picture, int channels, QSize fitted,
                         QSize cell)
{
    QImage out(cell, QImage::Format_RGB32);
    // Any area the picture does not cover stays black.
    out.fill(Qt::black);
    const int w = fitted.width();
    const int h = fitted.height();
    if (w <= 0 || h <= 0 || picture.isEmpty() || !pixels)
        return out;
    // Centring with integer halves: a 160x120 cell with a 100x75 picture gives left = 80 - 50 = 30
    // and top = 60 - 37 = 23.
    const int left = std::max(0, cell.width() / 2 - w / 2);
    const int top = std::max(0, cell.height() / 2 - h / 2);
    const qsizetype rowBytes = qsizetype(picture.width()) * channels;
    for (int y = 0; y < h && top + y < cell.height(); ++y) {
        // Nearest source row by integer scaling, always below picture.height(): a 400-row picture
        // drawn 100 rows high reads row 12 for y = 3.
        const int sy = int(qint64(y) * picture.height() / h);
        const unsigned char* row = pixels + rowBytes * sy;
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(top + y));
        for (int x = 0; x < w && left + x < cell.width(); ++x) {
            const unsigned char* p = row + qsizetype(qint64(x) * picture.width() / w) * channels;
            // Samples are taken as RGB; a single-channel picture repeats its grey value in all
            // three.
            line[left + x] = channels >= 3 ? qRgb(p[0], p[1], p[2]) : qRgb(p[0], p[0], p[0]);
        }
    }
    return out;
}

std::optional<ThumbnailSource> ReadThumbnail(const QString& path, int scaleDenominator, QSize cell)
{
    QString error;
    const std::optional<picture::Image> image = picture::DecodeUprightJpegFile(path, scaleDenominator, &error);
    // A failed decode or an empty picture gives no result instead of an error.
    if (!image || image->width <= 0 || image->height <= 0)
        return std::nullopt;
    const QSize decoded(image->width, image->height);
    // The fitted size is pair 2 of the cell fitting, computed from the decoded size, not the
    // file's full size.
    const generator::VisiblePictureSize fitted = generator::ComputeVisiblePictureSize(
        decoded.width(), decoded.height(), cell.width(), cell.height());
    return ThumbnailSource{decoded,
                           DrawThumbnailCell(image->pixels.data(), decoded, image->channels,
                                             QSize(fitted.Width2, fitted.Height2), cell)};
}

struct ThumbnailReader::Shared {
    QString directory;
    QStringList names;
    int denominator = 1;
    QSize cell;
    std::mutex mutex;
    std::condition_variable ready;
    // One flag per entry, set when its task ends, whether it decoded or was skipped.
    std::vector<char> done;
    std::vector<std::optional<ThumbnailSource>> results;
    bool cancelled = false;

    void read(int index)
    {
        {
            const std::lock_guard lock(mutex);
            // Checked under the lock, but decoding runs outside it, so workers decode in parallel
            // and take is not blocked meanwhile.
            if (cancelled) {
                // A skipped entry is still marked done and woken, so a waiting take never blocks
                // on it.
                done[size_t(index)] = 1;
                ready.notify_all();
                return;
            }
        }
        std::optional<ThumbnailSource> result =
            ReadThumbnail(directory + names.at(index), denominator, cell);
        const std::lock_guard lock(mutex);
        results[size_t(index)] = std::move(result);
        done[size_t(index)] = 1;
        ready.notify_all();
    }
};

ThumbnailReader::ThumbnailReader(const QString& directory, const QStringList& names,
                                 int scaleDenominator, QSize cell, int threads)
    : shared_(std::make_shared<Shared>())
{
    shared_->directory = directory;
    shared_->names = names;
    shared_->denominator = scaleDenominator;
    shared_->cell = cell;
    shared_->done.assign(size_t(names.size()), 0);
    shared_->results.resize(size_t(names.size()));
    // threads 0 means one per core, at least 1: with 4 workers ahead_ is 8; with 1 it is 0 and
    // take decodes on the calling thread.
    const int workers = threads > 0 ? threads : std::max(1, QThread::idealThreadCount());
    // Two pictures per worker in flight keep every core busy while the window takes them.
    ahead_ = workers == 1 ? 0 : 2 * workers;
}

ThumbnailReader::~ThumbnailReader()
{
    const std::lock_guard lock(shared_->mutex);
    // Tasks already decoding finish and store their result; tasks not yet started skip.
    shared_->cancelled = true;
}

void ThumbnailReader::queueUpTo(int index)
{
    // Clamped to the last entry; queued_ only grows, so each entry is queued once.
    const int last = std::min(index, int(shared_->names.size()) - 1);
    for (; queued_ <= last; ++queued_) {
        std::shared_ptr<Shared> shared = shared_;
        const int entry = queued_;
        QThreadPool::globalInstance()->start([shared, entry] { shared->read(entry); });
    }
}

std::optional<ThumbnailSource> ThumbnailReader::take(int index)
{
    // An index outside the list gives no result without waiting.
    if (index < 0 || index >= shared_->names.size())
        return std::nullopt;
    if (ahead_ == 0) {
        return ReadThumbnail(shared_->directory + shared_->names.at(index), shared_->denominator,
                             shared_->cell);
    }
    queueUpTo(index + ahead_);
    std::unique_lock lock(shared_->mutex);
    // The predicate guards against spurious wakeups; notify_all reaches this wait whichever task
    // finishes.
    shared_->ready.wait(lock, [&] { return shared_->done[size_t(index)] != 0; });
    std::optional<ThumbnailSource> result = std::move(shared_->results[size_t(index)]);
    // The stored cell is freed once taken, so taking the same index again gives no result.
    shared_->results[size_t(index)].reset();
    return result;
}

}  // namespace windows
