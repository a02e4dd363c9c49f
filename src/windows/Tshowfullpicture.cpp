#include "windows/Tshowfullpicture.h"

#include "windows/PictureFit.h"
#include "windows/TForm1.h"
#include "windows/WindowSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QVBoxLayout>

namespace windows {
namespace {
constexpr int kPanelHeight = 25;

QAction* barItem(QMenuBar* bar, const char* name, const char* caption)
{
    QAction* action = bar->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}
}  // namespace

Tshowfullpicture::Tshowfullpicture(QWidget* parent, Edition edition)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      edition_(edition)
{
    setUpWindow(this, "showfullpicture", QStringLiteral("Show picture"), 800, 600);
    if (edition == Edition::Version2) {
        setMinimumSize(300, 300);
    } else {
        setMinimumSize(400, 400);
        setMaximumSize(1024, 768);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    layout->setMenuBar(MainMenu1);
    previouspicture1 = barItem(MainMenu1, "previouspicture1", "Previous picture");
    next1 = barItem(MainMenu1, "next1", "Next Picture");
    N1 = barItem(MainMenu1, "N1", "<");
    back1 = barItem(MainMenu1, "back1", "Back");
    Filename1 = barItem(MainMenu1, "Filename1", ">");
    Filename2 = barItem(MainMenu1, "Filename2", "Filename:");
    name1 = barItem(MainMenu1, "name1", "name");
    shownName_ = QStringLiteral("name");

    ClientArea = named<QWidget>(this, "ClientArea");
    ClientArea->setAutoFillBackground(true);
    layout->addWidget(ClientArea);
    Panel1 = named<QFrame>(ClientArea, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(0, 0, width(), kPanelHeight);
    Panel1->setAttribute(Qt::WA_NoMousePropagation);  // only the free client area closes
    fullpicturechecked = named<QCheckBox>(Panel1, "fullpicturechecked",
                                          QStringLiteral("Use it for the gallery"));
    fullpicturechecked->setGeometry(6, 3, 200, 19);
    Image1 = named<QLabel>(ClientArea, "Image1");
    Image1->setScaledContents(true);
    Image1->setGeometry(0, kPanelHeight, 0, 0);
    Image1->lower();

    ClientArea->installEventFilter(this);
    Image1->installEventFilter(this);
    connect(previouspicture1, &QAction::triggered, this, &Tshowfullpicture::previouspicture1Click);
    connect(next1, &QAction::triggered, this, &Tshowfullpicture::next1Click);
    connect(back1, &QAction::triggered, this, &Tshowfullpicture::back1Click);
    // A click only: the viewer's own updates of the box must not write back.
    connect(fullpicturechecked, &QCheckBox::clicked, this,
            &Tshowfullpicture::fullpicturecheckedClick);
    setWindowState(Qt::WindowMaximized);
}

void Tshowfullpicture::setPicture(const QImage& picture)
{
    if (picture.isNull()) {
        Image1->clear();
        Image1->resize(0, 0);
        Image1->hide();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(picture));
    Image1->resize(picture.size());
    Image1->show();
}

void Tshowfullpicture::setShownName(const QString& name)
{
    shownName_ = name;
    QString shown = name;
    name1->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Tshowfullpicture::FitViewerPreview()
{
    if (!form_)
        return;
    QLabel* preview = form_->previewimage;
    if (const std::optional<generator::VisiblePictureSize> fitted =
            FitWithoutEnlarging(preview->size(), kViewerPreviewBox)) {
        FittedSize = *fitted;
        preview->resize(fitted->Width2, fitted->Height2);
    }
}

void Tshowfullpicture::FitViewerImage(QLabel* image, int boxWidth, int boxHeight)
{
    if (const std::optional<generator::VisiblePictureSize> fitted = FitWithoutEnlarging(
            image->size(), QSize(boxWidth, boxHeight - Panel1->height() - 1))) {
        FittedSize = *fitted;
        image->resize(fitted->Width2, fitted->Height2);
    }
}

void Tshowfullpicture::CentreImage()
{
    Image1->move(CentredIn(Image1->size(), ClientArea->size()));
}

void Tshowfullpicture::ShowViewerPicture(int step)
{
    if (!form_)
        return;
    QListWidget* list = form_->ListView1;
    const int n = list->count();
    qint32& index = form_->PreviewIndex;
    if (step < 0) {
        --index;
        if (index < 0)
            index = n - 1;
    } else if (step > 0) {
        ++index;
        if (index >= n)
            index = 0;
    } else if (index >= n) {
        index = 0;
    }
    // An empty list, or an index the list does not have: no item to read or write, and no
    // picture of an entry that is gone.
    if (index < 0 || index >= n) {
        setPicture(QImage());
        setShownName(QString::fromLatin1(kUnableToAccess));
        return;
    }
    const QString name = list->item(index)->text();
    if (form_->loadPreviewPicture(form_->GetPictureDir() + name)) {
        FitViewerPreview();
        QLabel* preview = form_->previewimage;
        preview->show();
        form_->Label47->setText(QString::number(preview->width()) + QLatin1Char('x')
                                + QString::number(preview->height()));
        form_->showpic->show();
        setPicture(form_->previewPicture());
        FitViewerImage(Image1, ClientArea->width(), ClientArea->height() - Panel1->height());
        CentreImage();
    } else {
        // The name of the entry that failed, and no picture: the box below acts on this entry.
        setPicture(QImage());
    }
    setShownName(name);
    const bool checked = list->item(index)->checkState() == Qt::Checked;
    form_->useitforthegallery->setChecked(checked);
    fullpicturechecked->setChecked(checked);
}

void Tshowfullpicture::previouspicture1Click() { ShowViewerPicture(-1); }
void Tshowfullpicture::next1Click() { ShowViewerPicture(+1); }
void Tshowfullpicture::back1Click() { done(1); }

void Tshowfullpicture::fullpicturecheckedClick()
{
    if (!form_)
        return;
    const int index = form_->PreviewIndex;
    if (index < 0 || index >= form_->ListView1->count())
        return;
    const bool checked = fullpicturechecked->isChecked();
    form_->ListView1->item(index)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    form_->useitforthegallery->setChecked(checked);
}

void Tshowfullpicture::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (edition_ == Edition::Version3)
        ShowViewerPicture(0);
    else
        FormResize();
}

void Tshowfullpicture::FormResize()
{
    if (!form_)
        return;
    // The picture the preview shows now; an empty one is not fitted (nothing to divide by).
    setPicture(form_->previewPicture());
    fullpicturechecked->setChecked(form_->useitforthegallery->isChecked());
    FitViewerImage(Image1, ClientArea->width(), ClientArea->height() - Panel1->height());
    FitViewerPreview();
    CentreImage();
    const int index = form_->PreviewIndex;
    QListWidget* list = form_->ListView1;
    setShownName(index >= 0 && index < list->count() ? list->item(index)->text()
                                                     : QString::fromLatin1(kUnableToAccess));
}

void Tshowfullpicture::closeEvent(QCloseEvent* event)
{
    event->accept();
    done(1);
}

bool Tshowfullpicture::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (edition_ == Edition::Version2)
            return true;  // the version-2 viewer is closed by "Back" or its close box only
        done(1);  // a click on the picture or on the free client area closes the viewer
        return true;
    }
    if (watched == ClientArea && event->type() == QEvent::Resize) {
        Panel1->setGeometry(0, 0, ClientArea->width(), kPanelHeight);
        if (isVisible()) {
            if (edition_ == Edition::Version2)
                FormResize();
            else
                ShowViewerPicture(0);
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace windows
