#include "windows/controls/TWebBrowser.h"

#include "windows/controls/TWebBrowserPage.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QOpenGLWidget>
#include <QShowEvent>
#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>

namespace controls {

namespace {
// Starting the engine takes a noticeable moment. The browser's first show comes with its
// window's, which puts up the info card and waits; the engine starts a little later, once the
// card is on the screen, and so hides behind the card's wait.
constexpr int kEngineStartDelayMs = 200;

// The engine's menu entries for what this browser does not serve. It takes no download, so the
// saving ones would do nothing; it shows one page at a time, so those that ask for a second
// window (the page's source shows in one) would either do nothing or replace the page, against
// their name.
constexpr QWebEnginePage::WebAction kUnservedEntries[] = {
    QWebEnginePage::SavePage,
    QWebEnginePage::ViewSource,
    QWebEnginePage::OpenLinkInNewWindow,
    QWebEnginePage::OpenLinkInNewTab,
    QWebEnginePage::OpenLinkInNewBackgroundTab,
    QWebEnginePage::DownloadLinkToDisk,
    QWebEnginePage::DownloadImageToDisk,
    QWebEnginePage::DownloadMediaToDisk,
    QWebEnginePage::InspectElement,
};
}  // namespace

TWebBrowser::TWebBrowser(QWidget* parent) : QWebEngineView(parent)
{
    // The engine draws through a widget that renders to a texture; it joins once the engine has
    // started, which is while the info card is up. Its window must draw that way from its
    // creation: otherwise that window is made anew then, and shows at once, before the card is
    // gone. A hidden widget of that kind, here from the start, tells the window so. Qt's
    // offscreen platform (window tests) cannot draw a window that way; there it is left out.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        auto* textureDrawing = new QOpenGLWidget(this);
        textureDrawing->setObjectName(QStringLiteral("textureDrawing"));
        textureDrawing->hide();
    }

    // The engine reports a new address only once loading has begun; until then the document
    // asked for is the one shown.
    connect(this, &QWebEngineView::urlChanged, this, [this](const QUrl& url) {
        if (!url.isEmpty())
            source_ = url;
    });
}

bool TWebBrowser::Navigate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    source_ = QUrl::fromLocalFile(info.absoluteFilePath());
    usePage();
    load(source_);
    startEngine();
    return true;
}

void TWebBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)  // no menu request of the engine's to answer
        return;
    for (QWebEnginePage::WebAction entry : kUnservedEntries)
        menu->removeAction(page()->action(entry));
    menu->setSeparatorsCollapsible(true);  // none left doubled or at an end
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TWebBrowser::openHere(QWebEngineNewWindowRequest& request)
{
    load(request.requestedUrl());
}

void TWebBrowser::showEvent(QShowEvent* event)
{
    if (engineStarted_) {
        QWebEngineView::showEvent(event);
        return;
    }
    QWidget::showEvent(event);
    QTimer::singleShot(kEngineStartDelayMs, this, &TWebBrowser::startEngine);
}

void TWebBrowser::hideEvent(QHideEvent* event)
{
    if (engineStarted_)
        QWebEngineView::hideEvent(event);
    else
        QWidget::hideEvent(event);
}

void TWebBrowser::startEngine()
{
    // Only a browser on the screen starts the engine; one hidden before its time has come
    // starts it when it is shown again or given a page.
    if (engineStarted_ || !isVisible())
        return;
    engineStarted_ = true;
    usePage();
    QShowEvent shown;
    QWebEngineView::showEvent(&shown);  // tells the engine the page is seen
}

void TWebBrowser::usePage()
{
    // Made when first needed rather than with the browser: a page starts the engine.
    if (pageMade_)
        return;
    pageMade_ = true;
    setPage(new TWebBrowserPage(this));
    connect(page(), &QWebEnginePage::newWindowRequested, this, &TWebBrowser::openHere);
}

}  // namespace controls
