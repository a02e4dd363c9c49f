/*
 * Turns each run event into the host's recorded fields. Progress events append a step name, while
 * lists, plans and numbers overwrite the field that holds the latest one.
 */
#include "support/ScriptedGalleryHost.h"

namespace testsupport {

void ScriptedGalleryHost::display(const generator::RunEvent& event)
{
    using Kind = generator::RunEvent::Kind;
    switch (event.kind) {
    case Kind::Preparing: steps << QStringLiteral("save"); break;
    case Kind::SortingLists: shownSortingLists = event.names; break;
    case Kind::BusyShown: steps << QStringLiteral("showBusy"); break;
    case Kind::BusyHidden: steps << QStringLiteral("hideBusy"); break;
    case Kind::Locked: steps << QStringLiteral("lock"); break;
    case Kind::Unlocked: steps << QStringLiteral("unlock"); break;
    case Kind::ScanResult: lastProtocol = event.names; break;
    case Kind::NeededFiles: shownNeededFiles = event.names; break;
    case Kind::HtmlFilesChanged: steps << QStringLiteral("refreshHtml"); break;
    case Kind::Plan: lastPlan = event.plan; break;
    case Kind::RunStarted:
        buttonCaption = QStringLiteral("Stop");
        steps << QStringLiteral("button:Stop");
        break;
    // This also clears the thumbnail option in the options the host returns, so a later
    // currentOptions() call sees it unticked.
    case Kind::ThumbnailsMade:
        options.Main.createthumbnails = false;
        steps << QStringLiteral("uncheck");
        break;
    case Kind::PageStarted: pageInProgress = event.number; break;
    // Records nothing; only PageStarted sets the page counter.
    case Kind::PageWritten: break;
    case Kind::StartNumber: shownStartNumber = event.number; break;
    // The step carries the event's text after "copy:".
    case Kind::NeededFilesCopied: steps << QStringLiteral("copy:") + event.text; break;
    case Kind::BrowserOpened: browserPages << event.text; break;
    // RunStarted and RunEnded both set the caption and log it, so a finished run leaves
    // "button:Stop" ... "button:Create" in steps.
    case Kind::RunEnded:
        buttonCaption = QStringLiteral("Create");
        steps << QStringLiteral("button:Create");
        break;
    }
}

}  // namespace testsupport
