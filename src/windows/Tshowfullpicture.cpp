/*
 * Builds the picture viewer dialog: a menu bar of plain actions, and a client area with a
 * check-box panel on top and a scaled label holding the picture below it. The owner feeds entries
 * through showEntry or showNoEntry and receives stepAsked and tickClicked. In version 3 the viewer
 * emits stepAsked(0) on every show and on-screen resize so the owner resends the current entry,
 * while version 2 just refits the picture it holds. An event filter on the client area and the
 * picture handles both the closing click and the refit on resize.
 */
#include "windows/Tshowfullpicture.h"

#include "windows/PictureFit.h"
#include "windows/WindowSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace windows {
namespace {
// Height of the check-box strip; the picture area starts below it.
constexpr int kPanelHeight = 25;

// Adds a top-level item directly to the menu bar and sets its object name so it can be found by
// name.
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
    // Kept equal to name1's caption, so shownName matches it before the first entry arrives.
    shownName_ = QStringLiteral("name");

    ClientArea = named<QWidget>(this, "ClientArea");
    ClientArea->setAutoFillBackground(true);
    layout->addWidget(ClientArea);
    Panel1 = named<QFrame>(ClientArea, "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Initial width only; the resize filter widens the panel along with the client area.
    Panel1->setGeometry(0, 0, width(), kPanelHeight);
    Panel1->setAttribute(Qt::WA_NoMousePropagation);  // only the free client area closes
    fullpicturechecked = named<QCheckBox>(Panel1, "fullpicturechecked",
                                          QStringLiteral("Use it for the gallery"));
    fullpicturechecked->setGeometry(6, 3, 200, 19);
    Image1 = named<QLabel>(ClientArea, "Image1");
    Image1->setScaledContents(true);
    // Zero size until an entry arrives; y = kPanelHeight keeps it below the panel.
    Image1->setGeometry(0, kPanelHeight, 0, 0);
    // Stacked under Panel1 so the panel stays on top wherever the two overlap.
    Image1->lower();

    // Presses on these two widgets are caught by eventFilter, and ClientArea's resizes also refit
    // the picture.
    ClientArea->installEventFilter(this);
    Image1->installEventFilter(this);
    connect(previouspicture1, &QAction::triggered, this, &Tshowfullpicture::previouspicture1Click);
    connect(next1, &QAction::triggered, this, &Tshowfullpicture::next1Click);
    connect(back1, &QAction::triggered, this, &Tshowfullpicture::back1Click);
    // A click only: the viewer's own updates of the box must not write back.
    connect(fullpicturechecked, &QCheckBox::clicked, this,
            &Tshowfullpicture::fullpicturecheckedClick);
    // Maximizing resizes ClientArea before the dialog is visible, so the filter takes the
    // FormResize branch. That branch does nothing while no picture is held.
    setWindowState(Qt::WindowMaximized);
}

void Tshowfullpicture::showEntry(const QImage& picture, const QString& name, bool checked)
{
    picture_ = picture;
    if (picture_.isNull()) {
        Image1->clear();
        // A null picture leaves Image1 empty and zero-sized, so nothing of an earlier entry shows.
        Image1->resize(0, 0);
        Image1->hide();
    } else {
        Image1->setPixmap(QPixmap::fromImage(picture_));
        Image1->show();
        fitPicture();
    }
    setShownName(name);
    fullpicturechecked->setChecked(checked);
}

void Tshowfullpicture::showNoEntry()
{
    // Passes the box's current state back in, so showEntry leaves the tick unchanged.
    showEntry(QImage(), QString::fromLatin1(kUnableToAccess), fullpicturechecked->isChecked());
}

void Tshowfullpicture::setShownName(const QString& name)
{
    shownName_ = name;
    QString shown = name;
    // QAction treats a single & as a mnemonic marker, so doubling shows it literally: "a&b" is set
    // as "a&&b", while shownName_ keeps "a&b".
    name1->setText(shown.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Tshowfullpicture::fitPicture()
{
    if (picture_.isNull())
        return;
    // When FitWithoutEnlarging yields no size, Image1 keeps its current size but is still centred
    // below.
    if (const std::optional<generator::VisiblePictureSize> fitted = FitWithoutEnlarging(
            picture_.size(), ViewerImageBox(ClientArea->size(), Panel1->height()))) {
        Image1->resize(fitted->Width2, fitted->Height2);
    }
    Image1->move(CentredIn(Image1->size(), ClientArea->size()));
}

void Tshowfullpicture::previouspicture1Click() { emit stepAsked(-1); }
void Tshowfullpicture::next1Click() { emit stepAsked(+1); }
void Tshowfullpicture::back1Click() { done(1); }

void Tshowfullpicture::fullpicturecheckedClick()
{
    emit tickClicked(fullpicturechecked->isChecked());
}

void Tshowfullpicture::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Version 3 asks the owner to resend the current entry; version 2 refits what it already
    // holds.
    if (edition_ == Edition::Version3)
        emit stepAsked(0);
    else
        FormResize();
}

void Tshowfullpicture::FormResize()
{
    fitPicture();
}

void Tshowfullpicture::closeEvent(QCloseEvent* event)
{
    // Accepted, then ended through done(1), so closing from the title bar gives the same result as
    // Back.
    event->accept();
    done(1);
}

bool Tshowfullpicture::eventFilter(QObject* watched, QEvent* event)
{
    // Covers presses on ClientArea and Image1 only; presses on the panel stop there because of
    // WA_NoMousePropagation.
    if (event->type() == QEvent::MouseButtonPress) {
        if (edition_ == Edition::Version2)
            return true;  // the version-2 viewer is closed by "Back" or its close box only
        done(1);  // a click on the picture or on the free client area closes the viewer
        return true;
    }
    if (watched == ClientArea && event->type() == QEvent::Resize) {
        // The panel always spans the full client width.
        Panel1->setGeometry(0, 0, ClientArea->width(), kPanelHeight);
        // Version 3 reads the entry again when it is resized on screen; otherwise the picture
        // held keeps its place in the new client area.
        if (isVisible() && edition_ == Edition::Version3)
            emit stepAsked(0);
        else
            FormResize();
    }
    // Other events, and resizes after they are handled here, go on to QDialog's usual handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace windows
