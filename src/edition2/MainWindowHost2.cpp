/*
 * Connects the version-2 windows to a gallery run. It reads the options from the main window's
 * controls, builds and shows the picture list through the picture-list window, and sends run
 * events either to the main window's own panels or to a shared run display. The additional options
 * are kept in kept_ and copied into each set of options built from the controls; kept_ stays
 * default-built until loadOptions fills it from the main options file.
 */
#include "edition2/MainWindowHost2.h"

#include "edition2/ProgramWindows2.h"
#include "edition2/TForm1.h"
#include "edition2/Tfilelistwindow.h"
#include "options/MainOptionsFile.h"
#include "platform/Paths.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/controls/TWebBrowser.h"

#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>

namespace edition2 {

MainWindowHost2::MainWindowHost2(const ProgramWindows2& windows)
    : windows_(windows), runDisplay_(*windows.Form1)
{
}

options::GalleryOptions MainWindowHost2::currentOptions()
{
    options::GalleryOptions values;
    values.Additional = kept_;
    windows_.Form1->fillOptions(values);
    // Both flags are forced off whatever the controls hold, so a version-2 run never uses a
    // different first page and never makes thumbnails through these options.
    values.Main.usedifferentfirst = false;
    values.Main.createthumbnails = false;
    return values;
}

QString MainWindowHost2::templateFile()
{
    return windows_.Form1->TemplateFile;
}

QString MainWindowHost2::pictureDirectory()
{
    return windows_.Form1->PictureDirectory;
}

QStringList MainWindowHost2::BuildPictureList()
{
    Tfilelistwindow& window = *windows_.filelistwindow;
    // The list is built from the pictures checked in the main window and then read back from the
    // window.
    window.BuildPictureList(windows_.Form1->checkedPictures());
    return window.pictures();
}

int MainWindowHost2::ShowPictureListWindow(QStringList& pictures)
{
    Tfilelistwindow& window = *windows_.filelistwindow;
    // Set before the modal exec so the window previews from the current picture folder.
    window.SortingPreviewDir = platform::withTrailingSlash(windows_.Form1->PictureDirectory);
    const int result = window.exec();
    // The list is read back whatever the dialog's result; the caller decides from the result
    // whether to use it.
    pictures = window.pictures();
    return result;
}

void MainWindowHost2::display(const generator::RunEvent& event)
{
    TForm1& form = *windows_.Form1;
    using Kind = generator::RunEvent::Kind;
    switch (event.kind) {
    case Kind::Preparing: form.SaveAdditionalOptions(); break;  // version 2's file
    case Kind::ScanResult:
        // The protocol panel takes the browser's place.
        form.protocolmemo->setPlainText(event.names.join(QLatin1Char('\n')));
        // The panel is moved onto the browser's position and raised above it.
        form.Panel3->move(form.WebBrowser_V11->pos());
        form.Panel3->show();
        form.Panel3->raise();
        break;
    // These kinds have nothing to show in the version-2 window and are dropped.
    case Kind::Plan:
    case Kind::SortingLists:
    case Kind::ThumbnailsMade:
        break;
    default:
        runDisplay_.show(event);
        break;
    }
}

bool MainWindowHost2::loadOptions(QString& error)
{
    // Starts from the controls' current values, so loading changes only the additional options,
    // and takeOptions writes the rest back unchanged.
    options::GalleryOptions values = currentOptions();
    const options::LoadResult result = options::loadVersion2MainOptionsFile(
        windows_.Form1->ProgramDir + QStringLiteral("galvoptions.cfg"), values.Additional);
    // Kept even when loading reports an error, so whatever was read is applied along with the
    // earlier values.
    kept_ = values.Additional;
    windows_.Form1->takeOptions(values);
    if (!result.isError())
        return true;
    error = result.message;
    return false;
}

void MainWindowHost2::saveOptions()
{
    options::saveVersion2MainOptionsFile(windows_.Form1->ProgramDir + QStringLiteral("galvoptions.cfg"),
                                         currentOptions().Additional);
}

}  // namespace edition2
