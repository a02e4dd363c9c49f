/*
 * Turns a run's events into changes of the main window's controls. Outside a run, each event goes
 * straight to showNow. Between RunStarted and RunEnded, the three counter events only store their
 * value, and counterChanged decides whether writeCounters writes them now or the single-shot timer
 * writes them later. Any other event during a run first writes the stored counters, so the labels
 * never show a value older than what follows.
 */
#include "windows/RunDisplay.h"

#include "platform/Events.h"
#include "windows/TForm1.h"
#include "windows/controls/DirectoryLists.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace windows {
void rereadFileList(controls::TFileListBox* list, const QString& directory)
{
    // If the list is on `directory` already, setDirectory leaves Directory() unchanged and
    // Update() rereads it; otherwise reading the new directory is enough.
    const QString before = list->Directory();
    list->setDirectory(directory);
    if (list->Directory() == before)
        list->Update();
}

namespace {
void fillList(QListWidget* list, const QStringList& items)
{
    list->clear();
    list->addItems(items);
}
}  // namespace

RunDisplay::RunDisplay(TForm1& form) : form_(form)
{
    pendingTimer_.setSingleShot(true);
    pendingTimer_.setInterval(kCounterIntervalMs);
    QObject::connect(&pendingTimer_, &QTimer::timeout, [this] { writeCounters(); });
}

void RunDisplay::show(const generator::RunEvent& event)
{
    using Kind = generator::RunEvent::Kind;
    if (pagesRunning_) {
        switch (event.kind) {
        case Kind::PageStarted: pageInProgress_ = event.number; return counterChanged();
        case Kind::StartNumber: startNumber_ = event.number; return counterChanged();
        case Kind::PageWritten: pageWrittenAt_ = event.text; return counterChanged();
        // RunEnded also comes here first, so the final counters are written before the flag is
        // cleared.
        default: writeCounters(); break;  // what comes next is shown after the latest counters
        }
    }
    showNow(event);
}

void RunDisplay::counterChanged()
{
    // Example: the last write was at tick 1000. A counter at 1012 is 12 ms later, under 20, so the
    // timer is started and writes at about 1032; one at 1025 would be written at once. While the
    // timer runs, further values only replace the stored ones.
    if (!writtenAt_ || platform::tickCount() - *writtenAt_ >= kCounterIntervalMs)
        writeCounters();
    else if (!pendingTimer_.isActive())
        pendingTimer_.start();
}

void RunDisplay::writeCounters()
{
    pendingTimer_.stop();
    writtenAt_ = platform::tickCount();
    if (pageInProgress_)
        form_.Label5->setText(QString::number(*pageInProgress_));
    if (startNumber_)
        form_.ShowStartNumber(*startNumber_);
    if (pageWrittenAt_)
        form_.Panel5->setText(*pageWrittenAt_);
    // Cleared so the next write shows only values that came after this one.
    pageInProgress_.reset();
    startNumber_.reset();
    pageWrittenAt_.reset();
}

void RunDisplay::showNow(const generator::RunEvent& event)
{
    TForm1& form = form_;
    using Kind = generator::RunEvent::Kind;
    switch (event.kind) {
    case Kind::Preparing: form.SaveAdditionalOptions(); break;
    case Kind::SortingLists: rereadFileList(form.FileListBox3, form.PictureDirectory); break;
    case Kind::BusyShown: form.ShowBusyPanels(); break;
    case Kind::BusyHidden: form.HideBusyPanels(); break;
    case Kind::Locked: form.LockMainWindow(); break;
    case Kind::Unlocked: form.UnlockMainWindow(); break;
    case Kind::ScanResult:
        form.ShowScanResult(event.names, event.hidden);
        form.Panel3->show();
        form.Panel3->raise();
        break;
    case Kind::NeededFiles: fillList(form.neededfiles, event.names); break;
    case Kind::HtmlFilesChanged: rereadFileList(form.FileListBox2, form.PictureDirectory); break;
    case Kind::Plan: form.Label4->setText(QString::number(event.plan.PageCount)); break;
    case Kind::RunStarted:
        form.Button3->setText(QStringLiteral("Stop"));
        form.Panel6->setText(event.text);
        pagesRunning_ = true;
        // With no last write recorded, the run's first counter is written at once.
        writtenAt_.reset();
        break;
    case Kind::ThumbnailsMade: form.createthumbnails->setChecked(false); break;
    case Kind::PageStarted: form.Label5->setText(QString::number(event.number)); break;
    case Kind::PageWritten: form.Panel5->setText(event.text); break;
    case Kind::StartNumber: form.ShowStartNumber(event.number); break;
    case Kind::NeededFilesCopied: break;
    case Kind::BrowserOpened: break;
    case Kind::RunEnded:
        form.Button3->setText(QStringLiteral("Create"));
        pagesRunning_ = false;
        break;
    }
}

}  // namespace windows
