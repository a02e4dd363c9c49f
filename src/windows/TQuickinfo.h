#pragma once
// The legend window: explains the tool symbols of the main window and its two indicators.
// Created once at start-up, shown modally from the help menu; "Close" ends it with 1, the
// title bar's close with 2. Nothing in it can fail.
#include <QDialog>

class QLabel;
class QPushButton;

namespace controls {
class TFormAutoSize;
class TrectLabel;
}  // namespace controls

namespace windows {

class TQuickinfo : public QDialog {
    Q_OBJECT
public:
    explicit TQuickinfo(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
    QLabel* Image6;
    QLabel* Image7;
    QLabel* Image8;
    controls::TrectLabel* sortinglistindicator;
    controls::TrectLabel* neededfilesindicator;
    QPushButton* Button1;
    controls::TFormAutoSize* FormAutoSize1;

    void Button1Click();

    // Qt's reject (Esc, the close box) ends with 2, as a Windows dialog does.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace windows
