#pragma once
// The gallery run: what a click on the main window's Create/Stop button does. While the button
// reads "Create" a click checks the inputs, rescans the template, hands the pictures to the
// sorting-list window, has thumbnails made (and names those the thumbnailer did not leave), and
// writes one page per step of the page loop; while it reads "Stop" a click aborts. Owned by the
// main window together with the generator state and the directory levels; it asks the window
// side only for what a window does (GalleryHost).
// Failures reach the user as message boxes; no stop of a run leaves a half-written page behind.
#include "generator/DirectoryLevels.h"
#include "generator/NameChecks.h"
#include "generator/PageRun.h"
#include "generator/ThumbnailStrip.h"

namespace generator {

class GalleryRun : public PageRun {
public:
    // Throws std::invalid_argument without a message box or a shell.
    GalleryRun(GeneratorState& state, DirectoryLevels& levels, GalleryHost& host,
               RunServices services);

private:
    void Abort() override;
    void prepareAndRun() override;
    void beforeFirstPage() override;
    PageContext pageContext(qint64 p) override;
    void replaceCommands(const PageContext& page) override;
    QString pageFileName(qint64 p) override { return state_.PageList.value(p); }
    void countWrittenPage(qint64 p) override;
    QString firstPagePath() override;
    void afterNormalEnd() override { finish(End::Common); }
    bool picturesAccepted() override;
    QString thumbnailDirName() override;
    bool checksBeforeConfirmation() override;

    // The last check before the lock, on the scan of the selected template.
    bool templateHoldsPictureCommands();
    PagePlan makeRunPlan();

    GalleryHost& host_;
    ThumbnailStrip strip_;

    // Values of one run.
    QStringList SortingLists;  // of the picture directory, at the click
    qint64 PageCount = 0;
    qint64 LastPictureIndex = -1;
};

// The page-name controls as the page plan reads them.
PageNaming pageNamingOf(const options::GalleryOptions& options);

}  // namespace generator
