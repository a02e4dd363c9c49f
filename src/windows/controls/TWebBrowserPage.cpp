#include "windows/controls/TWebBrowserPage.h"

#include "windows/StayOnTopRule.h"

#include <QCoreApplication>
#include <QWidget>

namespace controls {

QStringList TWebBrowserPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                         const QStringList& acceptedMimeTypes)
{
    // The engine builds the dialog itself; only the application's setting reaches it, and only
    // for the time of this one modal dialog.
    const bool wasQtOwn = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    // The page's parent is its browser, in the window the chooser belongs to.
    QCoreApplication::setAttribute(
        Qt::AA_DontUseNativeDialogs,
        wasQtOwn || windows::choosersMustBeQtsOwn(qobject_cast<const QWidget*>(parent())));
    const QStringList chosen = QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, wasQtOwn);
    return chosen;
}

}  // namespace controls
