#pragma once
// The copy window: copies the pictures ticked in the main window's thumbnail list from the
// picture directory into the destination directory, under their own names or new ones (a fixed
// part before or after the name or a running number, optionally in lower or upper case).
// Created once at start-up, shown modally by the main window; it has no close box and Esc does
// nothing: "Close" leaves it, and so does a close request that a window manager sends anyway
// (it may draw a close box of its own). While a copy runs, nothing can start another copy, change the
// destination or close the window. Pictures that could not be copied are counted and named in
// the closing box; nothing else is reported.
#include "generator/PictureCopy.h"
#include "options/OptionGroups.h"
#include "windows/Edition.h"
#include "windows/controls/TModalDialog.h"

#include <QStringList>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace controls {
class TFormAutoSize;
class TLimitedEdit;
class TSpinButton;
}  // namespace controls

namespace windows {

class TForm1;
class Tdestinationwin;

class Tcopywin : public controls::TModalDialog {
    Q_OBJECT
public:
    // The version-2 copy window has a system menu, a minimise box and a close box; its counter starts at 1 and it waits 10 ms after each picture.
    explicit Tcopywin(QWidget* parent = nullptr, Edition edition = Edition::Version3);

    // The main window (picture directory, DestinationDir, Label48) and the destination window.
    void setWindows(TForm1* form, Tdestinationwin* destination);

    // --- State that lasts for the whole run of the program.
    qint64 CopyCounter = 0;
    int CopyCounterDigits = 4;
    QString CopyBaseName;
    QString UseDestinationAfterCopy;
    // The pictures to copy, in list order (names in the picture directory): the sorting-list
    // window's list, rebuilt from the ticked thumbnails before each opening.
    QStringList Dateiliste;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    controls::TLimitedEdit* Edit1;
    controls::TLimitedEdit* Edit2;
    controls::TLimitedEdit* Edit3;
    controls::TLimitedEdit* Edit4;
    QLabel* Label5;
    QLabel* Label6;
    controls::TSpinButton* SpinButton1;
    controls::TSpinButton* SpinButton2;
    controls::TSpinButton* SpinButton3;
    controls::TSpinButton* SpinButton4;
    QPushButton* Button1;
    QLabel* Label7;
    QLabel* Label8;
    QCheckBox* specialdownup;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QCheckBox* CheckBox2;
    QProgressBar* ProgressBar1;
    QLabel* Label9;
    QPushButton* Button3;
    QPushButton* Button4;
    QCheckBox* CheckBox1;
    QPushButton* Button2;
    controls::TFormAutoSize* FormAutoSize1;

    // --- Handlers.
    void FormCreate();
    void FormShow();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();  // any of the four pattern radios
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void SpinButton3UpClick();
    void SpinButton3DownClick();
    void SpinButton4UpClick();
    void SpinButton4DownClick();
    void Button1Click();  // Reset
    void specialdownupClick();
    void RadioButton7Click();
    void RadioButton8Click();
    void Button3Click();  // Copy pictures
    void Button4Click();  // Select directory
    void Button2Click();  // Close

    void BuildExampleName();
    void ShowCopyCounter(qint64 counter);
    void EnableNamePatterns();
    void DisableNamePatterns();

    // The naming the controls show now.
    generator::CopyNaming naming() const;
    bool copyRunning() const { return copyRunning_; }

    // The four name parts, as the main options hold them. Loading shows each part whole
    // (the 20-character limit is for typing) without checking its pattern radio; a part that
    // could lead out of the destination is refused with an "ERROR" box and the edit keeps its text.
    void fillNameParts(options::TAdditionalOptions& into) const;
    void takeNameParts(const options::TAdditionalOptions& from);

    void reject() override {}  // Esc does nothing

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Edition edition_;
    void editChanged(int index);
    void editEdited(int index);
    void stepCounter(qint64 step);
    void stepDigits(int step);
    void setCopyRunning(bool running);
    void nameControlsEnabled(bool enabled);

    std::array<controls::TLimitedEdit*, 4> edits_{};
    std::array<QRadioButton*, 4> patterns_{};
    std::array<QString, 4> lastTexts_{};
    QButtonGroup* mainChoice_;
    QButtonGroup* patternChoice_;
    QButtonGroup* caseChoice_;
    TForm1* form_ = nullptr;
    Tdestinationwin* destination_ = nullptr;
    bool copyRunning_ = false;
};

}  // namespace windows
