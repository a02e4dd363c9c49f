#pragma once
// The page of the embedded browser: a page's file input opens Qt's own file dialog while a window
// on top could cover the desktop's chooser (StayOnTopRule.h), as the program's other choosers
// do; the desktop's chooser takes no stay-on-top hint. Otherwise the page is the web engine's
// own. Owned by its browser.
#include <QWebEnginePage>

namespace controls {

class TWebBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

    // What the engine calls for a page's file input.
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
};

}  // namespace controls
