#pragma once
// The version-2 gallery run: what a click on the version-2 main window's Create/Stop button
// does. One page per ticked picture, named page number by page number; the 25 commands of
// version 2 replaced in its own order; the picture-list window in place of the sorting lists;
// no thumbnailer. It shares the generator's page loop, engine, values, picture facts,
// needed-files copy and page writer. Owned by the version-2 main window with the generator state
// and the levels.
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

class GalleryRun2 : public generator::PageRun {
public:
    // Throws std::invalid_argument without a message box or a shell.
    GalleryRun2(generator::GeneratorState& state, generator::DirectoryLevels& levels,
                GalleryHost2& host, generator::RunServices services);

    // The engine that builds the pages; its pump runs once per template line.
    generator::TemplateEngine& pageEngine() { return pageEngine_; }

private:
    void takeClickInputs() override;
    void Abort() override;
    void prepareAndRun() override;
    generator::PageContext pageContext(qint64 p) override;
    void replaceCommands(const generator::PageContext& page) override;
    QString pageFileName(qint64 p) override;
    void countWrittenPage(qint64 p) override;
    QString firstPagePath() override;
    void afterNormalEnd() override;
    bool picturesAccepted() override;

    // The run's inputs, taken once after the picture-list window; false after a refusal.
    bool takeInputs(const QStringList& listed);

    GalleryHost2& host_;
    generator::TemplateBuffer pageBuffer_;
    generator::TemplateEngine pageEngine_;

    // Values of one run, taken once.
    QStringList ClickPictures;  // as the picture-list window held them at the click
    QStringList ListedPictures; // those of the click that started this run
    QStringList Pictures;
    options::GalleryOptions Options;
    generator::CommandCounts Counts{};
    bool CounterResetByAbort = false;
};

}  // namespace edition2
