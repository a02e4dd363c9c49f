#pragma once
// The destination-directory window: chooses the directory the copy window copies pictures into
// and creates new directories there. Created once at start-up (before the copy window), shown
// modally from the main window's tool button and the copy window's "Select directory"; it has
// no close box and Esc does nothing: "Close" takes the shown directory as DestinationDir, and a
// close request that a window manager sends anyway does the same (never while a copy runs). A
// directory that cannot be created is not reported; a name that could lead out of the shown
// directory is refused with an "ERROR" box.
#include "windows/Edition.h"
#include "windows/controls/TModalDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QFrame;
class QPushButton;

namespace controls {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFormAutoSize;
}  // namespace controls

namespace windows {

class TForm1;
class Tcopywin;

// The list view's order of two entries: `a` and `b` are sort keys ("_" + name for an ordinary
// directory, the name itself for ".."). ASCII letters compare without regard to case; "_"
// comes before every other character, then the other punctuation, then digits, then letters,
// then everything else; on a tie lower case comes before upper case. The same in every locale.
// Negative, 0 or positive.
int CompareDirectoryKeys(const QString& a, const QString& b);

class Tdestinationwin : public controls::TModalDialog {
    Q_OBJECT
public:
    // The class index of an entry's icon: every directory but "..", and "..".
    static constexpr int kFolderIcon = 3;
    static constexpr int kParentIcon = 4;

    // The version-2 window has its own caption and a close box.
    explicit Tdestinationwin(QWidget* parent = nullptr, Edition edition = Edition::Version3);

    // The main window (DestinationDir, Label48) and the copy window (Label3). Setting the main
    // window completes the creation: DestinationDir becomes the shown directory.
    void setWindows(TForm1* form, Tcopywin* copy);

    QFrame* Panel2;
    controls::TDriveComboBox* DriveComboBox1;
    controls::TDirectoryListBox* DirectoryListBox;
    QListWidget* ListView;
    controls::TFileListBox* FileListBox1;
    QFrame* Panel1;
    QLabel* Panel1Caption;
    QPushButton* Button1;
    QLineEdit* neuesverz;
    QPushButton* Button2;
    controls::TFormAutoSize* FormAutoSize1;

    void FormCreate();
    void FormShow();
    void DirectoryListBoxChange();
    void ListViewDblClick();
    void Button1Click();  // Create directory
    void neuesverzEnter();
    void Button2Click();  // Close

    // Fills ListView with the directories of `directory` ("." and ".." too, except at "/"),
    // in the order of CompareDirectoryItems.
    void FillDirectoryList(const QString& directory);
    // The captions of ListView in list order.
    QStringList directoryItems() const;

    void reject() override {}  // Esc does nothing

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1* form_ = nullptr;
    Tcopywin* copy_ = nullptr;
};

}  // namespace windows
