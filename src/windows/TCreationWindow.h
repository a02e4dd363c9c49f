#pragma once
// The busy window: a small elliptic window at the top centre of the screen with two rows of
// running lamps, shown while the thumbnailer works. Created once at start-up; its lamp state
// lives on between runs. Nothing in it can fail.
#include "windows/LedAnimation.h"

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

namespace controls {
class TFormAutoSize;
}

namespace windows {

class TCreationWindow : public QWidget {
    Q_OBJECT
public:
    explicit TCreationWindow(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Image2;
    QTimer* Timer1;
    controls::TFormAutoSize* FormAutoSize1;
    LedAnimationState LedState;

    void FormCreate();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPixmap LedAniMotion[10];
};

}  // namespace windows
