#include "windows/controls/TWebBrowser.h"

#include <QFileInfo>
#include <QUrl>

namespace controls {

TWebBrowser::TWebBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

bool TWebBrowser::Navigate(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

}  // namespace controls
