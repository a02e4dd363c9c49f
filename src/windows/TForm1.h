#pragma once
// The main window: picture directory and thumbnail list, display area with the embedded
// browser, option tabs, menus, and the program's shared start-up state. Created first at
// start-up and kept until the program ends; its client area keeps the design coordinates (no
// layout manager: handlers move panels to stated places) and a fixed size once shown.
// Handlers are public methods the Qt signals call, so tests call them directly.
#include "generator/DirectoryLevels.h"
#include "generator/GeneratorState.h"
#include "generator/PageHelpers.h"
#include "options/OptionGroups.h"
#include "windows/Edition.h"
#include "windows/MainWindowTexts.h"
#include "windows/OptionFileAccess.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace controls {
class TButtonTabs;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFormAutoSize;
class TLimitedMemo;
class TRadioGroup;
class TSpinButton;
class TWebBrowser;
class TrectLabel;
}  // namespace controls

namespace windows {

class ProgramWindows;
class Tinfofenster;
class Tshowfullpicture;
class Tcopywin;
}  // namespace windows

namespace generator {
class GalleryRun;
}  // namespace generator

namespace windows {

inline constexpr const char* kApplicationTitle = "Galvora V3.30";

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The other windows of the program, known once all of them exist.
    void setWindows(const ProgramWindows* windows) { windows_ = windows; }
    void setOptionFiles(OptionFileAccess* files) { optionFiles_ = files; }
    // The gallery run that the Create button drives.
    void setGalleryRun(generator::GalleryRun* run) { galleryRun_ = run; }
    // The option values of all windows as they show them now (set by the start-up).
    std::function<options::GalleryOptions()> CurrentOptions;
    // How the program ends after a confirmed close (tests replace it).
    std::function<void()> EndProgram;

    // The full-picture viewer the preview opens; the preview answers its steps and ticks.
    void setViewer(Tshowfullpicture* viewer);

    // The words of the template choice, which the two programs put differently.
    struct TemplateTexts {
        QString noneSelected = QStringLiteral("None template selected");
        QString noCommands = QStringLiteral(
            "You're selected template does not contain any commands !\rPlease select an other "
            "template and proceed !\rClick on the \"Show template protocol menue\" to control "
            "the analysis,\rand select a new template ! Thanks !");
        QString otherDirectory = QStringLiteral(
            "It's not allowed to select an other directory as\rthe source directory of your "
            "selected layout !");
    } templateTexts;

    // --- State shared with the rest of the program.
    // The template buffer and engine, the page counter and the flags of a running gallery.
    generator::GeneratorState Generator;
    // The pages directory's level and the destination paths.
    generator::DirectoryLevels Levels;
    // The directory whose pictures the thumbnail list shows.
    QString PictureDirectory;
    QString ProgramDir;
    QString TempDir;
    QString AssistantDir;
    QString TemplateFile;
    // The directory the copy window copies into: chosen in the destination window, shared with
    // the copy window (no trailing "/" except for "/").
    QString DestinationDir;
    qint64& StartNumber = Generator.StartNumber;
    bool& CreationRunning = Generator.CreationRunning;
    bool ThumbnailLoading = false;
    bool WindowSizeLocked = false;
    bool FirstActivationDone = false;
    bool MainWindowLocked = false;
    int ThumbnailCellWidth = 30;
    int ThumbnailCellHeight = 30;
    int ThumbnailCount = 0;
    // The index into ListView1 of the picture the preview and the viewer show.
    qint32 PreviewIndex = 0;
    // The last fitting of the thumbnail cells and the preview: the fitted size, then the size
    // used after the caller's clamp.
    generator::VisiblePictureSize VisiblePictureSize;
    // One 30 x 30 cell per thumbnail made by the current load; an item keeps its index here,
    // and removing an item leaves its cell in place.
    QList<QPixmap> ImageList1;
    int ThumbnailerAttributes = -1;
    qint32& PagesThisInterval = Generator.PagesThisInterval;
    QString OpenDialog1InitialDir;
    QSize ImageList1Size{40, 40};
    // How long the information card shows at the first show and while closing (tests shorten
    // them).
    quint32 StartSplashMs = 2000;
    quint32 ClosingSplashMs = 5000;

    // --- Lifecycle handlers. The programs differ in the steps they call.
    void FormCreate();
    virtual void FormShow();
    void FormActivate();
    // True when the window may close.
    bool FormClose();
    void Button5Click();
    void Close1Click();
    void Timer1Timer();

    // --- Lock and busy indication.
    // Each program locks its own list of controls.
    void LockMainWindow();
    void UnlockMainWindow();
    void ShowBusyPanels();
    void HideBusyPanels();
    void Timer2Timer();

    // --- Handlers of other areas that the lifecycle and the lock use or guard.
    void TabControl1Change();
    virtual void Button3Click();   // Create / Stop: the gallery run
    // The start number in the two labels that show it, padded to the number length.
    void ShowStartNumber(qint64 number);

    // --- Picture directory and thumbnail list.
    void showthumbnailsClick();  // the thumbnail loader
    void FitThumbnailToCell();
    // The picture directory with a trailing "/".
    QString GetPictureDir() const;
    void DriveComboBox1Change();
    void DirectoryListBox1Click();
    void DirectoryListBox1Change();
    void FileListBox1Change();
    void FileListBox2Change();
    void FileListBox3Change();
    // The buttons, the indicator and the picture count that follow the lists, set from what the
    // lists hold now.
    void showListStates();
    void Button29Click();  // refresh thumbnails
    void ToolButton6Click();  // folder picker
    void ToolButton4Click();  // check all
    void ToolButton5Click();  // uncheck all
    void Deleteentry1Click();
    void Button23Click();  // delete all found jpg files
    void Button16Click();  // delete all found html files

    // --- Preview.
    void ListView1DblClick();
    void Button26Click();  // previous picture
    void Button27Click();  // next picture
    void useitforthegalleryClick();
    void Button25Click();  // show full picture
    void Button24Click();  // back to the thumbnail list
    void FitPreviewImage();
    // The picture the preview shows, upright at its own size (null when none was loaded).
    const QImage& previewPicture() const { return previewPicture_; }

    // --- Help and document pages.
    void Button17Click();  // start page
    void StepByStep1Click();
    void Changesinthisversion1Click();
    void Button7Click();  // English help
    void Button8Click();  // German help
    void Englishversion1Click();
    void DeutscheVersion1Click();
    virtual void Englishversionexternalbrowser1Click();
    void DeutscheVersioninternerBrowser1Click();
    void N10Click();
    void ListBox2Click();
    void sortinglistindicatorClick();
    void neededfilesindicatorClick();
    void WebAssistent1Click();

    // --- Copying pictures to a destination directory.
    virtual void ToolButton1Click();  // destination window
    virtual void ToolButton2Click();  // copy window
    // After the copy window closed: its "Use dest. direc." choice becomes the picture directory.
    void takeDestinationAfterCopy(const Tcopywin& copy);
    // Label48 shows DestinationDir as caption and hint.
    void showDestinationDir();
    // The names of the ticked thumbnails, in list order.
    QStringList checkedPictures() const;

    // --- Directory levels.
    void RefreshDirectoryLevels();
    void ComputeDestinationPaths();
    void Button10Click();
    void Button28Click();
    void ToolButton3Click();
    virtual void Button14Click();  // close the directory levels
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Symbolquickinfo1Click();
    // "Extended options": the option windows, modally; their files are saved when they close.
    void Options1Click();
    void Navigatebaroptions1Click();
    void Thumbnailoptions2Click();

    // --- Template selection, description, needed files and protocol.
    void Button4Click();               // select page layout
    void Selectpagetemplate1Click();   // the same, then the side files and the indicator
    void button11Click();              // show layout info
    void Showlayoutinfo1Click();
    void Button13Click();              // save changed description
    void Button12Click();              // close description unsaved
    void Button18Click();              // add a needed file
    void Button19Click();              // remove the marked needed file
    void Button20Click();              // clear the needed-file list
    void Button15Click();              // show layout protocol
    void Showlayoutprotocol1Click();
    void BitBtn2Click();               // close protocol
    void Button21Click();              // show layout in the embedded browser
    void Showlayout1Click();
    void Button9Click();               // show full layout in the chosen browser
    void Showfulllayoutindefaultbrowser1Click();
    void EditTemplate1Click();         // the template editor
    // The scan's protocol in `protocolmemo` and its hidden-command lamps: the one display of a
    // scan, for the template choice, "Show layout protocol" and the gallery run.
    void ShowScanResult(const QStringList& protocol, const std::array<bool, 4>& hidden);

    // --- Option tabs.
    void TabControl1Enter();
    void Next_labelChange();
    void previous_labelChange();
    void first_labelChange();
    void Last_labelChange();
    void freetextChange();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void SpinButton3UpClick();
    void SpinButton3DownClick();
    void Button22Click();              // start number back to 1
    void ScrollBar4Change();
    void usedifferentfirstClick();
    void AspectRatioClick();
    void BitBtn3Click();               // load a command configuration
    void BitBtn4Click();               // save a command configuration
    void Loadcompleteconfiguration1Click();
    void Savecompleteconfiguration1Click();
    // Called by the option loaders right after a key's value was applied to `commands`: the
    // command texts reach their edits in file order, and the guard's clean text goes back.
    void ShowAppliedCommandText(QLatin1String key, options::TCommandOptions& commands);

    // --- Option files, as the first activation and closing use them.
    virtual void LoadAdditionalOptions();
    void LoadThumbnailerOptions();
    void LoadHiddenCommandOptions();
    void LoadNavigationOptions();
    virtual void SaveAdditionalOptions();
    void SaveHiddenCommandOptions();
    void SaveThumbnailerOptions();
    void SaveNavigationOptions();
    // False for a file whose loader never ran (a bad number in an earlier file ended the
    // loading): writing it would replace the user's values with the controls' defaults.
    bool mayWriteOptionFile(OptionFile file) const;

    // --- The option values of the controls this window owns.
    void fillOptions(options::GalleryOptions& into) const;
    void takeOptions(const options::GalleryOptions& from);

    // --- Menu.
    QMenuBar* MainMenu1;
    QMenu* File1;
    QAction* Loadcompleteconfiguration1;
    QAction* Savecompleteconfiguration1;
    QAction* Close1;
    QMenu* Layout1;
    QAction* Selectpagetemplate1;
    QAction* Showlayoutinfo1;
    QAction* Showlayoutprotocol1;
    QAction* Showlayout1;
    QAction* Showfulllayoutindefaultbrowser1;
    QAction* EditTemplate1;
    QAction* N10;
    QAction* Thumbnailoptions1;
    QMenu* ExtendedOptions1;
    QAction* Options1;
    QAction* Navigatebaroptions1;
    QAction* Thumbnailoptions2;
    QAction* WebAssistent1;
    QMenu* hhh1;
    QAction* StepByStep1;
    QAction* Changesinthisversion1;
    QAction* Englishversion1;
    QAction* Englishversionexternalbrowser1;
    QAction* DeutscheVersion1;
    QAction* DeutscheVersioninternerBrowser1;
    QAction* Symbolquickinfo1;

    // --- Client area and left column.
    QWidget* ClientArea;
    QFrame* Bevel17;
    QPushButton* Button3;
    QFrame* Bevel12;
    QLabel* Label5;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Uhrzeit;
    QLabel* Label41;
    QLabel* Label42;
    QCheckBox* createthumbnails;
    QLabel* Label53;
    QPushButton* Button28;

    // --- Display area.
    QFrame* Bevel1;
    QLabel* Label57;
    controls::TrectLabel* sortinglistindicator;
    controls::TrectLabel* neededfilesindicator;
    QLabel* Label50;
    controls::TWebBrowser* WebBrowser_V11;
    QLabel* Label6;
    QFrame* thumbnail;
    QLabel* Label43;
    QToolBar* ToolBar1;
    QToolButton* ToolButton6;
    QToolButton* ToolButton3;
    QToolButton* ToolButton1;
    QToolButton* ToolButton2;
    QToolButton* ToolButton4;
    QToolButton* ToolButton5;
    QLabel* Label49;  // names what Label48 shows
    QLabel* Label48;  // the destination directory of the copy window
    QListWidget* ListView1;
    QMenu* PopupMenu1;
    QAction* Deleteentry1;

    // Preview panel.
    QFrame* showpic;
    QLabel* previewimage;
    QLabel* Label44;
    QLabel* Label45;
    QLabel* Label46;
    QLabel* Label47;
    QPushButton* Button26;
    QPushButton* Button27;
    QCheckBox* useitforthegallery;
    QPushButton* Button25;
    QPushButton* Button24;

    // Template description and needed files.
    QFrame* Panel1;
    controls::TLimitedMemo* Memo1;
    QPushButton* Button13;
    QPushButton* Button12;
    QListWidget* neededfiles;
    QPushButton* Button18;
    QPushButton* Button19;
    QPushButton* Button20;
    QCheckBox* filecopyallowed;

    // Directory levels.
    QFrame* Panel2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QLabel* Label24;
    QLabel* Label26;
    QPushButton* Button14;

    // Template protocol.
    QFrame* Panel3;
    QPlainTextEdit* protocolmemo;
    QPushButton* BitBtn2;

    // --- Lower left.
    QLabel* Label35;
    controls::TButtonTabs* TabControl1;
    QPushButton* Button29;

    // --- Tab "Source directory".
    QFrame* Panel10;
    QLabel* Label12;
    QLabel* Label2;
    QLabel* Label3;
    controls::TDriveComboBox* DriveComboBox1;
    controls::TDirectoryListBox* DirectoryListBox1;
    controls::TFileListBox* FileListBox1;
    controls::TFileListBox* FileListBox2;
    QPushButton* Button23;
    QPushButton* Button16;
    QLabel* Label34;

    // --- Tab "Command options".
    QFrame* Panel8;
    QLineEdit* Next_label;
    QLineEdit* previous_label;
    QLineEdit* first_label;
    QLineEdit* Last_label;
    QLineEdit* freetext;
    QCheckBox* Linkchecker;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QLabel* Label54;

    // --- Tab "Special options".
    QFrame* Panel11;
    QGroupBox* GroupBox1;
    QLineEdit* ownfilename;
    QCheckBox* usedifferentfirst;
    QLabel* Label55;
    QLineEdit* differentfilename;
    QLabel* Label56;
    QLabel* Label38;
    controls::TSpinButton* SpinButton1;
    controls::TSpinButton* SpinButton2;
    controls::TSpinButton* SpinButton3;
    QPushButton* Button22;
    QScrollBar* ScrollBar4;
    QCheckBox* Counterreset;
    QCheckBox* AspectRatio;
    QRadioButton* x100100;
    QRadioButton* x200200;
    QRadioButton* x300300;
    QRadioButton* x400400;
    QRadioButton* x320240;
    QRadioButton* x640480;
    QRadioButton* x800600;
    QRadioButton* x1024768;
    controls::TRadioGroup* basesize;

    // --- Tab "Browser selection" (`default` is a C++ word: the member has a trailing "_").
    QFrame* Panel9;
    QLabel* Label31;
    QGroupBox* GroupBox2;
    QRadioButton* default_;
    QRadioButton* netscape;
    QRadioButton* iexplore;
    QRadioButton* none;

    // --- Tab "Command help".
    QFrame* Panel7;
    QLabel* Label15;
    QListWidget* ListBox2;
    QLabel* Label13;
    QLabel* Label14;

    // --- Busy panels.
    QLabel* Panel4;
    QLabel* Panel5;
    QLabel* Panel6;

    // --- Never seen: operation buttons behind menu items, lists that only hold data.
    QPushButton* showthumbnails;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button9;
    QPushButton* Button10;
    QPushButton* button11;
    QPushButton* Button15;
    QPushButton* Button17;
    QPushButton* Button21;
    QListWidget* englisch;
    QListWidget* deutsch;
    controls::TDirectoryListBox* DirectoryListBox2;
    controls::TDirectoryListBox* DirectoryListBox3;
    controls::TFileListBox* FileListBox3;
    QLabel* Image1;

    QTimer* Timer1;
    QTimer* Timer2;
    controls::TFormAutoSize* FormAutoSize1;

protected:
    // For a derived program's window: builds the panels with `texts` on the engine of
    // `edition`. The derived constructor adapts them and then calls completeCreation(), so that
    // FormCreate and the handlers reach its own steps.
    TForm1(Edition edition, const MainWindowTexts& texts, QWidget* parent);
    // FormCreate, then the handlers are connected and the clock runs.
    void completeCreation();

    // --- Steps the programs take in their own way.
    // The information card of the program (null while the windows are not known).
    virtual Tinfofenster* infoCard() const;
    // The first activation's loading: option files, directory levels and checks.
    virtual void loadStartState();
    // Asks whether to quit; true to close.
    virtual bool confirmClose();
    // The option files written when the window closes.
    virtual void saveOnClose();
    // The thumbnail loader's pace (events are processed after every n-th thumbnail), the flags
    // of its entries and what it counts where.
    virtual int thumbnailsPerPump() const;
    virtual Qt::ItemFlags thumbnailFlags() const;
    virtual void showThumbnailProgress();
    virtual void showThumbnailTotal();
    // The number of pictures the file list holds, after it was read.
    virtual void showListedPictureCount(int count);
    // Whether the picture directory holds a sorting list, after the list of them was read.
    virtual void showSortingListFound(bool found);
    // The lamps of the hidden commands a template scan found (in the sorting-list window).
    virtual void showHiddenCommandLamps(const std::array<bool, 4>& found);
    // The unlock after a run hides the template editor, which a run may not find open.
    virtual void hideTemplateEditor();
    // The levels panel's path for the pictures, and the thumbnail directory's name ("" where
    // the program makes no thumbnails).
    virtual void showPicturePath(const options::DestinationPaths& paths);
    virtual QString thumbnailDirName() const;
    // The gallery-wide cleaning of the command texts as they are typed.
    virtual void guardCommandEdit(QLineEdit* edit, const char* command);

    // A control the lock disables; one that needs a template is enabled again only while a
    // template is chosen.
    struct Lockable {
        QObject* control;
        bool needsTemplate = false;
    };
    // What the lock disables and the unlock enables, in this order.
    virtual std::vector<Lockable> lockList() const;

    // Shows the viewer modally; version 3's viewer asks the preview for its entry as it shows.
    virtual void showViewer(Tshowfullpicture& viewer);
    // Gives the viewer the preview as it is: its picture fitted into the viewer's preview box,
    // the entry's name and the preview's box.
    void handPreviewTo(Tshowfullpicture& viewer);

    // Shows the information card for `ms`, waiting with events.
    void showInfoCard(quint32 ms);

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // FormActivate's first activation is under way (a box it shows re-activates the window);
    // FormClose has been answered with OK and the program is ending.
    bool firstActivationRunning_ = false;
    bool closing_ = false;

    // Opens a document of the program directory in the chosen outside browser; with "none"
    // chosen, `refusal` in an "ERROR" box instead.
    void showExternalPage(const QString& document,
                          const QString& refusal = QStringLiteral("Please select a browser."));

private:
    void buildMenu();
    void buildLeftColumn();
    void buildDisplayArea();
    void buildThumbnailPanel();
    void buildPreviewPanel();
    void buildTemplatePanels();
    void buildLevelsPanel();
    void buildLowerLeft();
    void buildSourceTab();
    void buildCommandTab();
    void buildSpecialTab();
    void buildBrowserTab();
    void buildHelpTab();
    void buildBusyPanels();
    void buildParkedControls();
    void connectHandlers();
    void connectPictureHandlers();
    void connectHelpHandlers();
    void buildCopyControls();
    void connectCopyHandlers();
    void setLocked(bool locked);
    void showDirectoryLevels();
    void openDirectoryLevels();
    void levelClicked(int level);
    void deleteFoundFiles(bool pictures);
    // Loads `path` at full size into previewimage at the picture's own size, hidden; false
    // (previewimage hidden, no picture held) when it cannot be loaded.
    bool loadPreviewPicture(const QString& path);
    // Fits the preview's picture into `box` without enlarging it; its size goes to Label47.
    std::optional<generator::VisiblePictureSize> fitPreviewInto(QSize box);
    bool previewEntryExists() const;
    bool previewEntryChecked() const;  // only for an entry that exists
    // Names, loads and fits the entry of PreviewIndex; false when it is gone or not loaded.
    bool showPreviewEntry(QSize box);
    void movePreviewIndex(int step);
    void stepPreview(int step);
    void viewerStepped(int step);
    void viewerTicked(bool checked);
    void showInternalPage(const QString& document, bool hideThumbnailList);
    void connectTemplateHandlers();
    void connectOptionTabHandlers();

    // Template side files.
    void loadSideFiles();
    void showNeededFiles(const QStringList& names);
    QStringList neededFileNames() const;
    // Writes a side file of the template; false after an "ERROR" box naming it.
    bool writeSideFile(const QString& extension, const QStringList& lines);
    // The template's scan and its display; the total of commands, or -1 when refused or failed.
    qint32 scanChosenTemplate();
    void hideTemplatePanels();
    options::BrowserSelection checkedBrowser() const;
    // Option tabs.
    void stepStartNumber(bool condition, qint64 step);

    void loadOptionFile(OptionFile file);
    void saveOptionFile(OptionFile file);
    bool thumbnailerPresent() const { return ThumbnailerAttributes != -1; }

    const MainWindowTexts texts_;
    const ProgramWindows* windows_ = nullptr;
    OptionFileAccess* optionFiles_ = nullptr;
    generator::GalleryRun* galleryRun_ = nullptr;
    std::array<bool, 4> optionFileLoaded_{};
    bool optionLoadingStopped_ = false;
    QImage previewPicture_;
    QPointer<Tshowfullpicture> viewer_;  // cleared when the viewer goes first
};

}  // namespace windows
