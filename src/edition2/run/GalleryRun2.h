#pragma once
// The version-2 gallery run: what a click on the version-2 main window's Create/Stop button
// does. One page per ticked picture, named page number by page number; the 25 commands of
// version 2 replaced in its own order; the picture-list window in place of the sorting lists;
// no thumbnailer. It shares the generator's engine, values, picture facts, needed-files copy and
// page writer. Owned by the version-2 main window with the generator state and the levels.
//
// The run takes its inputs once: the pictures, the directories, the page names and the options
// as they are when the picture-list window is left, and it builds every page in a buffer of its
// own, so the tool bar (which stays live during a run) and anything a processed event does
// cannot change a run under way. Failures reach the user as message boxes.
#include "edition2/run/GalleryHost2.h"
#include "generator/DirectoryLevels.h"
#include "generator/GalleryRun.h"
#include "generator/GeneratorState.h"

namespace edition2 {

class GalleryRun2 {
public:
    // Throws std::invalid_argument without a message box.
    GalleryRun2(generator::GeneratorState& state, generator::DirectoryLevels& levels,
                GalleryHost2& host, generator::RunServices services);

    // The button's click handler.
    void Button3Click();

    // Pending events after each page go through this pump.
    generator::EventPump& pagePump() { return pagePump_; }
    // The engine that builds the pages; its pump runs once per template line.
    generator::TemplateEngine& pageEngine() { return pageEngine_; }

private:
    enum class End { Normal, Abort, Common };

    void Abort();
    void prepareAndRun(const QStringList& pictures);
    bool undoLock();
    bool refuseAfterLock(const QString& text);
    bool makePage(qint64 p);
    void finish(End end);
    void show(generator::RunEvent::Kind kind);
    void showStartNumber();
    QString pageFileName(qint64 p) const;

    generator::GeneratorState& state_;
    generator::DirectoryLevels& levels_;
    GalleryHost2& host_;
    generator::RunServices services_;
    generator::EventPump pagePump_{generator::EventPump::Input::Included};
    generator::TemplateBuffer pageBuffer_;
    generator::TemplateEngine pageEngine_;

    // Values of one run, taken once.
    QString TemplateFile;
    qint64 FirstPageNumber = 1;
    QString FirstNumberText;
    QString PictureDir;
    QString DestinationDir;
    QStringList Pictures;
    QString PreviousPageName;
    options::TCommandOptions LinkTexts;
    options::GalleryOptions Options;
    options::DestinationPaths Paths;
    generator::PageNaming Naming;
    generator::CommandCounts Counts{};
    QStringList NeededFiles;
    bool CounterResetByAbort = false;
};

}  // namespace edition2
