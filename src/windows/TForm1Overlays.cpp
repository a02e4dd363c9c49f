// The panels of the display area: the thumbnail list, the preview, the template description
// with its needed files, the template protocol and the directory levels. All but the thumbnail
// list start hidden; handlers move them over the embedded browser when they are wanted.
#include "windows/TForm1.h"

#include "generator/RunMessages.h"
#include "windows/Artwork.h"
#include "windows/MainWindowLook.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TLimitedMemo.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace windows {
namespace {
using look::caption;

// Creates a named push button with Latin-1 text and places it at a fixed position inside its
// parent. Every button in these panels takes the default height of 24 unless a call passes one, as
// the close buttons do with 26.
QPushButton* button(QWidget* parent, const char* name, const char* text, int x, int y, int w,
                    int h = 24)
{
    auto* b = named<QPushButton>(parent, name, QString::fromLatin1(text));
    b->setGeometry(x, y, w, h);
    return b;
}

// Plain captions get an empty object name, because nothing looks them up later. Only the labels
// whose text changes are built with caption() directly under a name.
QLabel* text(QWidget* parent, const QString& t, int x, int y, int w, int h = 16)
{
    return caption(parent, "", t, x, y, w, h);
}

// Converts Latin-1 text and forwards it to the QString overload, so both overloads share the same
// default height of 16.
QLabel* text(QWidget* parent, const char* t, int x, int y, int w, int h = 16)
{
    return text(parent, QString::fromLatin1(t), x, y, w, h);
}

// Adds each button at the end of the bar, so the order of the tool() calls fixes the left-to-right
// order of the toolbar. The 32x32 icon size matches the bar's own icon size.
QToolButton* tool(QToolBar* bar, const char* name, ToolSymbol symbol, const QString& hint)
{
    auto* b = named<QToolButton>(bar, name);
    b->setIcon(QIcon(toolSymbol(symbol)));
    b->setIconSize(QSize(32, 32));
    b->setToolTip(hint);
    bar->addWidget(b);
    return b;
}
}  // namespace

// The thumbnail list is the one panel of the display area left visible. The others are hidden at
// the same spot of ClientArea and shown over it when needed.
void TForm1::buildThumbnailPanel()
{
    thumbnail = look::panel(ClientArea, "thumbnail", 136, 25, 561, 281);
    Label43 = caption(thumbnail, "Label43",
                      QStringLiteral("Thumbnail list [Check a picture for your gallery]"), 6, 2, 400);
    ToolBar1 = named<QToolBar>(thumbnail, "ToolBar1");
    ToolBar1->setGeometry(4, 18, 553, 40);
    ToolBar1->setIconSize(QSize(32, 32));
    // Buttons appear in this order: picture directory, level, destination, copy, select all,
    // unselect all.
    ToolButton6 = tool(ToolBar1, "ToolButton6", ToolSymbol::PictureDirectory,
                       QStringLiteral("Select a directory with jpg pictures"));
    ToolButton3 = tool(ToolBar1, "ToolButton3", ToolSymbol::DirectoryLevel, texts_.levelHint);
    ToolButton1 = tool(ToolBar1, "ToolButton1", ToolSymbol::DestinationDirectory,
                       texts_.destinationHint);
    ToolButton2 = tool(ToolBar1, "ToolButton2", ToolSymbol::CopyPictures, texts_.copyHint);
    ToolButton4 = tool(ToolBar1, "ToolButton4", ToolSymbol::SelectAll,
                       QStringLiteral("Select all pictures"));
    ToolButton5 = tool(ToolBar1, "ToolButton5", ToolSymbol::UnselectAll,
                       QStringLiteral("Unselect all pictures"));

    ListView1 = named<QListWidget>(thumbnail, "ListView1");
    ListView1->setGeometry(4, 60, 553, 217);
    // Icon mode with Static movement keeps entries in list order and lets no one drag them. Adjust
    // lays the cells out again when the widget is resized.
    ListView1->setViewMode(QListView::IconMode);
    ListView1->setResizeMode(QListView::Adjust);
    ListView1->setMovement(QListView::Static);
    // The icon size equals the thumbnail cell, so each cell pixmap appended by the loader is shown
    // at its full size.
    ListView1->setIconSize(QSize(ThumbnailCellWidth, ThumbnailCellHeight));
    ListView1->setStyleSheet(QStringLiteral("QListWidget { background: #c0c0c0; }"));
    // With CustomContextMenu, a right click only emits customContextMenuRequested. The picture
    // handlers then pop PopupMenu1 up at that point, so Deleteentry1 is the only entry offered.
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is parented to the window rather than the list, so Qt deletes it together with the
    // window.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Deleteentry1 = PopupMenu1->addAction(QStringLiteral("Delete entry"));
    Deleteentry1->setObjectName(QStringLiteral("Deleteentry1"));
}

// The preview shares the thumbnail list's rectangle and starts hidden. Its right-hand column at x
// = 410 begins 8 pixels after the image, which spans 5 to 402.
void TForm1::buildPreviewPanel()
{
    showpic = look::panel(ClientArea, "showpic", 136, 23, 561, 281);
    showpic->hide();
    previewimage = named<QLabel>(showpic, "previewimage");
    previewimage->setGeometry(5, 4, 397, 257);
    // Scaled contents stretch any picture to 397x257 without keeping its aspect ratio.
    previewimage->setScaledContents(true);
    const int x = 410;
    Label44 = caption(showpic, "Label44", QStringLiteral("Filename:"), x, 8, 145);
    Label45 = caption(showpic, "Label45", QStringLiteral("????"), x, 24, 145);
    Label46 = caption(showpic, "Label46", QStringLiteral("Dimensions:"), x, 48, 145);
    Label47 = caption(showpic, "Label47", QStringLiteral("320x240"), x, 64, 145);
    Button26 = button(showpic, "Button26", "Previous picture", x, 96, 145);
    Button27 = button(showpic, "Button27", "Next picture", x, 124, 145);
    useitforthegallery = named<QCheckBox>(showpic, "useitforthegallery",
                                          QStringLiteral("use it for the gallery"));
    useitforthegallery->setGeometry(x, 158, 145, 20);
    Button25 = button(showpic, "Button25", "Show full picture", x, 190, 145);
    Button24 = button(showpic, "Button24", "Show thumbnail list", x, 218, 145);
}

void TForm1::buildTemplatePanels()
{
    // Panel1 and Panel3 (and Panel2 below) share one rectangle, 136,26 at 561x259. Only the one
    // that a handler shows is seen over the browser.
    Panel1 = look::panel(ClientArea, "Panel1", 136, 26, 561, 259);
    Panel1->hide();
    text(Panel1, "[Template description]", 6, 4, 330);
    Memo1 = named<controls::TLimitedMemo>(Panel1, "Memo1");
    Memo1->setGeometry(6, 20, 336, 176);
    Memo1->setTypingLimit(4000);
    Button13 = button(Panel1, "Button13", "Save changed description", 6, 200, 156);
    Button12 = button(Panel1, "Button12", "Close template description unsaved", 166, 200, 214);
    text(Panel1, "Needed files for your", 348, 4, 206);
    text(Panel1, "selected template", 348, 18, 206);
    neededfiles = named<QListWidget>(Panel1, "neededfiles");
    neededfiles->setGeometry(348, 36, 206, 104);
    // Its names come sorted without regard to letter case (the order they are copied in); the
    // list widget's own sorting would put every capital first.
    neededfiles->setSortingEnabled(false);
    Button18 = button(Panel1, "Button18", "Add files", 348, 144, 102);
    Button20 = button(Panel1, "Button20", "Clear list", 452, 144, 102);
    Button19 = button(Panel1, "Button19", "Remove marked file", 348, 170, 206);
    filecopyallowed = named<QCheckBox>(
        Panel1, "filecopyallowed",
        QStringLiteral("Copy file list automatically into the destination directory"));
    filecopyallowed->setGeometry(6, 232, 548, 20);
    // Copying starts switched on. takeOptions later overwrites this with the value read from the
    // additional options.
    filecopyallowed->setChecked(true);

    Panel3 = look::panel(ClientArea, "Panel3", 136, 26, 561, 259);
    Panel3->hide();
    text(Panel3, "[List of found commands]", 6, 4, 330);
    protocolmemo = named<QPlainTextEdit>(Panel3, "protocolmemo");
    protocolmemo->setGeometry(6, 20, 548, 192);
    protocolmemo->setReadOnly(true);
    // The protocol pads each command to twelve characters: a fixed pitch lines its counts up.
    QFont fixedPitch(QStringLiteral("Courier New"));
    // If Courier New is missing, the Monospace hint lets Qt substitute another fixed-pitch font,
    // so the counts still line up.
    fixedPitch.setStyleHint(QFont::Monospace);
    protocolmemo->setFont(fixedPitch);
    text(Panel3, "This is the list of the found commands in your", 6, 216, 400);
    text(Panel3, "selected template", 6, 232, 400);
    BitBtn2 = button(Panel3, "BitBtn2", "Close protocol", 444, 224, 110, 26);
}

void TForm1::buildLevelsPanel()
{
    Panel2 = look::panel(ClientArea, "Panel2", 136, 26, 561, 259);
    Panel2->hide();
    text(Panel2, "[Select the directory where the pages should be created]", 6, 4, 548);
    text(Panel2, "[Actual directory in the directory listbox]", 6, 24, 548);
    // The three level buttons share Panel2 as parent, so Qt's auto-exclusive radio behaviour makes
    // them one group. Checking the first one makes sure exactly one level is chosen from the
    // start.
    RadioButton1 = named<QRadioButton>(Panel2, "RadioButton1", QStringLiteral("-"));
    RadioButton1->setGeometry(6, 40, 548, 18);
    RadioButton1->setChecked(true);
    text(Panel2, "[One level above the actual directory in the directory listbox]", 6, 62, 548);
    RadioButton2 = named<QRadioButton>(Panel2, "RadioButton2", QStringLiteral("-"));
    RadioButton2->setGeometry(6, 78, 548, 18);
    text(Panel2, "[Two level above the actual directory in the directory listbox]", 6, 100, 548);
    RadioButton3 = named<QRadioButton>(Panel2, "RadioButton3", QStringLiteral("-"));
    RadioButton3->setGeometry(6, 116, 548, 18);
    text(Panel2, "[Selected destination directory for the pages]", 6, 140, 548);
    Label24 = caption(Panel2, "Label24", QStringLiteral("empty"), 6, 156, 548);
    // The tooltip copies the text as it is at build time ("empty"). A later setText does not
    // update it by itself.
    Label24->setToolTip(Label24->text());
    text(Panel2, texts_.picturePathCaption, 6, 176, 548);
    Label26 = caption(Panel2, "Label26", QStringLiteral("empty"), 6, 192, 548);
    Label26->setToolTip(Label26->text());
    QLabel* warning1 = text(Panel2, generator::messages::kNoPagesInRoot, 6, 216, 390);
    QLabel* warning2 = text(Panel2, generator::messages::kSelectNormalDirectory, 6, 232, 390);
    // Both fixed warnings are drawn in light red to set them apart from the descriptive captions.
    for (QLabel* warning : {warning1, warning2})
        warning->setStyleSheet(QStringLiteral("color: #ff7070;"));
    Button14 = button(Panel2, "Button14", "Close directory levels", 404, 226, 150, 26);
}

}  // namespace windows
