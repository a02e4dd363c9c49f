/*
 * Runs a fixed-size dialog that explains the tool symbols and the two indicator labels of the main
 * window. A grid puts each symbol picture beside its wrapped text, a second column shows copies of
 * both indicators with their explanations, and a Close button sits below. The picture members and
 * indicator copies are widgets owned by the dialog's frame. Close ends the dialog with result 1
 * and reject with 2, and every showing centres it on the screen.
 */
#include "windows/TQuickinfo.h"

#include "windows/Artwork.h"
#include "windows/IndicatorLabel.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TrectLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace windows {
namespace {
using namespace controls;

QLabel* wrapped(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Fixes the copy at 18 pixels high and its own width so the explanation column cannot stretch it.
TrectLabel* indicatorCopy(QWidget* parent, const char* name, const QString& caption,
                          const QString& hint)
{
    TrectLabel* label = indicatorLabel(parent, name, caption, hint);
    label->setFixedHeight(18);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}
}  // namespace

TQuickinfo::TQuickinfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Quickinfo"));
    setWindowTitle(QStringLiteral("Symbol quickinfo"));
    // The dialog cannot be resized; the auto-size helper below is given the same 291 height.
    setFixedSize(650, 291);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* symbols = new QGridLayout;
    symbols->setVerticalSpacing(2);
    // Each row binds an image member to its object name, symbol and text, so the loop fills all
    // eight members.
    struct Row {
        QLabel** image;
        const char* name;
        ToolSymbol symbol;
        const char* text;
    };
    const Row rows[] = {
        {&Image4, "Image4", ToolSymbol::PictureDirectory, "Select a directory with jpg pictures"},
        {&Image6, "Image6", ToolSymbol::DirectoryLevel,
         "Select the directory level (Where to create the pages)"},
        {&Image3, "Image3", ToolSymbol::DestinationDirectory,
         "Select a destination directory for the pictures (if you like to copy them to an other "
         "directory)"},
        {&Image2, "Image2", ToolSymbol::CopyPictures,
         "Copy all selected pictures to the destination directory (if you like to copy them to an "
         "other directory)"},
        {&Image1, "Image1", ToolSymbol::SelectAll, "Select all pictures"},
        {&Image5, "Image5", ToolSymbol::UnselectAll, "Unselect all pictures"},
        {&Image7, "Image7", ToolSymbol::LoadConfig, "Load config datas"},
        {&Image8, "Image8", ToolSymbol::SaveConfig, "Save config datas"},
    };
    int line = 0;
    for (const Row& row : rows) {
        auto* image = new QLabel(frame);
        image->setObjectName(QLatin1String(row.name));
        image->setPixmap(toolSymbol(row.symbol));
        // The label is fixed to its pixmap size, so column 0 is as wide as the widest symbol.
        image->setFixedSize(image->pixmap().size());
        *row.image = image;
        symbols->addWidget(image, line, 0, Qt::AlignCenter);
        symbols->addWidget(wrapped(QString::fromLatin1(row.text), frame), line, 1);
        ++line;
    }
    // Only the text column stretches, so the symbols keep their width.
    symbols->setColumnStretch(1, 1);

    auto* explanations = new QVBoxLayout;
    sortinglistindicator = indicatorCopy(frame, "sortinglistindicator",
                                         QStringLiteral(" Sortinglist found "),
                                         QStringLiteral("Sorting list found in actual directory"));
    neededfilesindicator = indicatorCopy(
        frame, "neededfilesindicator", QStringLiteral(" Template contains needed files "),
        QStringLiteral("The selected template contains needed files"));
    explanations->addWidget(sortinglistindicator);
    explanations->addWidget(wrapped(
        QStringLiteral("If the symbol \"Sortinglist found \" is shown, then a \"Sortinglist\" is "
                       "found in the actual picture directory. That means: Your're able to"),
        frame));
    explanations->addWidget(wrapped(
        QStringLiteral("to use an old order of your pictures, that should be taken for a new "
                       "gallery. This sortinglist can be extended with new pictures."),
        frame));
    explanations->addSpacing(6);
    explanations->addWidget(neededfilesindicator);
    explanations->addWidget(wrapped(
        QStringLiteral("If the symbol \"Template contains needed files\" is shown, then a needed "
                       "file list is found for your template."),
        frame));
    explanations->addWidget(wrapped(
        QStringLiteral("That means: Your're able to create an own template and also your're able "
                       "to create a list of files that have to be copyied, if gallery creation "
                       "ended."),
        frame));
    explanations->addStretch(1);

    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(8, 6, 8, 6);
    // Symbols and explanations share the frame's width in the ratio 11 to 10.
    inside->addLayout(symbols, 11);
    inside->addSpacing(10);
    inside->addLayout(explanations, 10);

    Button1 = new QPushButton(QStringLiteral("Close"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    connect(Button1, &QPushButton::clicked, this, &TQuickinfo::Button1Click);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    outer->addWidget(frame, 1);
    outer->addWidget(Button1, 0, Qt::AlignRight);

    FormAutoSize1 = new TFormAutoSize(this, 291, false);
}

// Centring runs after the base show handling on every showing, not only the first.
void TQuickinfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(this);
}

void TQuickinfo::Button1Click()
{
    hide();
    // Result 1 distinguishes closing with the button from reject's 2.
    done(1);
}

// Escape and the title-bar close go through reject, which here gives result 2 instead of QDialog's
// default 0.
void TQuickinfo::reject()
{
    done(2);
}

}  // namespace windows
