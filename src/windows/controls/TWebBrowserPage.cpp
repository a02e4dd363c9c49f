#include "windows/controls/TWebBrowserPage.h"

#include "windows/StayOnTopRule.h"

#include <QCoreApplication>

namespace controls {

QStringList TWebBrowserPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                         const QStringList& acceptedMimeTypes)
{
    // The engine builds the dialog itself; only the application's setting reaches it, and only
    // for the time of this one modal dialog.
    const bool wasQtOwn = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs,
                                   wasQtOwn || windows::newWindowsStayOnTop());
    const QStringList chosen = QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, wasQtOwn);
    return chosen;
}

}  // namespace controls
