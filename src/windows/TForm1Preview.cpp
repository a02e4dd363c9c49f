// The picture preview of the main window: opening it from the thumbnail list, stepping, the
// "use it for the gallery" box and the full-picture viewer it opens. The preview owns the entry
// shown (PreviewIndex), its picture and its tick; the viewer shows what the preview gives it and
// reports its steps and ticks back here.
#include "windows/TForm1.h"

#include "windows/PictureFit.h"
#include "windows/PictureLoading.h"
#include "windows/Tshowfullpicture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace windows {
namespace {
constexpr QPoint kPreviewPlace{136, 23};
}  // namespace

void TForm1::setViewer(Tshowfullpicture* viewer)
{
    if (viewer_)
        disconnect(viewer_, nullptr, this, nullptr);
    viewer_ = viewer;
    if (!viewer_)
        return;
    connect(viewer_, &Tshowfullpicture::stepAsked, this, &TForm1::viewerStepped);
    connect(viewer_, &Tshowfullpicture::tickClicked, this, &TForm1::viewerTicked);
}

bool TForm1::loadPreviewPicture(const QString& path)
{
    previewimage->hide();
    const std::optional<QImage> picture = LoadPicture(path);
    // A picture that cannot be loaded leaves none: the preview never shows another entry's.
    previewPicture_ = picture ? *picture : QImage();
    if (!picture)
        return false;
    previewimage->setPixmap(QPixmap::fromImage(previewPicture_));
    previewimage->resize(previewPicture_.size());
    return true;
}

std::optional<generator::VisiblePictureSize> TForm1::fitPreviewInto(QSize box)
{
    const std::optional<generator::VisiblePictureSize> fitted =
        FitWithoutEnlarging(previewPicture_.size(), box);
    if (!fitted)
        return std::nullopt;
    previewimage->resize(fitted->Width2, fitted->Height2);
    Label47->setText(QString::number(fitted->Width2) + QLatin1Char('x')
                     + QString::number(fitted->Height2));
    return fitted;
}

void TForm1::FitPreviewImage()
{
    if (const std::optional<generator::VisiblePictureSize> fitted = fitPreviewInto(kPreviewBox))
        VisiblePictureSize = *fitted;
}

bool TForm1::previewEntryExists() const
{
    return PreviewIndex >= 0 && PreviewIndex < ListView1->count();
}

bool TForm1::previewEntryChecked() const
{
    return ListView1->item(PreviewIndex)->checkState() == Qt::Checked;
}

bool TForm1::showPreviewEntry(QSize box)
{
    // An entry that is gone ends this silently; a picture that cannot be loaded leaves the
    // entry's name without a picture and without a size.
    if (!previewEntryExists())
        return false;
    const QString name = ListView1->item(PreviewIndex)->text();
    Label45->setText(name);
    if (!loadPreviewPicture(GetPictureDir() + name)) {
        Label47->clear();
        return false;
    }
    if (box == kPreviewBox)
        FitPreviewImage();
    else
        fitPreviewInto(box);
    previewimage->show();
    showpic->move(kPreviewPlace);
    showpic->show();
    showpic->raise();
    return true;
}

void TForm1::movePreviewIndex(int step)
{
    // Back wraps only below the first entry, on only past the last: an index the list no
    // longer has moves by one on the way back. Step 0 keeps the index unless it is past the end.
    const int n = ListView1->count();
    if (step < 0) {
        if (--PreviewIndex < 0)
            PreviewIndex = n - 1;
    } else if (step > 0) {
        if (++PreviewIndex >= n)
            PreviewIndex = 0;
    } else if (PreviewIndex >= n) {
        PreviewIndex = 0;
    }
}

void TForm1::ListView1DblClick()
{
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    PreviewIndex = ListView1->row(selected.constFirst());
    showPreviewEntry(kPreviewBox);
    if (previewEntryExists())
        useitforthegallery->setChecked(previewEntryChecked());
}

void TForm1::stepPreview(int step)
{
    movePreviewIndex(step);
    showPreviewEntry(kPreviewBox);
    // An index that names no entry (the list shrank) leaves the box and the list alone.
    if (previewEntryExists())
        useitforthegallery->setChecked(previewEntryChecked());
}

void TForm1::Button26Click() { stepPreview(-1); }
void TForm1::Button27Click() { stepPreview(+1); }

void TForm1::useitforthegalleryClick()
{
    if (!previewEntryExists())
        return;
    ListView1->item(PreviewIndex)->setCheckState(useitforthegallery->isChecked() ? Qt::Checked
                                                                                 : Qt::Unchecked);
}

void TForm1::Button24Click()
{
    showpic->hide();
}

void TForm1::viewerStepped(int step)
{
    // The viewer shows the entry the preview shows now, fitted into the viewer's smaller preview
    // box; the picture is read from disk again on every step.
    movePreviewIndex(step);
    if (!previewEntryExists()) {
        viewer_->showNoEntry();
        return;
    }
    const bool loaded = showPreviewEntry(kViewerPreviewBox);
    const bool checked = previewEntryChecked();
    useitforthegallery->setChecked(checked);
    viewer_->showEntry(loaded ? previewPicture_ : QImage(), ListView1->item(PreviewIndex)->text(),
                       checked);
}

void TForm1::viewerTicked(bool checked)
{
    if (!previewEntryExists())
        return;
    ListView1->item(PreviewIndex)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    useitforthegallery->setChecked(checked);
}

void TForm1::Button25Click()
{
    if (!viewer_)
        return;
    showViewer(*viewer_);
}

void TForm1::showViewer(Tshowfullpicture& viewer)
{
    viewer.exec();
}

void TForm1::handPreviewTo(Tshowfullpicture& viewer)
{
    fitPreviewInto(kViewerPreviewBox);
    viewer.showEntry(previewPicture_,
                     previewEntryExists() ? ListView1->item(PreviewIndex)->text()
                                          : QString::fromLatin1(kUnableToAccess),
                     useitforthegallery->isChecked());
}

}  // namespace windows
