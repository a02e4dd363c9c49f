#pragma once
// The full-picture viewer: the picture of the main window's preview as large as the window
// allows (never enlarged), stepping through the thumbnail list with wrap-around and a box that
// ticks the shown picture for the gallery. Created once at start-up, shown modally by the
// preview's "Show full picture"; every way of closing it ends it with 1. Keys do nothing. A
// picture that cannot be loaded is not reported: the viewer names it and shows no picture, so
// the box acts on the picture named.
#include "generator/PageHelpers.h"

#include "windows/Edition.h"

#include <QDialog>
#include <QImage>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;

namespace windows {

class TForm1;

// The name item's text when the index names no entry of the thumbnail list.
inline constexpr const char* kUnableToAccess = "*ERROR* Unable to access !";

class Tshowfullpicture : public QDialog {
    Q_OBJECT
public:
    // The version-2 viewer: 300 x 300 at the least and no largest size, a click closes nothing,
    // and every resize shows the picture the main window's preview holds (FormResize).
    explicit Tshowfullpicture(QWidget* parent = nullptr, Edition edition = Edition::Version3);
    void FormResize();

    // The main window whose thumbnail list, preview and index the viewer works on.
    void setMainWindow(TForm1* form) { form_ = form; }

    QMenuBar* MainMenu1;
    QAction* previouspicture1;
    QAction* next1;
    QAction* N1;
    QAction* back1;
    QAction* Filename1;
    QAction* Filename2;
    QAction* name1;
    // The area below the menu bar (the window's client area).
    QWidget* ClientArea;
    QFrame* Panel1;
    QCheckBox* fullpicturechecked;
    QLabel* Image1;

    // The viewer's own record of its last fitting (the main window's is not touched).
    generator::VisiblePictureSize FittedSize;

    // Step -1, 0 or +1 through the thumbnail list, then show that picture.
    void ShowViewerPicture(int step);
    // Fits the main window's preview (at its picture's own size) into 395 x 254.
    void FitViewerPreview();
    // Fits `image` (at its picture's own size) into the box width x (box height - panel - 1).
    void FitViewerImage(QLabel* image, int boxWidth, int boxHeight);
    // Centres Image1 in the client area.
    void CentreImage();
    // Image1 shows `picture` at its own size; a null picture clears it.
    void setPicture(const QImage& picture);
    // The name item's text (shown with "&" doubled).
    void setShownName(const QString& name);
    QString shownName() const { return shownName_; }

    void previouspicture1Click();
    void next1Click();
    void back1Click();
    void fullpicturecheckedClick();

    void reject() override {}  // Esc does nothing

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TForm1* form_ = nullptr;
    Edition edition_ = Edition::Version3;
    QString shownName_;
};

}  // namespace windows
