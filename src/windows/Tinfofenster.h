#pragma once
// The info window: a frameless picture card with the program name, the maker's links and a
// blinking banner. Created once at start-up and only shown and hidden; the main window shows it
// as a splash at start and while closing. Nothing in it can fail.
#include "windows/Edition.h"

#include <QWidget>

class QLabel;
class QFrame;
class QTimer;

namespace controls {
class TFormAutoSize;
class TMoverLabel;
class TrectLabel;
class TURLLabel;
}  // namespace controls

namespace windows {

class Tinfofenster : public QWidget {
    Q_OBJECT
public:
    // The version-2 card names its program and version and does not blink.
    explicit Tinfofenster(QWidget* parent = nullptr, Edition edition = Edition::Version3);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label11;
    controls::TMoverLabel* MoverLabel1;
    QLabel* Label2;  // the maker line
    controls::TURLLabel* URLLabel1;  // mail
    controls::TURLLabel* URLLabel2;  // web
    QFrame* Panel1;
    controls::TrectLabel* rectLabel1;
    QTimer* Timer1;
    controls::TFormAutoSize* FormAutoSize1;

    // Handlers.
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void MoverLabel1MouseEnter();
    void MoverLabel1MouseLeave();
    void MoverLabel1Click();

private:
    Edition edition_;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace windows
