#pragma once
// The full-picture viewer: a picture as large as the window allows (never enlarged), its name
// and a box that ticks it for the gallery. Created once at start-up, shown modally by the
// preview's "Show full picture"; every way of closing it ends it with 1. Keys do nothing. It
// shows what its owner, the main window's preview, gives it and reports back: a step through
// the thumbnail list, a click on the box. It holds no index and writes no other window. A picture
// that could not be loaded comes as a null picture under its name: no picture is shown, and the
// box acts on the entry named.
#include "windows/Edition.h"

#include <QDialog>
#include <QImage>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;

namespace windows {

// The name item's text when the index names no entry of the thumbnail list.
inline constexpr const char* kUnableToAccess = "*ERROR* Unable to access !";

class Tshowfullpicture : public QDialog {
    Q_OBJECT
public:
    // The version-2 viewer: 300 x 300 at the least and no largest size, a click closes nothing,
    // showing asks for nothing and a resize fits the picture it holds again (FormResize). The
    // version-3 viewer asks its owner for the entry again whenever it is shown or resized.
    explicit Tshowfullpicture(QWidget* parent = nullptr, Edition edition = Edition::Version3);
    void FormResize();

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

    // Shows `picture` at the largest size the window allows without enlarging it, centred,
    // named `name` (shown with "&" doubled), the box ticked as `checked`. A null picture: none.
    void showEntry(const QImage& picture, const QString& name, bool checked);
    // The owner's index names no entry: no picture, the name says so; the box is left alone.
    void showNoEntry();
    QString shownName() const { return shownName_; }

    void previouspicture1Click();
    void next1Click();
    void back1Click();
    void fullpicturecheckedClick();

    void reject() override {}  // Esc does nothing

signals:
    // The owner moves its index by `step` (-1 back, +1 on, both wrapping; 0 the same entry, on
    // showing and resizing) and answers with showEntry or showNoEntry.
    void stepAsked(int step);
    // The user clicked the box: the entry shown is to be ticked as `checked`.
    void tickClicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the picture held into the client area below the panel and centres it.
    void fitPicture();
    void setShownName(const QString& name);

    Edition edition_ = Edition::Version3;
    QImage picture_;
    QString shownName_;
};

}  // namespace windows
