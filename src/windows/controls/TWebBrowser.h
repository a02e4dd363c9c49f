#pragma once
// The main window's embedded browser: shows local HTML documents (help pages, the start page,
// a template) as a web browser shows them, with style sheets, pictures and frames; links open
// inside it, those that ask for a new window too (it shows one page at a time), and its file
// inputs choose as TWebBrowserPage says. Its context menu holds only what it can serve: no
// saving, no second window. Owned by the main window. A document that is missing or unreadable
// is ignored; the browser keeps what it showed, and a page that fails to load shows no box.
#include <QUrl>
#include <QWebEngineView>

class QWebEngineNewWindowRequest;

namespace controls {

class TWebBrowser : public QWebEngineView {
    Q_OBJECT
public:
    explicit TWebBrowser(QWidget* parent = nullptr);

    // Shows the local file at `path` (a plain path, never parsed as a URL: "#", "%" and "?" are
    // part of the name). Returns false, changing nothing, when the file does not exist.
    bool Navigate(const QString& path);

    // The document shown or being loaded (a link followed inside included); empty before the
    // first.
    QUrl source() const { return source_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void startEngine();
    void usePage();
    void openHere(QWebEngineNewWindowRequest& request);

    QUrl source_;
    bool engineStarted_ = false;
    bool pageMade_ = false;
};

}  // namespace controls
