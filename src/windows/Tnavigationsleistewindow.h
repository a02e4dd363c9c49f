#pragma once
// The navigation-bar options window: texts, switches, link count and font size of $NAVIGATE$,
// and the plain-text and extension switches of $APAGE$, $NPAGE$ and $PPAGE$. Created once at
// start-up and shown modally; the generator reads its controls, the option files fill them.
// Both of its ways out end it with 1. Nothing in it can fail.
#include "options/OptionGroups.h"
#include "windows/controls/TModalDialog.h"

#include <QLatin1String>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace controls {
class TFormAutoSize;
class TRadioGroup;
class TSpinButton;
}  // namespace controls

namespace windows {

class Tnavigationsleistewindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tnavigationsleistewindow(QWidget* parent = nullptr);

    // --- Handlers.
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void ScrollBar1Change();
    void Button1Click();
    // The title bar's close button ends the window like "Close".
    void reject() override { done(1); }

    // --- The values as the controls hold them, and a value read from the option file (by
    // its key, "NFIR"), shown at once so the control's change handling runs.
    options::TNavigationOptions navigationOptions() const;
    void takeOption(QLatin1String key, const options::TNavigationOptions& from);
    void takeOptions(const options::TNavigationOptions& from);

    QTabWidget* PageControl1;
    QWidget* navigateoptionspanel;
    QCheckBox* nav_use_first;
    QLineEdit* nav_edit_first;
    QCheckBox* nav_use_prev;
    QLineEdit* nav_edit_prev;
    QCheckBox* nav_use_next;
    QLineEdit* nav_edit_next;
    QCheckBox* nav_use_last;
    QLineEdit* nav_edit_last;
    QLineEdit* nav_edit_linkseparator;
    controls::TRadioGroup* RadioGroup1;
    controls::TSpinButton* SpinButton1;
    QLabel* Label21;
    QScrollBar* ScrollBar1;  // never visible: holds the link count

    QWidget* pagenameoptionpanel;
    QCheckBox* plain1;
    QCheckBox* plain2;
    QCheckBox* plain3;
    QCheckBox* show1;
    QCheckBox* show2;
    QCheckBox* show3;

    QPushButton* Button1;
    controls::TFormAutoSize* FormAutoSize1;

private:
    void buildNavigatePage();
    void buildPageNamePage();
};

}  // namespace windows
