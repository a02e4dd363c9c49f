#pragma once
// The picture-choice dialog: picks, from the pictures of the directory that the sorting list
// does not hold yet, those to add to it. Two lists: candidates on the left (kept in name order),
// pictures to add on the right (in the order they arrived). Created once at start-up; its only
// caller, "Edit file list" of the sorting-list window, clears and fills the lists, shows it
// modally and on result 1 appends the right list. Nothing in it can fail: a picture that cannot
// be previewed is ignored.
#include "windows/controls/TModalDialog.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QFrame;

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Tfilelistedit : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tfilelistedit(QWidget* parent = nullptr);

    // The main window's picture directory, for the preview (set by the start-up).
    std::function<QString()> PictureDirectory;

    // A candidate for the left list, at its place by name.
    void AddCandidate(const QString& name);

    // Handlers.
    void FormShow();
    void IncludeBtnClick();
    void ExcludeBtnClick();
    void IncAllBtnClick();
    void ExcAllBtnClick();
    void SrcListClick();
    void DstListClick();
    void OKBtnClick();
    void CancelBtnClick();

    // Helpers.
    // Moves the selected entries of `source`, from the last to the first, to the end of
    // `target` (the left list places them by name): several arrive in reverse order.
    void MoveSelectedItems(QListWidget* source, QListWidget* target);
    void UpdateMoveButtons();
    static int FirstSelectedIndex(const QListWidget* list);
    // Selects the entry at `index` (clamped into the list) alone, then buttons and counts.
    void SelectAfterMove(QListWidget* list, int index);

    QLabel* SrcLabel;
    QListWidget* SrcList;
    QLabel* DstLabel;
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    QLabel* Label1;
    QLabel* Label2;
    QFrame* Panel1;
    QLabel* Image1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QLabel* Label3;
    controls::TFormAutoSize* FormAutoSize1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addTo(QListWidget* target, const QString& name);
    void showCounts();
    void preview(const QListWidget* list);
};

}  // namespace windows
