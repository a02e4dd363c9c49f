// The fixed frame of the main window: left column, display area, lower left, busy panels and
// the controls that are never seen.
#include "windows/TForm1.h"

#include "generator/TemplateCommands.h"
#include "windows/IndicatorLabel.h"
#include "windows/MainWindowLook.h"
#include "windows/WindowSetup.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TWebBrowser.h"
#include "windows/controls/TrectLabel.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace windows {
namespace {
using look::caption;

// Builds one of the hidden, clickable lamps of the display area's top row (y 4, height 18);
// caption and hint arrive as Latin-1 text. The width is the design width unless the font's size
// hint asks for more: a design width of 118 with a hint of 130 gives 130. Because the lamp can
// grow, buildDisplayArea reads neededfilesindicator's right edge afterwards to place the picture
// count.
controls::TrectLabel* indicator(QWidget* parent, const char* name, const char* text,
                                const char* hint, int x, int w)
{
    controls::TrectLabel* label = indicatorLabel(parent, name, QString::fromLatin1(text),
                                                 QString::fromLatin1(hint));
    // The design width, or more where the font needs it to show the whole caption.
    label->setGeometry(x, 4, std::max(w, label->sizeHint().width()), 18);
    label->setCursor(Qt::PointingHandCursor);
    // Every lamp starts hidden; nothing in this builder shows it.
    label->hide();
    return label;
}

// A caption spanning the left column's inner width (x 12, width 109), centred. The default height
// of 14 fits one normal line; the clock passes 22 for its larger bold font.
QLabel* centred(QWidget* parent, const char* name, const QString& text, int y, int h = 14)
{
    QLabel* label = caption(parent, name, text, 12, y, 109, h);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A hidden button that is never placed; it only exists as a named QPushButton whose operation the
// menus reach.
QPushButton* parkedButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = named<QPushButton>(parent, name, QString::fromLatin1(text));
    button->hide();
    return button;
}

// A hidden list widget that only holds lines of data and is never shown.
QListWidget* dataList(QWidget* parent, const char* name)
{
    auto* list = named<QListWidget>(parent, name);
    list->hide();
    return list;
}

// The command help lines, in command order.
const char* const kEnglishHelp[generator::kCommandCount] = {
    "Inserts the actual picture",
    "Inserts the file name of the actual picture",
    "Inserts the file size (kb) of the actual picture",
    "Inserts the dimensions of the actual picture",
    "Inserts a link to the next picture",
    "Inserts a link to the previous picture",
    "Inserts a link to the first picture",
    "Inserts a link to the last picture",
    "Inserts the number of the actual picture",
    "Inserts the total number of the pictures",
    "Inserts date in english format [mm/dd/yyyy]",
    "Inserts date in german format [dd/mm/yyyy]",
    "Inserts actual time [hh:mm:ss]",
    "Inserts a text",
    "Start:Lay the next link around a graphic/text",
    "End:Lay the next link around a graphic/text",
    "Start:Lay the previous link around a graphic/text",
    "End:Lay the previous link around a graphic/text",
    "Start:Lay the first link around a graphic/text",
    "End:Lay the first link around a graphic/text",
    "Start:Lay the last link around a graphic/text",
    "End:Lay the last link around a graphic/text",
    "Inserts the file name of the actual picture (without extension, upcased)",
    "Inserts the file name of the actual picture (without extension, downcased)",
    "Inserts the file name of the actual picture (without extension)",
    "Inserts at this position a thumbnail picture",
    "Inserts at this position a navigation bar",
    "Inserts at this position the name of the actual page",
    "Inserts at this position the name of the next page",
    "Inserts at this position the name of the previous page",
};

// Row i of this table is the German help of the same command as row i of kEnglishHelp; both tables
// are read together by index in buildParkedControls.
const char* const kGermanHelp[generator::kCommandCount] = {
    "Das aktuelle Bild wird eingefügt",
    "Der Dateiname des aktuellen Bilds wird eingefügt",
    "Die Dateigröße (kb) des aktuellen Bilds wird eingefügt",
    "Die Dimensionen des aktuellen Bilds werden eingefügt.",
    "Ein Link auf das nächste Bild wird eingefügt",
    "Ein Link auf das vorherige Bild wird eingefügt",
    "Ein Link auf das erste Bild wird eingefügt",
    "Ein Link auf das letzte Bild wird eingefügt",
    "Die aktuelle Bildnummer wird eingefügt",
    "Die Gesamtanzahl der Bilder wird eingefügt",
    "Englisches Datum einfügen [MM/TT/JJJJ]",
    "Deutsches Datum einfügen [TT/MM/JJJJ]",
    "Aktuelle Zeit einfügen [SS:MM:SS]",
    "Freien Text einfügen",
    "Start:Startet einen Link auf das nächste Bild [um eine(n) Grafik/Text]",
    "Ende:Beendet einen Link auf das nächste Bild, [um eine(n) Grafik/Text]",
    "Start:Startet einen Link auf das vorherige Bild, [um eine(n) Grafik/Text]",
    "Ende:Beendet einen Link auf das vorherige Bild, [um eine(n) Grafik/Text]",
    "Start:Startet einen Link auf das erste Bild, [um eine(n) Grafik/Text]",
    "Ende:Beendet einen Link auf das erste Bild, [um eine(n) Grafik/Text]",
    "Start:Startet einen Link auf das letzte Bild, [um eine(n) Grafik/Text]",
    "Ende:Beendet einen Link auf das letzte Bild, [um eine(n) Grafik/Text]",
    "Der Dateiname des aktuellen Bilds wird eingefügt (ohne Endung, Großbuchstaben)",
    "Der Dateiname des aktuellen Bilds wird eingefügt (ohne Endung, Kleinbuchstaben)",
    "Der Dateiname des aktuellen Bilds wird eingefügt (ohne Endung)",
    "Füge an dieser Position ein Vorschaubild ein",
    "Füge an dieser Position eine Navigationsleiste ein",
    "Füge an dieser Position den Namen der aktuellen Seite ein",
    "Füge an dieser Position den Namen der nächsten Seite ein",
    "Füge an dieser Position den Namen der vorherigen Seite ein",
};
}  // namespace

// Fixed geometry of the left column. Bevel17 spans x 4..129 and y 2..309, and the large 14-point
// bold Create button sits at its top.
void TForm1::buildLeftColumn()
{
    Bevel17 = look::bevel(ClientArea, "Bevel17", 4, 2, 125, 307);
    Button3 = named<QPushButton>(ClientArea, "Button3", QStringLiteral("Create"));
    Button3->setGeometry(8, 8, 117, 87);
    QFont big = Button3->font();
    big.setPointSize(14);
    big.setBold(true);
    Button3->setFont(big);

    // Bevel12 covers y 100..152; the three centred labels at y 103, 118 and 133 stack inside it to
    // read "0", "of", "0".
    Bevel12 = look::bevel(ClientArea, "Bevel12", 8, 100, 117, 52);
    Label5 = centred(ClientArea, "Label5", "0", 103);
    Label1 = centred(ClientArea, "Label1", "of", 118);
    Label4 = centred(ClientArea, "Label4", "0", 133);

    Uhrzeit = centred(ClientArea, "Uhrzeit", "00:00:00", 158, 22);
    QFont clock = Uhrzeit->font();
    clock.setPointSize(12);
    clock.setBold(true);
    Uhrzeit->setFont(clock);

    Label41 = centred(ClientArea, "Label41", texts_.ownNamesFileNumber, 188);
    Label42 = centred(ClientArea, "Label42", texts_.firstPageNumber, 204);
    QFont number = Label42->font();
    number.setBold(true);
    Label42->setFont(number);

    // The check box's own text "Create" and Label53's "thumbnails" read as one caption: the label
    // starts at x 64, where the 58-wide box ends (6 + 58).
    createthumbnails = named<QCheckBox>(ClientArea, "createthumbnails", QStringLiteral("Create"));
    createthumbnails->setGeometry(6, 230, 58, 18);
    Label53 = caption(ClientArea, "Label53", QStringLiteral("thumbnails"), 64, 231, 62);

    Button28 = named<QPushButton>(ClientArea, "Button28", QStringLiteral("Directory levels"));
    Button28->setGeometry(8, 276, 117, 26);
}

// The display frame Bevel1 spans x 132..700. The info row holds two lamps and the picture count,
// the browser fills the middle, and the layout name runs along the bottom.
void TForm1::buildDisplayArea()
{
    Bevel1 = look::bevel(ClientArea, "Bevel1", 132, 2, 568, 307);
    Label57 = caption(ClientArea, "Label57", QStringLiteral("Info:"), 137, 5, 30);
    sortinglistindicator = indicator(ClientArea, "sortinglistindicator", " Sortinglist found ",
                                     "Sorting list found in actual directory", 170, 118);
    neededfilesindicator =
        indicator(ClientArea, "neededfilesindicator", " Template contains needed files ",
                  "The selected template contains needed files", 292, 190);
    // The count stands right of the indicators, up to the frame's right edge.
    const int countLeft = std::max(486, neededfilesindicator->geometry().right() + 5);
    Label50 = caption(ClientArea, "Label50", texts_.noPicturesFound, countLeft, 5,
                      694 - countLeft);
    Label50->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    WebBrowser_V11 = named<controls::TWebBrowser>(ClientArea, "WebBrowser_V11");
    // The browser starts at y 26, just under the 18-high info row at y 4, and its height of 259
    // ends it at 285, above Label6 at y 289.
    WebBrowser_V11->setGeometry(136, 26, 561, 259);

    Label6 = caption(ClientArea, "Label6", QStringLiteral("None layout selected"), 137, 289, 558);
    // The tooltip starts as the caption, so a name clipped by the 558-pixel width can still be
    // read in full.
    Label6->setToolTip(Label6->text());
}

// The caption, the five-button tab control and the refresh button stack down the lower left. The
// fourth tab's name comes from texts_.browserTab, and Button29 at y 463 sits 5 pixels below the
// tabs' bottom edge (330 + 128).
void TForm1::buildLowerLeft()
{
    Label35 = caption(ClientArea, "Label35", QStringLiteral("[Select function]"), 6, 312, 124);
    TabControl1 = named<controls::TButtonTabs>(
        ClientArea, "TabControl1",
        QStringList{QStringLiteral("Source directory"), QStringLiteral("Command options"),
                    QStringLiteral("Special options"), texts_.browserTab,
                    QStringLiteral("Command help")});
    TabControl1->setGeometry(4, 330, 128, 128);
    Button29 = named<QPushButton>(ClientArea, "Button29", QStringLiteral("Refresh thumbnails"));
    Button29->setGeometry(4, 463, 128, 26);
}

// Three identical hidden busy labels in dark red with white bold wrapped text; this builder gives
// them no geometry.
void TForm1::buildBusyPanels()
{
    // Looping over the members' addresses lets each member receive its own new label; the object
    // names differ, so they are set after the loop.
    for (QLabel** busy : {&Panel4, &Panel5, &Panel6}) {
        auto* label = new QLabel(ClientArea);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setStyleSheet(
            QStringLiteral("background: #800000; color: white; font-weight: bold;"));
        label->hide();
        *busy = label;
    }
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel6->setObjectName(QStringLiteral("Panel6"));
}

// Controls that are created but never seen: the hidden operation buttons, the help lists and the
// directory and file lists that only follow the picture directory.
void TForm1::buildParkedControls()
{
    showthumbnails = parkedButton(ClientArea, "showthumbnails", "Show thumbnails");
    Button4 = parkedButton(ClientArea, "Button4", "Select page layout");
    Button5 = parkedButton(ClientArea, "Button5", "Close");
    Button7 = parkedButton(ClientArea, "Button7", "English version");
    Button8 = parkedButton(ClientArea, "Button8", "Deutsche Version");
    Button9 = parkedButton(ClientArea, "Button9", "Show full layout in browser");
    button11 = parkedButton(ClientArea, "button11", "Show layout info");
    Button15 = parkedButton(ClientArea, "Button15", "Show layout protocol");
    Button17 = parkedButton(ClientArea, "Button17", "StepByStep");
    Button21 = parkedButton(ClientArea, "Button21", "Show layout");
    // These four template operations start disabled.
    for (QPushButton* templateOperation : {Button9, button11, Button15, Button21})
        templateOperation->setEnabled(false);

    englisch = dataList(ClientArea, "englisch");
    deutsch = dataList(ClientArea, "deutsch");
    // Both lists get line i of their table, so row i of englisch and deutsch is the help of
    // command i. The bound comes from the engine while the tables hold kCommandCount entries, so
    // commandCount() must not exceed kCommandCount.
    for (int i = 0; i < Generator.engine.commandCount(); ++i) {
        englisch->addItem(QString::fromUtf8(kEnglishHelp[i]));
        deutsch->addItem(QString::fromUtf8(kGermanHelp[i]));
    }
    // The html list and the sorting lists follow the picture directory through these two.
    DirectoryListBox2 = named<controls::TDirectoryListBox>(ClientArea, "DirectoryListBox2");
    DirectoryListBox2->hide();
    DirectoryListBox2->setFileList(FileListBox2);
    // This reads DirectoryListBox1 and, above, links FileListBox2, so the source tab must be built
    // before this builder runs; otherwise these pointers are not yet set.
    DirectoryListBox2->setDirectory(DirectoryListBox1->Directory());
    FileListBox3 = named<controls::TFileListBox>(ClientArea, "FileListBox3");
    FileListBox3->hide();
    // With this mask FileListBox3 lists only "*.vulist" files of the directory DirectoryListBox3
    // follows.
    FileListBox3->setMask(QStringLiteral("*.vulist"));
    DirectoryListBox3 = named<controls::TDirectoryListBox>(ClientArea, "DirectoryListBox3");
    DirectoryListBox3->hide();
    DirectoryListBox3->setFileList(FileListBox3);
    DirectoryListBox3->setDirectory(DirectoryListBox1->Directory());
    // A hidden, empty label kept only as a named control.
    Image1 = named<QLabel>(ClientArea, "Image1");
    Image1->hide();
}

}  // namespace windows
