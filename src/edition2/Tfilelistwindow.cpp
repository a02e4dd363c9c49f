/*
 * Builds the fixed-size picture-list dialog and keeps its list in the order the user sets.
 * BuildPictureList fills the list either sorted or as given, and pictures() reads that order back.
 * Each show that the program asks for runs FormShow, which selects the first row, previews it and
 * shows the count. The four move buttons all go through moveSelected under one guard. Proceed ends
 * the dialog with 1 and Cancel with 2.
 */
#include "edition2/Tfilelistwindow.h"

#include "edition2/WindowTexts2.h"
#include "windows/NameSortedList.h"
#include "windows/PictureLoading.h"
#include "windows/WindowSetup.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

namespace edition2 {
using windows::named;

Tfilelistwindow::Tfilelistwindow(QWidget* parent) : controls::TModalDialog(parent)
{
    setObjectName(QStringLiteral("filelistwindow"));
    setWindowTitle(QString::fromLatin1(texts::kPictureListCaption));
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setFixedSize(352, 295);
    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Now you're able to change the position of the pictures !"));
    Label1->setGeometry(8, 6, 336, 16);
    Dateiliste = named<QListWidget>(this, "Dateiliste");
    Dateiliste->setGeometry(8, 26, 185, 225);
    Image1 = named<QLabel>(this, "Image1");
    Image1->setGeometry(206, 26, 105, 105);
    Image1->setScaledContents(true);
    Image1->setFrameShape(QFrame::Box);
    // Each row gives the button's field, object name, glyph, tool tip and top edge. The tops run
    // from 140 to 212, 24 pixels apart, in one column at x 206.
    const struct {
        QPushButton** button;
        const char* name;
        const char* glyph;
        const char* hint;
        int y;
    } moves[] = {
        {&BitBtn4, "BitBtn4", "\u2912", "Marked item to first position", 140},
        {&BitBtn1, "BitBtn1", "\u2191", "Marked item to previous position", 164},
        {&BitBtn2, "BitBtn2", "\u2193", "Marked item to next position", 188},
        {&BitBtn3, "BitBtn3", "\u2913", "Marked item to last position", 212},
    };
    // The buttons are created through their field pointers here, so BitBtn1 to BitBtn4 exist
    // before the connects below use them.
    for (const auto& m : moves) {
        *m.button = named<QPushButton>(this, m.name, QString::fromUtf8(m.glyph));
        (*m.button)->setToolTip(QString::fromLatin1(m.hint));
        (*m.button)->setGeometry(206, m.y, 30, 22);
    }
    Label2 = named<QLabel>(this, "Label2");
    Label2->setGeometry(244, 140, 100, 16);
    // Below the move buttons the check box has the width of the whole column for its caption.
    CheckBox1 = named<QCheckBox>(this, "CheckBox1", QStringLiteral("Autosort pictures"));
    CheckBox1->setGeometry(206, 236, 138, 20);
    Button1 = named<QPushButton>(this, "Button1", QStringLiteral("Proceed"));
    Button1->setGeometry(8, 262, 160, 25);
    Button2 = named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    Button2->setGeometry(184, 262, 160, 25);

    connect(Dateiliste, &QListWidget::itemClicked, this, &Tfilelistwindow::DateilisteClick);
    connect(BitBtn1, &QPushButton::clicked, this, &Tfilelistwindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfilelistwindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tfilelistwindow::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tfilelistwindow::BitBtn4Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &Tfilelistwindow::CheckBox1Click);
    connect(Button1, &QPushButton::clicked, this, &Tfilelistwindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tfilelistwindow::Button2Click);
}

void Tfilelistwindow::BuildPictureList(const QStringList& pictures)
{
    // Cleared first, so a repeated build replaces the list rather than adding to it. sorted_
    // starts true, so the first builds insert by name.
    Dateiliste->clear();
    for (const QString& name : pictures) {
        if (sorted_)
            windows::insertByName(Dateiliste, name);
        else
            Dateiliste->addItem(name);
    }
}

QStringList Tfilelistwindow::pictures() const
{
    return windows::itemTexts(Dateiliste);
}

void Tfilelistwindow::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    // Shows that come from the window system, such as a restore after minimising, are spontaneous
    // and leave the selection and preview as they are.
    if (!event->spontaneous())
        FormShow();
}

void Tfilelistwindow::FormShow()
{
    // An empty list gets no current row. DateilisteClick then returns at once, the old preview
    // stays, and Label2 reads "0 pictures".
    if (Dateiliste->count() > 0)
        Dateiliste->setCurrentRow(0);
    DateilisteClick();
    // Cleared on every show so that moves are possible again.
    MoveGuard = false;
    Label2->setText(QString::number(Dateiliste->count()) + QStringLiteral(" pictures"));
}

void Tfilelistwindow::DateilisteClick()
{
    const QListWidgetItem* item = Dateiliste->currentItem();
    if (!item)
        return;
    // The path is the directory plus the caption, so SortingPreviewDir needs its trailing "/".
    // When the load fails, the previous pixmap stays.
    if (const std::optional<QImage> image = windows::LoadPicture(SortingPreviewDir + item->text()))
        Image1->setPixmap(QPixmap::fromImage(*image));
}

void Tfilelistwindow::moveSelected(windows::ListMove move)
{
    // A move that starts while another move is running does nothing.
    if (MoveGuard)
        return;
    MoveGuard = true;
    // Items go to fixed places, also while the list sorts its additions.
    const int selected = windows::moveEntry(Dateiliste, Dateiliste->currentRow(), move);
    // A negative result means nothing moved, and the selection and preview stay as they are.
    if (selected >= 0) {
        Dateiliste->setCurrentRow(selected);
        DateilisteClick();
    }
    MoveGuard = false;
}

void Tfilelistwindow::BitBtn1Click() { moveSelected(windows::ListMove::Up); }
void Tfilelistwindow::BitBtn2Click() { moveSelected(windows::ListMove::Down); }
void Tfilelistwindow::BitBtn4Click() { moveSelected(windows::ListMove::First); }
void Tfilelistwindow::BitBtn3Click() { moveSelected(windows::ListMove::Last); }

void Tfilelistwindow::CheckBox1Click()
{
    // Checking the box sorts the present items at once. Unchecking it keeps their order, and later
    // builds append in the given order.
    sorted_ = CheckBox1->isChecked();
    if (sorted_)
        windows::sortByName(Dateiliste);
}

void Tfilelistwindow::Button1Click()
{
    // 1 is the Proceed result that the run checks before it writes pages; any other result makes
    // the run end as cancelled.
    done(1);
}

void Tfilelistwindow::Button2Click()
{
    done(2);
}

}  // namespace edition2
