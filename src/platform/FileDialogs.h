#pragma once
// Open and save dialogs for files the user names (option sets), and the folder picker. The
// widget side installs a responder that shows a real dialog; tests install one that answers from
// a script. A dialog answers with the chosen file's or directory's full path, or "" when the
// user cancelled.
#include <QString>
#include <functional>

class QObject;

namespace platform {

// Directory: an existing directory is chosen (only directories are shown; the filter and the
// suffix are not used).
enum class FileDialogMode { Open, Save, Directory };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;          // "" = the toolkit's default title
    QString filter;         // e.g. "Command Config Datas (*.ccd)"
    QString defaultSuffix;  // without the dot, e.g. "ccd"
    QString directory;      // where the dialog starts; a missing one falls back to the toolkit's
    QObject* owner = nullptr;  // the asking window; runFileDialog fills in the current one
};

using FileDialogResponder = std::function<QString(const FileDialogRequest&)>;

// Installs the responder; returns the previous one so a test can put it back.
FileDialogResponder setFileDialogResponder(FileDialogResponder responder);

// Runs the dialog, owned by the current asking window (AskingWindow.h) unless the request names
// one. Without a responder (no window side) the dialog is a fault, written to the error output,
// and counts as cancelled.
QString runFileDialog(const FileDialogRequest& request);

}  // namespace platform
