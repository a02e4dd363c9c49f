/*
 * Builds the file-dialog responder: each request opens a modal QFileDialog over the window that
 * boxParent picks. The dialog is set up to choose a folder, open an existing file or save. It
 * answers the first chosen path, or an empty string when it is cancelled or nothing is chosen.
 */
#include "platform/widgets/WidgetFileDialogs.h"

#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace platform {

FileDialogResponder widgetFileDialogs(MainWindowSource mainWindow, QtOwnDialogWanted qtOwnDialog)
{
    return [mainWindow = std::move(mainWindow),
            qtOwnDialog = std::move(qtOwnDialog)](const FileDialogRequest& request) {
        // An instance rather than the static helpers: only an instance takes a default suffix.
        QWidget* owner = boxParent(request.owner, mainWindow());
        QFileDialog dialog(owner);
        // Before anything else is set: the kind decides what holds the settings.
        dialog.setOption(QFileDialog::DontUseNativeDialog, qtOwnDialog(owner));
        if (!request.title.isEmpty())
            dialog.setWindowTitle(request.title);
        if (!request.filter.isEmpty())
            dialog.setNameFilter(request.filter);
        // Set even when empty; Qt adds the suffix to a typed name that has none.
        dialog.setDefaultSuffix(request.defaultSuffix);
        dialog.setDirectory(request.directory);
        if (request.mode == FileDialogMode::Directory) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::Directory);
            // Keeps files out of the list while a folder is being chosen.
            dialog.setOption(QFileDialog::ShowDirsOnly);
        } else if (request.mode == FileDialogMode::Open) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before overwriting
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        // Cancel and an accepted dialog without a path both give an empty string.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

}  // namespace platform
