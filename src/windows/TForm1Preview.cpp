// The picture preview of the main window: opening it from the thumbnail list, stepping, the
// "use it for the gallery" box and the full-picture viewer it opens.
#include "windows/TForm1.h"

#include "windows/PictureFit.h"
#include "windows/PictureLoading.h"
#include "windows/ProgramWindows.h"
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

bool TForm1::loadPreviewPicture(const QString& path)
{
    previewimage->hide();
    const std::optional<QImage> picture = LoadPicture(path);
    if (!picture)
        return false;
    previewPicture_ = *picture;
    previewimage->setPixmap(QPixmap::fromImage(previewPicture_));
    previewimage->resize(previewPicture_.size());
    return true;
}

void TForm1::FitPreviewImage()
{
    // previewimage has the picture's own size when this is called.
    const std::optional<generator::VisiblePictureSize> fitted =
        FitWithoutEnlarging(previewimage->size(), kPreviewBox);
    if (!fitted)
        return;
    VisiblePictureSize = *fitted;
    previewimage->resize(fitted->Width2, fitted->Height2);
}

void TForm1::showPreviewOf(int index)
{
    // An entry that is gone or a picture that cannot be loaded ends this silently.
    if (index < 0 || index >= ListView1->count())
        return;
    const QString name = ListView1->item(index)->text();
    if (!loadPreviewPicture(GetPictureDir() + name))
        return;
    FitPreviewImage();
    previewimage->show();
    Label45->setText(name);
    showpic->move(kPreviewPlace);
    Label47->setText(QString::number(previewimage->width()) + QLatin1Char('x')
                     + QString::number(previewimage->height()));
    showpic->show();
    showpic->raise();
}

void TForm1::ListView1DblClick()
{
    const QList<QListWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty())
        return;
    PreviewIndex = ListView1->row(selected.constFirst());
    showPreviewOf(PreviewIndex);
    if (PreviewIndex >= 0 && PreviewIndex < ListView1->count())
        useitforthegallery->setChecked(ListView1->item(PreviewIndex)->checkState() == Qt::Checked);
}

void TForm1::stepPreview(int step)
{
    // Back wraps only below the first entry, on only past the last: an index the list no
    // longer has moves by one on the way back.
    PreviewIndex += step;
    if (step < 0 && PreviewIndex < 0)
        PreviewIndex = ListView1->count() - 1;
    else if (step > 0 && PreviewIndex >= ListView1->count())
        PreviewIndex = 0;
    showPreviewOf(PreviewIndex);
    if (windows_ && previewimage->isVisible())
        windows_->showfullpicture->CentreImage();
    // An index that names no entry (the list shrank) leaves the box and the list alone.
    if (PreviewIndex >= 0 && PreviewIndex < ListView1->count())
        useitforthegallery->setChecked(ListView1->item(PreviewIndex)->checkState() == Qt::Checked);
}

void TForm1::Button26Click() { stepPreview(-1); }
void TForm1::Button27Click() { stepPreview(+1); }

void TForm1::useitforthegalleryClick()
{
    if (PreviewIndex < 0 || PreviewIndex >= ListView1->count())
        return;
    ListView1->item(PreviewIndex)->setCheckState(useitforthegallery->isChecked() ? Qt::Checked
                                                                                 : Qt::Unchecked);
}

void TForm1::Button24Click()
{
    showpic->hide();
}

void TForm1::Button25Click()
{
    Tshowfullpicture* viewer = fullPictureViewer();
    if (!viewer)
        return;
    // The preview takes its picture's own size again; the viewer gets the picture at that size.
    previewimage->resize(previewPicture_.size());
    viewer->setPicture(previewPicture_);
    viewer->fullpicturechecked->setChecked(useitforthegallery->isChecked());
    const QSize client = viewer->ClientArea->size();
    if (const std::optional<generator::VisiblePictureSize> fitted = FitWithoutEnlarging(
            viewer->Image1->size(), ViewerImageBox(client, viewer->Panel1->height()))) {
        VisiblePictureSize = *fitted;
        viewer->Image1->resize(fitted->Width2, fitted->Height2);
    }
    FitPreviewImage();
    const auto placeAndName = [this, viewer] {
        viewer->CentreImage();
        const bool exists = PreviewIndex >= 0 && PreviewIndex < ListView1->count();
        viewer->setShownName(exists ? ListView1->item(PreviewIndex)->text()
                                    : QString::fromLatin1(kUnableToAccess));
    };
    showViewer(*viewer, placeAndName);
}

Tshowfullpicture* TForm1::fullPictureViewer() const
{
    return windows_ ? windows_->showfullpicture.get() : nullptr;
}

void TForm1::showViewer(Tshowfullpicture& viewer, const std::function<void()>& placeAndName)
{
    viewer.exec();
    placeAndName();
}

}  // namespace windows
