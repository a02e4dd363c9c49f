#pragma once
// The main window's embedded browser: shows local HTML documents (help pages, the start page,
// a template). Owned by the main window. A document that is missing or unreadable is ignored;
// the browser keeps what it showed.
#include <QTextBrowser>

namespace controls {

class TWebBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit TWebBrowser(QWidget* parent = nullptr);

    // Shows the local file at `path` (a plain path, never parsed as a URL: "#", "%" and "?" are
    // part of the name). Returns false, changing nothing, when the file does not exist.
    bool Navigate(const QString& path);
};

}  // namespace controls
