// The five tab panels of the lower right. The panel of the chosen tab stands at 138,310; the
// others wait hidden.
#include "windows/TForm1.h"

#include "generator/TemplateCommands.h"
#include "windows/Artwork.h"
#include "windows/MainWindowLook.h"
#include "windows/WindowSetup.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TKeyCharFilter.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TRadioGroup.h"
#include "windows/controls/TSpinButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace windows {
namespace {
using look::caption;

// Each tab panel built here gets this same rectangle, so all five stack in one place and the
// chosen one is told apart only by being the one not hidden.
constexpr int kTabLeft = 138;
constexpr int kTabTop = 310;
constexpr int kTabWidth = 557;
constexpr int kTabHeight = 179;

// Every panel is parented to ClientArea at the shared tab rectangle; the build functions then hide
// all but the source panel.
QFrame* tabPanel(QWidget* parent, const char* name)
{
    return look::panel(parent, name, kTabLeft, kTabTop, kTabWidth, kTabHeight);
}

// Builds an unnamed caption (empty object name), 16 pixels high unless a height is given; used for
// static prompts that no handler reads back.
QLabel* text(QWidget* parent, const QString& t, int x, int y, int w, int h = 16)
{
    return caption(parent, "", t, x, y, w, h);
}

// Latin-1 overload for literal prompts, converted once and passed to the QString version.
QLabel* text(QWidget* parent, const char* t, int x, int y, int w, int h = 16)
{
    return text(parent, QString::fromLatin1(t), x, y, w, h);
}

// The limit holds for typing only: a loaded value is kept whole.
QLineEdit* edit(QWidget* parent, const char* name, const char* value, int typingLimit, int x, int y,
                int w)
{
    // Every edit built here is 22 pixels high; the value given is the starting text, and the limit
    // applies only to what is typed afterwards.
    auto* e = named<controls::TLimitedEdit>(parent, name, QString::fromLatin1(value));
    e->setTypingLimit(typingLimit);
    e->setGeometry(x, y, w, 22);
    return e;
}

// Named list widget at a fixed place; layout options are set by the caller.
QListWidget* list(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* l = named<QListWidget>(parent, name);
    l->setGeometry(x, y, w, h);
    return l;
}
}  // namespace

// The source tab is the only panel built here that is left visible, so it is the tab shown at
// start-up. The jpg list is tied to the directory list and the drive box to the directory list.
// The html list is tied to neither here, and neither list's change reports are connected yet.
void TForm1::buildSourceTab()
{
    Panel10 = tabPanel(ClientArea, "Panel10");
    Label12 = caption(Panel10, "Label12", QStringLiteral("[Select a directory with jpg pictures]"),
                      4, 4, 212);
    Label2 = caption(Panel10, "Label2", QStringLiteral("[List of found jpg pictures]"), 218, 4, 166);
    Label3 = caption(Panel10, "Label3", QStringLiteral("[List of found html pages]"), 386, 4, 166);
    // The lists start in the process's current directory; their change reports reach no
    // handler yet (connected once the window is built).
    const QString start = QDir::currentPath();
    FileListBox1 = named<controls::TFileListBox>(Panel10, "FileListBox1");
    FileListBox1->setGeometry(218, 23, 165, 94);
    FileListBox1->setMask(QStringLiteral("*.jpg"));
    FileListBox2 = named<controls::TFileListBox>(Panel10, "FileListBox2");
    FileListBox2->setGeometry(386, 23, 165, 94);
    FileListBox2->setMask(QStringLiteral("*.html"));
    DirectoryListBox1 = named<controls::TDirectoryListBox>(Panel10, "DirectoryListBox1");
    DirectoryListBox1->setGeometry(4, 47, 210, 98);
    // The jpg list is linked before the start directory is set on the directory list.
    DirectoryListBox1->setFileList(FileListBox1);
    DirectoryListBox1->setDirectory(start);
    DriveComboBox1 = named<controls::TDriveComboBox>(Panel10, "DriveComboBox1");
    DriveComboBox1->setGeometry(4, 23, 210, 22);
    DriveComboBox1->setDirList(DirectoryListBox1);
    // PictureDirectory is read back from the directory list after the start directory is set, so
    // it holds the list's own form of that path.
    PictureDirectory = DirectoryListBox1->Directory();
    Button23 = named<QPushButton>(Panel10, "Button23", QStringLiteral("Delete all found jpg files"));
    Button23->setGeometry(218, 117, 165, 25);
    Button16 = named<QPushButton>(Panel10, "Button16", QStringLiteral("Delete all found html files"));
    Button16->setGeometry(386, 117, 165, 25);
    // The html delete button starts disabled and the directory-levels button starts hidden.
    Button16->setEnabled(false);
    Label34 = caption(Panel10, "Label34", QString(), 4, 152, 547);
    Button10 = named<QPushButton>(Panel10, "Button10", QStringLiteral("Directory levels"));
    Button10->hide();
}

// The command tab holds the four navigation captions in two columns at x 8 and x 282, rows 42
// pixels apart, each limited to 80 typed characters. The free text below is limited to 200.
void TForm1::buildCommandTab()
{
    Panel8 = tabPanel(ClientArea, "Panel8");
    Panel8->hide();
    text(Panel8, texts_.nextText, 8, 4, 268);
    Next_label = edit(Panel8, "Next_label", "Next", 80, 8, 20, 268);
    text(Panel8, texts_.previousText, 282, 4, 268);
    previous_label = edit(Panel8, "previous_label", "Previous", 80, 282, 20, 268);
    text(Panel8, texts_.firstText, 8, 46, 268);
    first_label = edit(Panel8, "first_label", "First", 80, 8, 62, 268);
    text(Panel8, texts_.lastText, 282, 46, 268);
    Last_label = edit(Panel8, "Last_label", "Last", 80, 282, 62, 268);
    text(Panel8, "[Free text]", 8, 88, 400);
    freetext = edit(Panel8, "freetext", "Free text", 200, 8, 104, 542);
    Linkchecker = named<QCheckBox>(
        Panel8, "Linkchecker",
        QStringLiteral(
            "Include the free text as it is [must be activated if you want to use html tags]"));
    Linkchecker->setGeometry(8, 128, 542, 20);
    // Both config buttons show only a tool symbol; their tooltips carry the meaning.
    BitBtn3 = named<QPushButton>(Panel8, "BitBtn3");
    BitBtn3->setIcon(QIcon(toolSymbol(ToolSymbol::LoadConfig)));
    BitBtn3->setIconSize(QSize(32, 14));
    BitBtn3->setToolTip(QStringLiteral("Load command config datas"));
    BitBtn3->setGeometry(8, 150, 44, 24);
    BitBtn4 = named<QPushButton>(Panel8, "BitBtn4");
    BitBtn4->setIcon(QIcon(toolSymbol(ToolSymbol::SaveConfig)));
    BitBtn4->setIconSize(QSize(32, 14));
    BitBtn4->setToolTip(QStringLiteral("Save command config datas"));
    BitBtn4->setGeometry(56, 150, 44, 24);
    // Label54 starts as "?" until something replaces it.
    Label54 = caption(Panel8, "Label54", QStringLiteral("?"), 108, 154, 440);
}

// The special tab holds the page file names, the page counter with its number length, the visible
// picture sizes and the thumbnail base size.
void TForm1::buildSpecialTab()
{
    Panel11 = tabPanel(ClientArea, "Panel11");
    Panel11->hide();
    GroupBox1 = named<QGroupBox>(Panel11, "GroupBox1");
    GroupBox1->setGeometry(4, 2, 272, 174);
    text(GroupBox1, "[File name for the html pages]", 8, 6, 256);
    ownfilename = edit(GroupBox1, "ownfilename", "page", 80, 8, 22, 150);
    usedifferentfirst = named<QCheckBox>(GroupBox1, "usedifferentfirst");
    usedifferentfirst->setGeometry(8, 48, 18, 18);
    Label55 = text(GroupBox1, "[Filename for the first page]", 28, 49, 236);
    differentfilename = edit(GroupBox1, "differentfilename", "index", 80, 8, 68, 150);
    differentfilename->setEnabled(false);
    Label56 = text(GroupBox1, ".html", 162, 71, 40);
    // One key filter serves both name edits; parenting it to the window ties its lifetime to the
    // window.
    auto* nameKeys = new controls::TKeyCharFilter(this);
    ownfilename->installEventFilter(nameKeys);
    differentfilename->installEventFilter(nameKeys);
    text(GroupBox1, "[This number will be added to the file name]", 8, 94, 260);
    // The counter starts as four digits, matching the length 4 set on ScrollBar4 below.
    Label38 = caption(GroupBox1, "Label38", QStringLiteral("0001"), 8, 110, 62, 24);
    Label38->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label38->setAlignment(Qt::AlignCenter);
    SpinButton1 = named<controls::TSpinButton>(GroupBox1, "SpinButton1");
    SpinButton1->setGeometry(74, 108, 20, 28);
    SpinButton2 = named<controls::TSpinButton>(GroupBox1, "SpinButton2");
    SpinButton2->setGeometry(96, 108, 20, 28);
    SpinButton3 = named<controls::TSpinButton>(GroupBox1, "SpinButton3");
    SpinButton3->setGeometry(118, 108, 20, 28);
    Button22 = named<QPushButton>(GroupBox1, "Button22", QStringLiteral("Set to '1'"));
    Button22->setGeometry(144, 110, 72, 24);
    text(GroupBox1, "[Length of number]", 8, 138, 256);
    ScrollBar4 = named<QScrollBar>(GroupBox1, "ScrollBar4", Qt::Horizontal);
    // Number length runs from 1 to 7 digits, starting at 4 so it agrees with "0001".
    ScrollBar4->setRange(1, 7);
    ScrollBar4->setValue(4);
    ScrollBar4->setGeometry(8, 154, 124, 16);
    Counterreset = named<QCheckBox>(Panel11, "Counterreset",
                                    QStringLiteral("Set counter on 1 after creation"));
    Counterreset->setGeometry(282, 150, 268, 20);
    Counterreset->setChecked(true);

    text(Panel11, "[Select the visible size for the pictures]", 282, 4, 268);
    AspectRatio = named<QCheckBox>(Panel11, "AspectRatio",
                                   QStringLiteral("Calculate aspect ratio for the pictures"));
    AspectRatio->setGeometry(282, 20, 268, 20);
    // Each row ties a radio-button member to its object name and caption, so the loop below can
    // create and store all eight.
    struct Size {
        QRadioButton** button;
        const char* name;
        const char* caption;
    };
    const Size sizes[] = {
        {&x100100, "x100100", "100x100"}, {&x200200, "x200200", "200x200"},
        {&x300300, "x300300", "300x300"}, {&x400400, "x400400", "400x400"},
        {&x320240, "x320240", "320x240"}, {&x640480, "x640480", "640x480"},
        {&x800600, "x800600", "800x600"}, {&x1024768, "x1024768", "1024x768"},
    };
    // Places the radios in a three-column grid 90 pixels apart and 16 pixels per row. For example,
    // i = 4 is column 1, row 1, at (372, 56), and i = 7 is column 1, row 2, at (372, 72). Every
    // one starts disabled.
    for (int i = 0; i < 8; ++i) {
        auto* radio = named<QRadioButton>(Panel11, sizes[i].name, QString::fromLatin1(sizes[i].caption));
        radio->setGeometry(282 + (i % 3) * 90, 40 + (i / 3) * 16, 88, 16);
        radio->setEnabled(false);
        *sizes[i].button = radio;
    }
    // 100x100 is preset as the checked size even though all size radios start disabled.
    x100100->setChecked(true);
    text(Panel11, "[Select the base size for the thumbnail list]", 282, 90, 268);
    basesize = named<controls::TRadioGroup>(
        Panel11, "basesize", QString(),
        QStringList{QStringLiteral("100%"), QStringLiteral("50%"), QStringLiteral("25%")}, 3);
    basesize->setGeometry(282, 106, 268, 34);
    // Index 1 selects "50%" as the starting thumbnail base size.
    basesize->setItemIndex(1);
}

// The browser tab has four exclusive radios in one group box, stacked 21 pixels apart from y 22;
// "Default browser" starts checked.
void TForm1::buildBrowserTab()
{
    Panel9 = tabPanel(ClientArea, "Panel9");
    Panel9->hide();
    Label31 = caption(Panel9, "Label31",
                      QStringLiteral("[Select the browser for the automatic start of your created "
                                     "gallery]"),
                      8, 6, 540);
    GroupBox2 = named<QGroupBox>(Panel9, "GroupBox2", QStringLiteral("Browser start after creation"));
    GroupBox2->setGeometry(8, 28, 260, 112);
    // The member carries a trailing underscore because default is a C++ keyword, while its object
    // name stays "default".
    default_ = named<QRadioButton>(GroupBox2, "default", QStringLiteral("Default browser"));
    netscape = named<QRadioButton>(GroupBox2, "netscape", QStringLiteral("Netscape browser"));
    iexplore = named<QRadioButton>(GroupBox2, "iexplore", QStringLiteral("Iexplore browser"));
    none = named<QRadioButton>(GroupBox2, "none", QStringLiteral("None"));
    int y = 22;
    for (QRadioButton* radio : {default_, netscape, iexplore, none}) {
        radio->setGeometry(12, y, 236, 20);
        y += 21;
    }
    default_->setChecked(true);
}

// The help tab lists every command key of the generator engine in top-to-bottom wrapping columns
// on a 133 by 13 grid with no horizontal scroll bar. Two captions ask, in English and German, for
// a click to get a description.
void TForm1::buildHelpTab()
{
    Panel7 = tabPanel(ClientArea, "Panel7");
    Panel7->hide();
    Label15 = caption(Panel7, "Label15", texts_.commandDescription, 8, 4, 300);
    ListBox2 = list(Panel7, "ListBox2", 8, 20, 541, 112);
    ListBox2->setFlow(QListView::TopToBottom);
    ListBox2->setWrapping(true);
    ListBox2->setResizeMode(QListView::Adjust);
    ListBox2->setGridSize(QSize(133, 13));
    ListBox2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adds one item per engine command index; an engine with no commands leaves the list empty.
    for (int i = 0; i < Generator.engine.commandCount(); ++i)
        ListBox2->addItem(generator::commandKey(i));
    Label13 = caption(Panel7, "Label13",
                      QStringLiteral("Please click on a command to get a description"), 8, 136, 541);
    Label14 = caption(
        Panel7, "Label14",
        QStringLiteral("Bitte klicken Sie auf einen Befehl, um eine Beschreibung zu erhalten"), 8,
        156, 541);
}

}  // namespace windows
