#pragma once
// The sorting-list window: where the user reviews and orders the pictures of a gallery run
// before any page is written. The run fills it and shows it modally; "Proceed" (result 1) lets
// the run go on with the list as the user left it, "Cancel gallery creation" (result 2, also
// Esc and a close request) ends the run. In it the user moves, deletes, sorts and adds pictures, sees the page of each visible
// entry, and saves or loads sorting lists (generator/SortingList.h). Created once at start-up,
// hidden between runs; what it shows persists from run to run. A list that cannot be loaded or
// saved is reported in an "ERROR" box and changes nothing; a picture that cannot be previewed
// is ignored.
#include "windows/NameSortedList.h"
#include "windows/controls/TModalDialog.h"

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

namespace controls {
class TFormAutoSize;
class TMyLed;
class TrectLabel;
}  // namespace controls

namespace generator {
struct PagePlan;
}

namespace windows {

class Tfilelistedit;

class Tfilelistwindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tfilelistwindow(QWidget* parent = nullptr);

    // --- What the rest of the program supplies (set by the start-up).
    // The picture-choice dialog of "Edit file list".
    Tfilelistedit* filelistedit = nullptr;
    // The main window's picture directory (its directory list).
    std::function<QString()> PictureDirectory;
    // The captions of the main window's thumbnail list, in list order, ticked or not.
    std::function<QStringList()> ThumbnailCaptions;
    // Makes the page plan for the current list and shows it (ShowPagePlan, the main window's
    // page total). Run after every change of the number of entries.
    std::function<void()> BuildPageList;
    // Re-reads the main window's list of sorting lists after a save.
    std::function<void()> RefreshSortingListFiles;

    // --- What the run does with the window.
    // BuildPictureList: the list becomes `pictures` (in name order while "Autosort" is on).
    void SetPictureList(const QStringList& pictures);
    // The picture list as the user left it.
    QStringList PictureList() const;
    // The plan's labels and the page list.
    void ShowPagePlan(const generator::PagePlan& plan);
    // The names of the sorting lists of the picture directory.
    void SetSortingListChoices(const QStringList& names);

    // --- State of the window.
    bool MoveGuard = false;
    int PicturesPerPage = 0;
    QString SortingListDir;     // ends with "/"
    QString SortingPreviewDir;  // ends with "/"
    // The file name the lastsortinglist button shows, as it is (the caption escapes "&").
    QString LastSortingList;

    // --- Handlers.
    void FormCreate();
    void FormShow();
    void DateilisteClick();
    void BitBtn1Click();  // up
    void BitBtn2Click();  // down
    void BitBtn4Click();  // first
    void BitBtn3Click();  // last
    void deleteitembuttonClick();
    void Deleteselecteditem1Click();
    void CheckBox1Click();
    void Timer1Timer();
    void Button3Click();  // save
    void ListBox2DblClick();
    void lastsortinglistClick();
    void Button4Click();  // edit file list
    void Button1Click();  // proceed
    void Button2Click();  // cancel
    void CollectUnlistedPictures();

    // Esc, and a close request that a window manager sends although the window has no close
    // box, take the way of "Cancel gallery creation": its question, its chance to save first.
    void reject() override { Button2Click(); }

    // --- Controls.
    QLabel* Label1;
    controls::TrectLabel* rectLabel10;
    QListWidget* ListBox1;
    QListWidget* Dateiliste;
    QMenu* deleteitem;
    QAction* Deleteselecteditem1;
    QToolButton* BitBtn4;
    QToolButton* BitBtn1;
    QToolButton* BitBtn2;
    QToolButton* BitBtn3;
    QLabel* Image1;
    QPushButton* deleteitembutton;
    QPushButton* Button4;
    QCheckBox* CheckBox1;
    QLabel* Label2;
    QLabel* Label3;
    QListWidget* pagelist;
    QLabel* Label6;
    QListWidget* ListBox2;
    QLabel* Label4;
    QLabel* Label12;
    QLabel* Label5;
    QPlainTextEdit* Memo1;
    controls::TrectLabel* rectLabel1;
    controls::TrectLabel* rectLabel2;
    controls::TrectLabel* rectLabel3;
    QLabel* Label7;
    QPushButton* Button3;
    QLabel* Label8;
    QPushButton* lastsortinglist;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* Label9;
    QTimer* Timer1;

    // " Found " lamps of the four hidden commands, then the five " Use " lamps.
    controls::TMyLed* MyLed1;
    controls::TMyLed* MyLed2;
    controls::TMyLed* MyLed3;
    controls::TMyLed* MyLed4;
    controls::TMyLed* MyLed6;
    controls::TMyLed* MyLed7;
    controls::TMyLed* MyLed8;
    controls::TMyLed* MyLed9;
    controls::TMyLed* MyLed10;
    controls::TFormAutoSize* FormAutoSize1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildPictureColumn();
    void buildListsAndInfo();
    void buildLamps();
    void buildBottom();
    void connectHandlers();

    // One move of the selected entry under MoveGuard.
    void moveSelected(ListMove move);

    int selectedIndex() const;
    // Selects `row` (or nothing for -1) without the list's click handler.
    void selectRow(int row);
    void setDeleteControlsEnabled(bool enabled);
    void addEntry(const QString& name);
    void previewSelected();
    void showCount();
    void runBuildPageList();
    void deleteSelected();
    // Replaces the list by the sorting list `name` of SortingListDir; false (list kept, box
    // shown) when it cannot be read.
    bool loadSortingList(const QString& name);
    void showLastSortingList(const QString& name);
};

}  // namespace windows
