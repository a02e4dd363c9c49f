// The handlers of the option tabs: the command texts with their guard, the start number, the
// enabling rules, and the named option sets of the "Command options" tab and the File menu.
#include "windows/TForm1.h"

#include "generator/CommandGuard.h"
#include "options/NamedOptionSets.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TSpinButton.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace windows {
namespace {
// Upper bound checked by the up steps of the start number.
constexpr qint64 kHighestStartNumber = 500000;

// Links an option key to both the edit (a member pointer into TForm1) and the matching
// TCommandOptions field, so one loop can copy in either direction.
struct CommandText {
    const char* key;  // the option files' key
    QLineEdit* TForm1::*edit;
    QString options::TCommandOptions::*text;
};
// ShowAppliedCommandText looks up rows by key; for example, "NEXT" selects Next_label and
// NextText.
constexpr CommandText kCommandTexts[] = {
    {"NEXT", &TForm1::Next_label, &options::TCommandOptions::NextText},
    {"PREV", &TForm1::previous_label, &options::TCommandOptions::PreviousText},
    {"FIRS", &TForm1::first_label, &options::TCommandOptions::FirstText},
    {"LAST", &TForm1::Last_label, &options::TCommandOptions::LastText},
    {"FREE", &TForm1::freetext, &options::TCommandOptions::FreeText},
};
}  // namespace

void TForm1::connectOptionTabHandlers()
{
    connect(TabControl1, &controls::TButtonTabs::OnEnter, this, &TForm1::TabControl1Enter);
    connect(Next_label, &QLineEdit::textChanged, this, &TForm1::Next_labelChange);
    connect(previous_label, &QLineEdit::textChanged, this, &TForm1::previous_labelChange);
    connect(first_label, &QLineEdit::textChanged, this, &TForm1::first_labelChange);
    connect(Last_label, &QLineEdit::textChanged, this, &TForm1::Last_labelChange);
    connect(freetext, &QLineEdit::textChanged, this, &TForm1::freetextChange);
    connect(SpinButton1, &controls::TSpinButton::OnUpClick, this, &TForm1::SpinButton1UpClick);
    connect(SpinButton1, &controls::TSpinButton::OnDownClick, this, &TForm1::SpinButton1DownClick);
    connect(SpinButton2, &controls::TSpinButton::OnUpClick, this, &TForm1::SpinButton2UpClick);
    connect(SpinButton2, &controls::TSpinButton::OnDownClick, this, &TForm1::SpinButton2DownClick);
    connect(SpinButton3, &controls::TSpinButton::OnUpClick, this, &TForm1::SpinButton3UpClick);
    connect(SpinButton3, &controls::TSpinButton::OnDownClick, this, &TForm1::SpinButton3DownClick);
    connect(Button22, &QPushButton::clicked, this, &TForm1::Button22Click);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm1::ScrollBar4Change);
    connect(usedifferentfirst, &QCheckBox::toggled, this, &TForm1::usedifferentfirstClick);
    connect(AspectRatio, &QCheckBox::toggled, this, &TForm1::AspectRatioClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
    connect(Loadcompleteconfiguration1, &QAction::triggered, this,
            &TForm1::Loadcompleteconfiguration1Click);
    connect(Savecompleteconfiguration1, &QAction::triggered, this,
            &TForm1::Savecompleteconfiguration1Click);
}

// Entering the tab control while tab 0 is selected re-runs the switch, so Panel10 and the
// thumbnail list are shown again.
void TForm1::TabControl1Enter()
{
    if (TabControl1->TabIndex() == 0)
        TabControl1Change();
}

// The guard returns a value only when the text for this command has to be replaced; otherwise the
// edit is left as typed.
void TForm1::guardCommandEdit(QLineEdit* edit, const char* command)
{
    // Setting the cleaned text is a change of its own: the guard runs again for the next
    // occurrence, with its own warning.
    if (const auto cleaned = generator::GuardCommandText(generator::GuardOwner::MainWindow,
                                                         edit->text(), QLatin1String(command)))
        edit->setText(*cleaned);
}

void TForm1::Next_labelChange() { guardCommandEdit(Next_label, "$next$"); }
void TForm1::previous_labelChange() { guardCommandEdit(previous_label, "$previous$"); }
void TForm1::first_labelChange() { guardCommandEdit(first_label, "$first$"); }
void TForm1::Last_labelChange() { guardCommandEdit(Last_label, "$last$"); }
void TForm1::freetextChange() { guardCommandEdit(freetext, "$freetext$"); }

// Keys that are not in kCommandTexts change nothing. Writing the loaded text into the edit fires
// its guard, and the edit's text is then copied back, so commands holds the text as it finally
// stands in the edit.
void TForm1::ShowAppliedCommandText(QLatin1String key, options::TCommandOptions& commands)
{
    for (const CommandText& c : kCommandTexts) {
        if (key != QLatin1String(c.key))
            continue;
        QLineEdit* edit = this->*c.edit;
        edit->setText(commands.*c.text);
        commands.*c.text = edit->text();
    }
}

// The display is refreshed even when the step is refused.
void TForm1::stepStartNumber(bool condition, qint64 step)
{
    if (condition)
        StartNumber += step;
    ShowStartNumber(StartNumber);
}

// A step of 10 or 100 that would cross a bound is not taken at all.
void TForm1::SpinButton1UpClick() { stepStartNumber(StartNumber < kHighestStartNumber - 100, 100); }
// The limits keep the number at 1 or above. For example, 101 does not go down by 100, but 102 goes
// to 2.
void TForm1::SpinButton1DownClick() { stepStartNumber(StartNumber > 101, -100); }
void TForm1::SpinButton2UpClick() { stepStartNumber(StartNumber < kHighestStartNumber - 10, 10); }
void TForm1::SpinButton2DownClick() { stepStartNumber(StartNumber > 11, -10); }
// Only this step reaches the upper bound: 499999 + 1 gives 500000. The 100-step stops below it,
// since 499899 + 100 is 499999.
void TForm1::SpinButton3UpClick() { stepStartNumber(StartNumber < kHighestStartNumber, 1); }
void TForm1::SpinButton3DownClick() { stepStartNumber(StartNumber > 1, -1); }

void TForm1::Button22Click()
{
    StartNumber = 1;
    ShowStartNumber(StartNumber);
}

// The scroll bar changes how the number is formatted, so the same number is shown again.
void TForm1::ScrollBar4Change()
{
    ShowStartNumber(StartNumber);
}

void TForm1::usedifferentfirstClick()
{
    differentfilename->setEnabled(usedifferentfirst->isChecked());
}

void TForm1::AspectRatioClick()
{
    // All eight fixed-size choices follow the AspectRatio box together.
    for (QRadioButton* size : {x100100, x200200, x300300, x400400, x320240, x640480, x800600, x1024768})
        size->setEnabled(AspectRatio->isChecked());
}

// The current edit texts are copied in first, so keys the dialog does not load keep their
// on-screen values. Each key applied is pushed to its edit through ShowAppliedCommandText. When
// the dialog returns a text, it is shown in Label54.
void TForm1::BitBtn3Click()
{
    options::TCommandOptions commands;
    for (const CommandText& c : kCommandTexts)
        commands.*c.text = (this->*c.edit)->text();
    const auto shown = options::loadCommandConfigByDialog(
        commands, [this, &commands](QLatin1String key) { ShowAppliedCommandText(key, commands); });
    if (shown)
        Label54->setText(*shown);
}

// The edits' current texts are saved; a returned text is shown in Label54, as after loading.
void TForm1::BitBtn4Click()
{
    options::TCommandOptions commands;
    for (const CommandText& c : kCommandTexts)
        commands.*c.text = (this->*c.edit)->text();
    if (const auto shown = options::saveCommandConfigByDialog(commands))
        Label54->setText(*shown);
}

void TForm1::Loadcompleteconfiguration1Click()
{
    // Without the option-file handler, the menu entry does nothing.
    if (optionFiles_)
        optionFiles_->loadCompleteConfiguration();
}

void TForm1::Savecompleteconfiguration1Click()
{
    if (optionFiles_)
        optionFiles_->saveCompleteConfiguration();
}

}  // namespace windows
