// The main window's page template: choosing it, its description and needed-file list (the two
// side files beside it), its protocol, and showing it in the embedded or an outside browser.
#include "windows/TForm1.h"

#include "generator/ExternalPrograms.h"
#include "generator/NeededFiles.h"
#include "generator/PageHelpers.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/TextFiles.h"
#include "windows/NameSortedList.h"
#include "windows/ProgramWindows.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/TLimitedMemo.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace windows {
namespace {
// Extensions of the template's two side files: the description text and the needed-file list.
const QString kDescription = QStringLiteral(".txt");
const QString kNeededFiles = QStringLiteral(".nef");

// Every error in this file goes through one modal box with only an OK button.
void error(const QString& text)
{
    platform::MessageBox(text, QStringLiteral("ERROR"), platform::MB_OK);
}

// Returns the text before the last '/', for example "/a/b/t.html" gives "/a/b". A path with no '/'
// is returned whole, because QString::left with a negative count returns the entire string.
QString directoryOf(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}
}  // namespace

// Several menu actions are wired to handlers that just call a button's handler, so the menu and
// the buttons share one code path.
void TForm1::connectTemplateHandlers()
{
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Selectpagetemplate1, &QAction::triggered, this, &TForm1::Selectpagetemplate1Click);
    connect(button11, &QPushButton::clicked, this, &TForm1::button11Click);
    connect(Showlayoutinfo1, &QAction::triggered, this, &TForm1::Showlayoutinfo1Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(Button18, &QPushButton::clicked, this, &TForm1::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &TForm1::Button19Click);
    connect(Button20, &QPushButton::clicked, this, &TForm1::Button20Click);
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(Showlayoutprotocol1, &QAction::triggered, this, &TForm1::Showlayoutprotocol1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(Button21, &QPushButton::clicked, this, &TForm1::Button21Click);
    connect(Showlayout1, &QAction::triggered, this, &TForm1::Showlayout1Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Showfulllayoutindefaultbrowser1, &QAction::triggered, this,
            &TForm1::Showfulllayoutindefaultbrowser1Click);
    connect(EditTemplate1, &QAction::triggered, this, &TForm1::EditTemplate1Click);
}

// Panel1 (description), Panel2 and Panel3 (protocol) lie over the browser area; hiding all three
// uncovers the browser.
void TForm1::hideTemplatePanels()
{
    Panel1->hide();
    Panel2->hide();
    Panel3->hide();
}

// The protocol arrives as lines and is joined with '\n' into the protocol memo before the lamps
// are updated.
void TForm1::ShowScanResult(const QStringList& protocol, const std::array<bool, 4>& hidden)
{
    protocolmemo->setPlainText(protocol.join(QLatin1Char('\n')));
    showHiddenCommandLamps(hidden);
}

// Lights one lamp on the file list window per flag, in order MyLed1..MyLed4; without the window
// set nothing happens.
void TForm1::showHiddenCommandLamps(const std::array<bool, 4>& found)
{
    if (!windows_)
        return;
    const Tfilelistwindow& list = *windows_->filelistwindow;
    controls::TMyLed* lamps[] = {list.MyLed1, list.MyLed2, list.MyLed3, list.MyLed4};
    for (size_t i = 0; i < found.size(); ++i)
        lamps[i]->setOnOff(found[i]);
}

// Returns the scan total, or -1 when the template buffer is locked or both attempts fail, whether
// by a negative total or an exception. The protocol and lamps are updated only on a successful
// scan.
qint32 TForm1::scanChosenTemplate()
{
    // The buffer belongs to a running gallery until it ends.
    if (Generator.templateLocked())
        return -1;
    // A scan that fails is run once more; a second failure is given up without a word.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const qint32 total = Generator.engine.ScanTemplate(TemplateFile);
            if (total >= 0) {
                ShowScanResult(Generator.engine.protocol(), Generator.engine.hiddenFound());
                return total;
            }
        } catch (...) {
        }
    }
    return -1;
}

// Choosing a template hides the thumbnail and all template panels. An empty dialog result disables
// the four template buttons, clears TemplateFile and shows info.html.
void TForm1::Button4Click()
{
    thumbnail->hide();
    hideTemplatePanels();
    // Both spellings: a desktop's own dialog (GTK) matches patterns with letter case, while the
    // program lists html files regardless of it.
    const QString chosen = platform::runFileDialog(
        {platform::FileDialogMode::Open, QString(), QStringLiteral("HTML (*.html *.htm *.HTML *.HTM)"),
         QString(), OpenDialog1InitialDir});
    if (chosen.isEmpty()) {
        for (QPushButton* b : {Button15, button11, Button9, Button21})
            b->setEnabled(false);
        TemplateFile.clear();
        Label6->setText(templateTexts.noneSelected);
        WebBrowser_V11->Navigate(ProgramDir + QStringLiteral("info.html"));
        WebBrowser_V11->setFocus();
        return;
    }
    // The label shows only the last path part; the tooltip repeats it in case the label is too
    // narrow.
    Label6->setText(generator::LastPathPart(chosen));
    Label6->setToolTip(Label6->text());
    TemplateFile = chosen;
    for (QPushButton* b : {Button15, button11, Button9, Button21})
        b->setEnabled(true);
    WebBrowser_V11->Navigate(TemplateFile);
    WebBrowser_V11->setFocus();
    // Only a scan that succeeds with zero commands is reported. A locked buffer or a failed scan
    // returns -1 and stays silent.
    if (scanChosenTemplate() == 0)
        error(templateTexts.noCommands);
}

// The menu path also reloads the side files and shows the needed-files indicator only when the
// list has entries.
void TForm1::Selectpagetemplate1Click()
{
    Button4Click();
    loadSideFiles();
    neededfilesindicator->setVisible(neededfiles->count() > 0);
}

// The description falls back to descriptionempty.txt when there is no template or its .txt cannot
// be read. If that also fails, the memo is emptied.
void TForm1::loadSideFiles()
{
    // Without a template there is no side file to read: the fallback description, no files.
    std::optional<platform::TextFile> description;
    if (!TemplateFile.isEmpty())
        description = platform::readTextLines(generator::TemplateSideFile(TemplateFile, kDescription));
    if (!description)
        description = platform::readTextLines(ProgramDir + QStringLiteral("descriptionempty.txt"));
    Memo1->setLines(description ? description->lines : QStringList());
    showNeededFiles(TemplateFile.isEmpty() ? QStringList() : generator::LoadNeededFiles(TemplateFile));
}

// Replaces the whole list; names are shown in the order given.
void TForm1::showNeededFiles(const QStringList& names)
{
    neededfiles->clear();
    neededfiles->addItems(names);
}

QStringList TForm1::neededFileNames() const
{
    return itemTexts(neededfiles);
}

// Returns false after showing an error, both when the side file would be the template itself and
// when writing fails. Callers that ignore the result keep the on-screen list even if the file was
// not saved.
bool TForm1::writeSideFile(const QString& extension, const QStringList& lines)
{
    const QString path = generator::TemplateSideFile(TemplateFile, extension);
    // A template named "x.txt" or "x.nef" is its own side file: it is never written over.
    if (QFileInfo(path).absoluteFilePath() == QFileInfo(TemplateFile).absoluteFilePath()) {
        error(QStringLiteral("The file\r") + path
              + QStringLiteral("\ris the selected template itself.\rIt is not written over !"));
        return false;
    }
    if (!platform::writeTextLines(path, lines, platform::Durability::UserWork)) {
        error(QStringLiteral("Unable to save the file\r") + path + QStringLiteral(" !"));
        return false;
    }
    return true;
}

// Opening the description panel reloads the side files first, so edits that were not saved are
// replaced by what is on disk.
void TForm1::button11Click()
{
    thumbnail->hide();
    if (TemplateFile.isEmpty()) {
        error(QStringLiteral("There's no template info.\rPlease select a page template !\rSelect one "
                             "of the examples or select an other html page;\rthat you've created "
                             "before."));
        return;
    }
    Panel2->hide();
    Panel3->hide();
    loadSideFiles();
    Panel1->move(WebBrowser_V11->pos());
    Panel1->show();
    Panel1->raise();
}

void TForm1::Showlayoutinfo1Click() { button11Click(); }

void TForm1::Button13Click()
{
    if (TemplateFile.isEmpty())
        return;
    // A description that could not be written stays on screen for another try.
    if (writeSideFile(kDescription, Memo1->lines()))
        Panel1->hide();
}

void TForm1::Button12Click()
{
    Panel1->hide();
}

// Only files in the template's own directory are accepted, compared as exact directory strings.
// The list stores bare file names, is sorted after each addition and is written back at once.
void TForm1::Button18Click()
{
    if (TemplateFile.isEmpty())
        return;
    const QString templateDir = directoryOf(TemplateFile);
    const QString chosen = platform::runFileDialog(
        {platform::FileDialogMode::Open, QStringLiteral("Add files to the list of needed files"),
         QStringLiteral("All files (*);;jpg files (*.jpg *.jpe *jpeg);;gif files (*.gif);;"
                        "html files (*.html *.htm)"),
         QString(), templateDir});
    if (chosen.isEmpty())
        return;
    if (directoryOf(chosen) != templateDir) {
        platform::MessageBox(templateTexts.otherDirectory, QStringLiteral("Problem"), platform::MB_OK | platform::MB_ICONERROR);
        return;
    }
    QStringList names = neededFileNames();
    names << generator::LastPathPart(chosen);
    generator::SortNeededFiles(names);
    showNeededFiles(names);
    writeSideFile(kNeededFiles, names);
}

// Only the first selected entry is removed; deleting a QListWidgetItem takes it out of its list
// before the rest is saved.
void TForm1::Button19Click()
{
    const QList<QListWidgetItem*> marked = neededfiles->selectedItems();
    if (marked.isEmpty() || TemplateFile.isEmpty())
        return;
    delete marked.front();
    writeSideFile(kNeededFiles, neededFileNames());
}

// The list is cleared and an empty side file written only after the user confirms with OK.
void TForm1::Button20Click()
{
    if (TemplateFile.isEmpty())
        return;
    if (platform::MessageBox(QStringLiteral("Do you really want to clear the list of the needed "
                                            "files ?\rIf not, click on CANCEL."),
                             QStringLiteral("info"), platform::MB_OKCANCEL) != platform::IDOK)
        return;
    neededfiles->clear();
    writeSideFile(kNeededFiles, {});
}

// Shows the protocol panel over the browser and rescans the template, so the protocol reflects the
// file as it is now; a failed or locked scan leaves the previous protocol text.
void TForm1::Button15Click()
{
    thumbnail->hide();
    if (TemplateFile.isEmpty()) {
        error(QStringLiteral("There's no template protocol.\rPlease select a page template !"));
        return;
    }
    Panel1->hide();
    Panel2->hide();
    Panel3->move(WebBrowser_V11->pos());
    Panel3->show();
    Panel3->raise();
    scanChosenTemplate();
}

// Button3 stays disabled for the duration of the protocol display and scan started from the menu.
void TForm1::Showlayoutprotocol1Click()
{
    Button3->setEnabled(false);
    Button15Click();
    Button3->setEnabled(true);
}

void TForm1::BitBtn2Click()
{
    Panel3->hide();
}

void TForm1::Button21Click()
{
    thumbnail->hide();
    if (TemplateFile.isEmpty())
        return;
    hideTemplatePanels();
    WebBrowser_V11->Navigate(TemplateFile);
    WebBrowser_V11->setFocus();
}

void TForm1::Showlayout1Click() { Button21Click(); }

// None is tested first and Default is the fallback when no other radio is checked.
options::BrowserSelection TForm1::checkedBrowser() const
{
    using options::BrowserSelection;
    return none->isChecked()       ? BrowserSelection::None
           : iexplore->isChecked() ? BrowserSelection::Iexplore
           : netscape->isChecked() ? BrowserSelection::Netscape
                                   : BrowserSelection::Default;
}

// A checked None is refused before ShowInBrowser is called, so checkedBrowser never yields None
// here.
void TForm1::Button9Click()
{
    thumbnail->hide();
    if (TemplateFile.isEmpty()) {
        error(QStringLiteral("There's no template to show !"));
        return;
    }
    if (none->isChecked()) {
        error(QStringLiteral("Please select a browser."));
        return;
    }
    generator::ShowInBrowser(TemplateFile, checkedBrowser());
}

void TForm1::Showfulllayoutindefaultbrowser1Click() { Button9Click(); }

// A locked template buffer ends this without a message; otherwise the editor gets the template and
// runs modally.
void TForm1::EditTemplate1Click()
{
    if (TemplateFile.isEmpty()) {
        error(QStringLiteral("There's no template to show !"));
        return;
    }
    if (!windows_ || Generator.templateLocked())
        return;
    Twinrichedit* editor = windows_->winrichedit.get();
    editor->OpenTemplate(Generator, TemplateFile);
    editor->exec();
}

}  // namespace windows
