#pragma once
// The version-2 picture-list window: the run shows it modally with the ticked pictures; the
// user puts them in page order and proceeds (1) or cancels (2, also the close box). Created once
// at start-up and kept hidden; a picture that cannot be previewed leaves the previous preview.
#include "windows/NameSortedList.h"
#include "windows/controls/TModalDialog.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace edition2 {

class Tfilelistwindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tfilelistwindow(QWidget* parent = nullptr);

    // Fills Dateiliste with `pictures`: in sorted order (letter case ignored) while the list
    // sorts, which it does from the start until "Autosort pictures" is checked and unchecked.
    void BuildPictureList(const QStringList& pictures);
    QStringList pictures() const;
    bool sorts() const { return sorted_; }

    QString SortingPreviewDir;  // the picture directory, ending with "/"

    void FormShow();
    void DateilisteClick();
    void BitBtn1Click();  // up
    void BitBtn2Click();  // down
    void BitBtn3Click();  // last
    void BitBtn4Click();  // first
    void CheckBox1Click();
    void Button1Click();  // Proceed
    void Button2Click();  // Cancel

    QLabel* Label1;
    QListWidget* Dateiliste;
    QLabel* Image1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn4;
    QPushButton* BitBtn3;
    QCheckBox* CheckBox1;
    QLabel* Label2;
    QPushButton* Button1;
    QPushButton* Button2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void moveSelected(windows::ListMove move);
    bool sorted_ = true;
    bool MoveGuard = false;
};

}  // namespace edition2
