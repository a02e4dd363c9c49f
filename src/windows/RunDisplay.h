#pragma once
// Shows the events of a gallery run on a main window (of either program: the lock is the
// window's own). The counters a run changes after every page (the page in progress, the start
// number, the time of the last page) are taken at once but written into their labels at most
// every 20 ms and whenever anything else is shown, so the end state is exact and a fast run is
// not slowed by repainting them after every page. Owned by the window side of a run, beside the
// main window it writes to.
#include "generator/GalleryHost.h"

#include <QTimer>
#include <optional>

namespace controls {
class TFileListBox;
}

namespace windows {

class TForm1;

// Reads the list for `directory`, once: a new directory is read on the move. Its change report
// updates what depends on it (the delete button, the sorting-list indicator).
void rereadFileList(controls::TFileListBox* list, const QString& directory);

class RunDisplay {
public:
    explicit RunDisplay(TForm1& form);

    void show(const generator::RunEvent& event);

    // The least time between two writes of the counters during a run.
    static constexpr int kCounterIntervalMs = 20;

private:
    void showNow(const generator::RunEvent& event);
    // Takes a counter's new value; writes the counters when they were last written long enough ago.
    void counterChanged();
    void writeCounters();

    TForm1& form_;
    bool pagesRunning_ = false;  // between the run's start and its end
    std::optional<quint32> writtenAt_;  // the tick count of the last write of the counters
    QTimer pendingTimer_;  // writes a value that no later event brought out
    std::optional<qint64> pageInProgress_;
    std::optional<qint64> startNumber_;
    std::optional<QString> pageWrittenAt_;
};

}  // namespace windows
