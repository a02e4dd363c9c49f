// The help and document pages of the main window (embedded and external browser, the command
// descriptions, the indicator boxes) and the directory-levels panel.
#include "windows/TForm1.h"

#include "generator/ExternalPrograms.h"
#include "platform/MessageBox.h"
#include "windows/ProgramWindows.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Twebassistentwindow.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace windows {
namespace {
// Text of the box that sortinglistindicatorClick shows; its lines are separated by "\r", and it is
// converted with fromLatin1, so it must stay Latin-1 text.
const char* const kSortingListInfo =
    "If the hint \"Sortinglist found\" is shown, then a sorting list\rwas found in the actual "
    "directory of your pictures,\rso you don't have to mark your pictures.\rJust select a "
    "template/layout, select the directory level.\rand click on \"Create\". The following dialog "
    "gives you the possibility\rto select a found sorting list or to create a new one.";
// Text of the box that neededfilesindicatorClick shows; like kSortingListInfo, it is converted
// with fromLatin1 and its lines are separated by "\r".
const char* const kNeededFilesInfo =
    "If the hint \"Template contains needed files\" is shown,\r then a \"needed file list\" is "
    "found for your template.\rThat means: Your're able to create an own template and also\r"
    "your're able to create a list of files that have to be copyied,\rif gallery creation "
    "ended.\rClick on \"Layout control/Show template info\" for a view on the needed files.";

// The tooltip repeats the label text, so hovering shows the whole value even where a long path is
// wider than the label.
void setTextAndHint(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setToolTip(text);
}
}  // namespace

// --- Help and document pages.

void TForm1::showInternalPage(const QString& document, bool hideThumbnailList)
{
    // Panel2 is moved onto the browser's position by openDirectoryLevels, so all three panels are
    // hidden here; otherwise one of them could cover the page just loaded.
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
    // The info and changes pages pass true; the two help pages pass false and keep the thumbnail
    // list, which leaves its visibility to the tab switching in Englishversion1Click and
    // DeutscheVersion1Click.
    if (hideThumbnailList)
        thumbnail->hide();
    // A missing document leaves the browser as it was; nothing is reported.
    WebBrowser_V11->Navigate(ProgramDir + document);
    WebBrowser_V11->setFocus();
}

// The callers in this file pass only the document, so they use the default refusal text. When the
// "none" browser choice is checked, nothing is opened and only the refusal is shown; otherwise the
// full path goes to the browser that checkedBrowser() picks.
void TForm1::showExternalPage(const QString& document, const QString& refusal)
{
    if (none->isChecked()) {
        platform::MessageBox(refusal, QStringLiteral("ERROR"), platform::MB_OK);
        return;
    }
    generator::ShowInBrowser(ProgramDir + document, checkedBrowser());
}

void TForm1::Button17Click() { showInternalPage(QStringLiteral("info.html"), true); }
// The menu entry does the same as the info button.
void TForm1::StepByStep1Click() { Button17Click(); }
void TForm1::Changesinthisversion1Click()
{
    showInternalPage(QStringLiteral("document/changes.html"), true);
}
void TForm1::Button7Click() { showInternalPage(QStringLiteral("document/help_english.html"), false); }
void TForm1::Button8Click() { showInternalPage(QStringLiteral("document/help_german.html"), false); }

// After the English help is loaded, tab 1 is selected and TabControl1Change is called directly.
// That shows the panel of tab 1 and hides the thumbnail list, because the index is not 0.
void TForm1::Englishversion1Click()
{
    Button7Click();
    TabControl1->setTabIndex(1);
    TabControl1Change();
}

// This is the German counterpart of Englishversion1Click, with the same tab switch to index 1.
void TForm1::DeutscheVersion1Click()
{
    Button8Click();
    TabControl1->setTabIndex(1);
    TabControl1Change();
}

void TForm1::Englishversionexternalbrowser1Click()
{
    showExternalPage(QStringLiteral("document/frameenglisch.html"));
}

// Opens the German frame page in the external browser. The path is the same as its English
// counterpart's, including the refusal when no browser is chosen.
void TForm1::DeutscheVersioninternerBrowser1Click()
{
    showExternalPage(QStringLiteral("document/framedeutsch.html"));
}

void TForm1::N10Click() { showExternalPage(QStringLiteral("Start.htm")); }

// The row of ListBox2 indexes the two parallel lists englisch and deutsch. The bounds check covers
// a row of -1 (no selection) and lists shorter than ListBox2. For example, row 3 with englisch
// holding only 3 items returns and leaves both labels as they were.
void TForm1::ListBox2Click()
{
    const int row = ListBox2->currentRow();
    if (row < 0 || row >= englisch->count() || row >= deutsch->count())
        return;
    Label13->setText(englisch->item(row)->text());
    Label14->setText(deutsch->item(row)->text());
}

void TForm1::sortinglistindicatorClick()
{
    platform::MessageBox(QString::fromLatin1(kSortingListInfo), QStringLiteral("INFO"),
                         platform::MB_OK);
}

void TForm1::neededfilesindicatorClick()
{
    platform::MessageBox(QString::fromLatin1(kNeededFilesInfo), QStringLiteral("INFO"),
                         platform::MB_OK);
}

// Without the window set nothing happens. show() followed by raise() also brings an assistant that
// is already open to the front.
void TForm1::WebAssistent1Click()
{
    if (!windows_)
        return;
    Twebassistentwindow* assistant = windows_->webassistentwindow.get();
    assistant->show();
    assistant->raise();
}

// --- Directory levels.

QString TForm1::thumbnailDirName() const
{
    // With the window set present, this uses the live text of the thumbnailer options edit, so an
    // unsaved edit already counts. Without it, the name comes from default-constructed options.
    return windows_ ? windows_->ThumbnailerOpt->thumbdir->text()
                    : options::TThumbnailerOptions{}.ThumbnailDirName;
}

void TForm1::showDirectoryLevels()
{
    // Level n (1 to 3) maps to index n - 1 of this array.
    QRadioButton* const levels[] = {RadioButton1, RadioButton2, RadioButton3};
    for (int level = 1; level <= 3; ++level) {
        QRadioButton* button = levels[level - 1];
        // The caption is shown with "&" doubled; the levels keep the names themselves, whose
        // lengths cut the paths.
        QString shown = Levels.caption(level);
        // In a button text, Qt treats a single "&" as a shortcut marker and hides it. Doubling it
        // shows a literal "&", so the caption in Levels stays unchanged.
        button->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
        button->setEnabled(Levels.isEnabled(level));
    }
    // checkedLevel() must be 1, 2 or 3, because it indexes the three-entry array directly.
    levels[Levels.checkedLevel() - 1]->setChecked(true);
    const options::DestinationPaths& paths = Levels.paths();
    // Label24 and Label34 both show the pages directory, each with it as tooltip.
    setTextAndHint(Label24, paths.PagesDir);
    setTextAndHint(Label34, paths.PagesDir);
    showPicturePath(paths);
}

void TForm1::showPicturePath(const options::DestinationPaths& paths)
{
    // The two parts are joined as they are, with nothing in between. For example, PagesDir
    // "gallery/" and name "thumbs" give "gallery/thumbs".
    setTextAndHint(Label26, paths.PagesDir + thumbnailDirName());
}

void TForm1::RefreshDirectoryLevels()
{
    // Unlike ComputeDestinationPaths, this passes PictureDirectory without normalising it.
    Levels.RefreshDirectoryLevels(PictureDirectory, thumbnailDirName());
    showDirectoryLevels();
}

void TForm1::ComputeDestinationPaths()
{
    Levels.ComputeDestinationPaths(options::NormalisedPictureDir(PictureDirectory),
                                   thumbnailDirName());
    showDirectoryLevels();
}

void TForm1::openDirectoryLevels()
{
    // The levels are refreshed first, so the panel opens on the current picture directory. It is
    // then placed at the browser's position and raised above it.
    RefreshDirectoryLevels();
    Panel3->hide();
    Panel1->hide();
    Panel2->move(WebBrowser_V11->pos());
    Panel2->show();
    Panel2->raise();
    thumbnail->hide();
}

void TForm1::Button10Click() { openDirectoryLevels(); }
void TForm1::Button28Click() { openDirectoryLevels(); }
void TForm1::ToolButton3Click() { openDirectoryLevels(); }

// Closes the levels panel and shows the thumbnail list again; Panel1 and Panel3 stay hidden.
void TForm1::Button14Click()
{
    Panel2->hide();
    thumbnail->show();
}

void TForm1::levelClicked(int level)
{
    // The level is stored before the paths are computed, because ComputeDestinationPaths works
    // from Levels. Its redraw also re-checks the matching radio button.
    Levels.setCheckedLevel(level);
    ComputeDestinationPaths();
}

void TForm1::RadioButton1Click() { levelClicked(1); }
void TForm1::RadioButton2Click() { levelClicked(2); }
void TForm1::RadioButton3Click() { levelClicked(3); }

// Qt allows duplicate connections, so this must run once; a second call would make every handler
// run twice per event.
void TForm1::connectHelpHandlers()
{
    connect(StepByStep1, &QAction::triggered, this, &TForm1::StepByStep1Click);
    connect(Button17, &QPushButton::clicked, this, &TForm1::Button17Click);
    connect(Changesinthisversion1, &QAction::triggered, this, &TForm1::Changesinthisversion1Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Englishversion1, &QAction::triggered, this, &TForm1::Englishversion1Click);
    connect(DeutscheVersion1, &QAction::triggered, this, &TForm1::DeutscheVersion1Click);
    connect(Englishversionexternalbrowser1, &QAction::triggered, this,
            &TForm1::Englishversionexternalbrowser1Click);
    connect(DeutscheVersioninternerBrowser1, &QAction::triggered, this,
            &TForm1::DeutscheVersioninternerBrowser1Click);
    connect(N10, &QAction::triggered, this, &TForm1::N10Click);
    // currentRowChanged passes the new row; ListBox2Click takes no argument and reads currentRow()
    // itself.
    connect(ListBox2, &QListWidget::currentRowChanged, this, &TForm1::ListBox2Click);
    connect(sortinglistindicator, &controls::TrectLabel::OnClick, this,
            &TForm1::sortinglistindicatorClick);
    connect(neededfilesindicator, &controls::TrectLabel::OnClick, this,
            &TForm1::neededfilesindicatorClick);
    connect(WebAssistent1, &QAction::triggered, this, &TForm1::WebAssistent1Click);

    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
    connect(Button28, &QPushButton::clicked, this, &TForm1::Button28Click);
    connect(ToolButton3, &QToolButton::clicked, this, &TForm1::ToolButton3Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(RadioButton1, &QRadioButton::clicked, this, &TForm1::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TForm1::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &TForm1::RadioButton3Click);

    // Preview.
    connect(ListView1, &QListWidget::itemDoubleClicked, this, &TForm1::ListView1DblClick);
    connect(Button26, &QPushButton::clicked, this, &TForm1::Button26Click);
    connect(Button27, &QPushButton::clicked, this, &TForm1::Button27Click);
    // Also when the handlers set the box: the same mark is written back.
    connect(useitforthegallery, &QCheckBox::toggled, this, &TForm1::useitforthegalleryClick);
    connect(Button25, &QPushButton::clicked, this, &TForm1::Button25Click);
    connect(Button24, &QPushButton::clicked, this, &TForm1::Button24Click);
}

}  // namespace windows
