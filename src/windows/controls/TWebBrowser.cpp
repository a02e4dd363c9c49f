#include "windows/controls/TWebBrowser.h"

#include <QFileInfo>

namespace controls {

TWebBrowser::TWebBrowser(QWidget* parent) : QWebEngineView(parent)
{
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
    load(source_);
    return true;
}

}  // namespace controls
