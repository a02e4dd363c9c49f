#pragma once
// The hidden-command options window: the texts of the hidden commands with their use switches,
// the link target and alternative texts of the thumbnails and the picture, and the extras under
// each thumbnail. Created once at start-up and shown modally; the generator reads its controls,
// the option files fill them. Its edits never keep a command that would make the page
// replacement find its own result again (a warning, the command is cut); "Back" refuses a
// switched-on hidden command with an empty text. The status lamps of the use switches and the
// navigation-bar window are handed in once every window exists; without them the switches
// light nothing and the navigation button opens nothing.
#include "options/OptionGroups.h"
#include "windows/controls/TModalDialog.h"

#include <QLatin1String>
#include <array>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class TFormAutoSize;
class TMyLed;
class TRadioGroup;
class TrectLabel;
}  // namespace controls

namespace windows {

class Thiddenoptwindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Thiddenoptwindow(QWidget* parent = nullptr);

    // The sorting-list window's " Use " lamps, in row order (comment ... target).
    void setUseLamps(const std::array<controls::TMyLed*, 5>& lamps) { useLamps_ = lamps; }
    // The window Button2 opens.
    void setNavigationWindow(QDialog* window) { navigationWindow_ = window; }
    // Where the ".chd" dialogs start below ("own_config_files/hidden_cfg/").
    QString HiddenConfigBaseDir;

    // --- Handlers.
    void hcommentChange();
    void hauthorChange();
    void hkeywordsChange();
    void hpagetitleChange();
    void htargetChange();
    void alternaalternativePicchange();  // alternativetext
    void alternativePPIICCtextChange();
    void usecommentcommandClick();
    void useauthorcommandClick();
    void usekeywordscommandClick();
    void usepagecommandClick();
    void usetargetcommandClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button1Click();
    void ComboBox1Change(int index);
    void Button2Click();
    void BitBtn3Click();
    void BitBtn4Click();

    // --- The values as the controls hold them, and a value read from an option file (by its
    // key, "COMM"), shown at once: a text runs its guard, and its hint keeps the text as read.
    options::THiddenCommandOptions hiddenOptions() const;
    options::THiddenCommandSwitches hiddenSwitches() const;
    void takeOption(QLatin1String key, const options::THiddenCommandOptions& from);
    void takeOptions(const options::THiddenCommandOptions& from);

    controls::TrectLabel* rectLabel1;
    QPlainTextEdit* Memo1;
    QCheckBox* usecommentcommand;
    QLineEdit* hcomment;
    QCheckBox* useauthorcommand;
    QLineEdit* hauthor;
    QCheckBox* usekeywordscommand;
    QLineEdit* hkeywords;
    QCheckBox* usepagecommand;
    QLineEdit* hpagetitle;
    QCheckBox* usetargetcommand;
    QLineEdit* htarget;
    QComboBox* ComboBox1;

    QFrame* Panel2;
    controls::TRadioGroup* radioalternative;
    QLineEdit* alternativetext;
    controls::TRadioGroup* radioPICalternative;
    QLineEdit* alternativePPIICCtext;
    QGroupBox* GroupBox1;
    QCheckBox* showfilename;
    QCheckBox* showdimensions;
    QCheckBox* showfilesize;
    QPushButton* Button2;

    QFrame* Panel1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn4;
    QPushButton* SpeedButton1;
    QPushButton* SpeedButton2;
    QPushButton* Button1;
    QLabel* Label5;
    controls::TFormAutoSize* FormAutoSize1;

private:
    void buildRows();
    void buildPanel2();
    void buildPanel1();
    void connectHandlers();
    // Cuts each of `commands` (one occurrence each, after its warning) out of the edit's text.
    void guard(QLineEdit* edit, std::initializer_list<const char*> commands);
    void showLamp(size_t row, const QCheckBox* box);
    void setAllSwitches(bool on);

    std::array<controls::TMyLed*, 5> useLamps_{};
    QDialog* navigationWindow_ = nullptr;
};

}  // namespace windows
