/*
 * Runs the copy window. It copies the pictures in Dateiliste from the main form's picture
 * directory into the destination directory, keeping their original names or building new ones from
 * a pattern of typed name parts and a counter. Naming state lives in the controls and in
 * CopyBaseName, CopyCounter and CopyCounterDigits. naming() reads the controls, and every handler
 * that changes a part ends in BuildExampleName, whose Label8 text is also the name a copy
 * receives. setWindows must be called before copying or picking a destination, and setCopyRunning
 * locks the controls while a copy runs.
 */
#include "windows/Tcopywin.h"

#include "generator/NameChecks.h"
#include "generator/RunMessages.h"
#include "platform/AskingWindow.h"
#include "platform/Events.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "windows/TForm1.h"
#include "windows/Tdestinationwin.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TKeyCharFilter.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TSpinButton.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace windows {
namespace {
// This limit holds for typing. takeNameParts sets loaded parts directly.
constexpr int kNamePartLength = 20;  // what may be typed into a name part
constexpr qint64 kLowestCounter = 1;
// The counter's top, 99999999, has eight digits, matching kMostDigits.
constexpr qint64 kHighestCounter = 99999999;
constexpr int kFewestDigits = 1;
constexpr int kMostDigits = 8;

// The default height is 16. spin passes an empty name for its caption label.
QLabel* text(QWidget* parent, const char* name, const QString& caption, int x, int y, int w,
             int h = 16)
{
    auto* label = named<QLabel>(parent, name, caption);
    label->setGeometry(x, y, w, h);
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* b = named<QPushButton>(parent, name, QString::fromLatin1(caption));
    b->setGeometry(x, y, w, 26);
    // Applies to every button made by this helper.
    b->setAutoDefault(false);  // Enter in an edit must not start a copy or close the window
    return b;
}

// Makes a radio button or check box 20 pixels high with a Latin-1 caption.
template <typename T>
T* placed(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* control = named<T>(parent, name, QString::fromLatin1(caption));
    control->setGeometry(x, y, w, 20);
    return control;
}

// Places a 17-by-26 spin button with its caption label 19 pixels to the right and 5 pixels lower.
controls::TSpinButton* spin(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* s = named<controls::TSpinButton>(parent, name);
    s->setGeometry(x, y, 17, 26);
    text(parent, "", QString::fromLatin1(caption), x + 19, y + 5, 26);
    return s;
}

void refuseNamePart(const QString& part)
{
    platform::MessageBox(QStringLiteral("The name part \"") + part
                             + QStringLiteral("\" is not allowed !\r")
                             + generator::messages::singleEntryRule(QStringLiteral("A name part")),
                         QStringLiteral("ERROR"), platform::MB_OK);
}
}  // namespace

// Version2 gets a system menu, minimise and close buttons. The other edition gets only a title
// bar, since CustomizeWindowHint without the close hint leaves no close box.
Tcopywin::Tcopywin(QWidget* parent, Edition edition)
    : controls::TModalDialog(parent, edition == Edition::Version2
                                         ? Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                               | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                                         : Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      edition_(edition)
{
    setUpWindow(this, "copywin", QStringLiteral("Copy files to destination directory"), 494, 393);
    setFixedSize(494, 393);

    Label1 = text(this, "Label1", QStringLiteral("You have selected 0 pictures for the copy"), 0,
                  0, 494, 26);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("background: #000080; color: white; font-weight: bold;"));
    Label2 = text(this, "Label2", QStringLiteral("You're selected destination directory is:"), 8,
                  32, 440);
    // Stays empty until FormShow fills in the form's destination directory.
    Label3 = text(this, "Label3", QString(), 8, 50, 440);
    Label3->setStyleSheet(QStringLiteral("color: #800000;"));

    RadioButton1 = placed<QRadioButton>(this, "RadioButton1", "Take original filenames", 8, 74, 200);
    RadioButton1->setChecked(true);
    RadioButton2 = placed<QRadioButton>(this, "RadioButton2", "File name options", 8, 96, 200);
    // All radio buttons share one parent, so without separate button groups Qt would make them one
    // exclusive set. There are three groups: original or new names, the four patterns, and the
    // letter case.
    mainChoice_ = new QButtonGroup(this);
    mainChoice_->addButton(RadioButton1);
    mainChoice_->addButton(RadioButton2);

    RadioButton3 = placed<QRadioButton>(this, "RadioButton3", "NEW+original filename", 26, 120, 180);
    RadioButton3->setChecked(true);
    RadioButton4 = placed<QRadioButton>(this, "RadioButton4", "Original filename+NEW", 26, 146, 180);
    RadioButton5 = placed<QRadioButton>(this, "RadioButton5", "NEW filename + number", 26, 172, 180);
    RadioButton6 = placed<QRadioButton>(this, "RadioButton6", "Number+ NEW filename", 26, 198, 180);
    Edit1 = named<controls::TLimitedEdit>(this, "Edit1", QStringLiteral("Prename_"));
    Edit2 = named<controls::TLimitedEdit>(this, "Edit2", QStringLiteral("_Postname"));
    Edit3 = named<controls::TLimitedEdit>(this, "Edit3", QStringLiteral("NEW_"));
    Edit4 = named<controls::TLimitedEdit>(this, "Edit4", QStringLiteral("_NEW"));
    // patterns_ and edits_ are index-aligned: edit i belongs to pattern i. editChanged and
    // eventFilter rely on this.
    patterns_ = {RadioButton3, RadioButton4, RadioButton5, RadioButton6};
    edits_ = {Edit1, Edit2, Edit3, Edit4};
    patternChoice_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        patternChoice_->addButton(patterns_[i]);
        // The edit rows are 26 pixels apart: at 118, 144, 170 and 196.
        edits_[i]->setGeometry(210, 118 + 26 * i, 200, 23);
        edits_[i]->setTypingLimit(kNamePartLength);
        edits_[i]->installEventFilter(new controls::TKeyCharFilter(edits_[i]));
        // Seeds the text that editEdited restores when a change is refused.
        lastTexts_[i] = edits_[i]->text();
    }

    Label5 = text(this, "Label5", QStringLiteral("Startnumber:"), 26, 232, 80);
    // Label6 shows "0001" until the first ShowCopyCounter call. BuildExampleName reads this label.
    Label6 = text(this, "Label6", QStringLiteral("0001"), 108, 232, 80);
    Label6->setStyleSheet(QStringLiteral("font-weight: bold;"));
    SpinButton1 = spin(this, "SpinButton1", "Dig.", 190, 227);
    SpinButton2 = spin(this, "SpinButton2", "1", 240, 227);
    SpinButton3 = spin(this, "SpinButton3", "10", 286, 227);
    SpinButton4 = spin(this, "SpinButton4", "100", 332, 227);
    Button1 = button(this, "Button1", "Reset", 380, 227, 60);

    Label7 = text(this, "Label7", QStringLiteral("Example:"), 26, 262, 80);
    Label8 = text(this, "Label8", QStringLiteral("filename"), 108, 262, 330);
    Label8->setStyleSheet(QStringLiteral("color: #000080; font-weight: bold;"));

    specialdownup = placed<QCheckBox>(this, "specialdownup", "Special", 8, 288, 90);
    RadioButton7 = placed<QRadioButton>(this, "RadioButton7", "Downcase filenames", 100, 288, 160);
    RadioButton7->setChecked(true);
    RadioButton8 = placed<QRadioButton>(this, "RadioButton8", "Upcase filenames", 270, 288, 160);
    caseChoice_ = new QButtonGroup(this);
    caseChoice_->addButton(RadioButton7);
    caseChoice_->addButton(RadioButton8);
    // The case radios stay disabled until "Special" is checked.
    RadioButton7->setEnabled(false);
    RadioButton8->setEnabled(false);
    CheckBox2 = placed<QCheckBox>(this, "CheckBox2", "Overwrite file if existing", 8, 314, 250);

    Label9 = text(this, "Label9", QStringLiteral("P\nR\nO\nG\nR\nE\nS\nS\nB\nA\nR"), 450, 74, 14,
                  230);
    Label9->setAlignment(Qt::AlignCenter);
    ProgressBar1 = named<QProgressBar>(this, "ProgressBar1");
    ProgressBar1->setOrientation(Qt::Vertical);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setGeometry(468, 74, 18, 230);
    // A range of 0 to 1 at value 0 shows an empty bar instead of a busy one.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);

    Button3 = button(this, "Button3", "Copy pictures", 8, 356, 110);
    // Enabled by FormShow only when Dateiliste holds pictures.
    Button3->setEnabled(false);
    Button4 = button(this, "Button4", "Select directory", 124, 356, 120);
    CheckBox1 = placed<QCheckBox>(this, "CheckBox1", "Use dest. direc.", 252, 359, 140);
    Button2 = button(this, "Button2", "Close", 404, 356, 82);

    FormAutoSize1 = new controls::TFormAutoSize(this, 393, true);

    // toggled fires for the button being unchecked as well as the one being checked, and also for
    // setChecked. Both handlers therefore run on each switch and agree on the result.
    connect(RadioButton1, &QRadioButton::toggled, this, &Tcopywin::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::toggled, this, &Tcopywin::RadioButton2Click);
    // clicked fires only for user clicks. naming() then reads which pattern is checked.
    for (QRadioButton* pattern : patterns_)
        connect(pattern, &QRadioButton::clicked, this, &Tcopywin::RadioButton3Click);
    for (int i = 0; i < 4; ++i) {
        // textChanged also fires on setText. For that reason, every programmatic change to these
        // edits blocks signals.
        connect(edits_[i], &QLineEdit::textChanged, this, [this, i] { editEdited(i); });
        edits_[i]->installEventFilter(this);
    }
    connect(SpinButton1, &controls::TSpinButton::OnUpClick, this, &Tcopywin::SpinButton1UpClick);
    connect(SpinButton1, &controls::TSpinButton::OnDownClick, this, &Tcopywin::SpinButton1DownClick);
    connect(SpinButton2, &controls::TSpinButton::OnUpClick, this, &Tcopywin::SpinButton2UpClick);
    connect(SpinButton2, &controls::TSpinButton::OnDownClick, this, &Tcopywin::SpinButton2DownClick);
    connect(SpinButton3, &controls::TSpinButton::OnUpClick, this, &Tcopywin::SpinButton3UpClick);
    connect(SpinButton3, &controls::TSpinButton::OnDownClick, this, &Tcopywin::SpinButton3DownClick);
    connect(SpinButton4, &controls::TSpinButton::OnUpClick, this, &Tcopywin::SpinButton4UpClick);
    connect(SpinButton4, &controls::TSpinButton::OnDownClick, this, &Tcopywin::SpinButton4DownClick);
    connect(Button1, &QPushButton::clicked, this, &Tcopywin::Button1Click);
    connect(specialdownup, &QCheckBox::clicked, this, &Tcopywin::specialdownupClick);
    connect(RadioButton7, &QRadioButton::clicked, this, &Tcopywin::RadioButton7Click);
    connect(RadioButton8, &QRadioButton::clicked, this, &Tcopywin::RadioButton8Click);
    connect(Button3, &QPushButton::clicked, this, &Tcopywin::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &Tcopywin::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &Tcopywin::Button2Click);

    // Runs after the connections. It disables the pattern controls because RadioButton1 starts
    // checked.
    FormCreate();
}

// Until this is called, copying and Select directory do nothing, and FormShow leaves Label3 empty.
void Tcopywin::setWindows(TForm1* form, Tdestinationwin* destination)
{
    form_ = form;
    destination_ = destination;
}

// --- Creation and showing.

void Tcopywin::FormCreate()
{
    // "Testname" is the base of the example name. In Version2 the counter starts at 1 and
    // otherwise at 0, shown with 4 digits.
    CopyBaseName = QStringLiteral("Testname");
    DisableNamePatterns();
    CopyCounter = edition_ == Edition::Version2 ? 1 : 0;
    CopyCounterDigits = 4;
    BuildExampleName();
}

void Tcopywin::FormShow()
{
    // Resets the base name on each show, because a copy leaves CopyBaseName at the last picture's
    // name. Copy is enabled only when Dateiliste is not empty.
    CopyBaseName = QStringLiteral("Testname");
    Label1->setText(QStringLiteral("You have selected ") + QString::number(Dateiliste.size())
                    + QStringLiteral(" pictures for the copy"));
    if (form_)
        Label3->setText(form_->DestinationDir);
    Button3->setEnabled(!Dateiliste.isEmpty());
}

void Tcopywin::showEvent(QShowEvent* event)
{
    controls::TModalDialog::showEvent(event);
    // Unlike the thumbnail options window, this runs on every show, including spontaneous ones.
    FormShow();
}

void Tcopywin::closeEvent(QCloseEvent* event)
{
    // Whoever sent the request (the version-2 close box, or a window manager's own on version
    // 3), it is "Close", which does nothing while a copy runs.
    event->ignore();
    // Closing is left to Button2Click's done(1), so UseDestinationAfterCopy is handled the same
    // way for every way out.
    Button2Click();
}

// --- Naming.

generator::CopyNaming Tcopywin::naming() const
{
    using generator::CopyNaming;
    // When neither 4, 5 nor 6 is checked, the pattern is BeforeOriginal, which is RadioButton3's.
    // The letter case is set only when "Special" is checked; otherwise it keeps CopyNaming's
    // default.
    CopyNaming n;
    n.newNames = RadioButton2->isChecked();
    n.pattern = RadioButton4->isChecked()   ? CopyNaming::Pattern::AfterOriginal
                : RadioButton5->isChecked() ? CopyNaming::Pattern::BeforeNumber
                : RadioButton6->isChecked() ? CopyNaming::Pattern::AfterNumber
                                            : CopyNaming::Pattern::BeforeOriginal;
    n.beforeOriginal = Edit1->text();
    n.afterOriginal = Edit2->text();
    n.beforeNumber = Edit3->text();
    n.afterNumber = Edit4->text();
    if (specialdownup->isChecked())
        n.letterCase = RadioButton8->isChecked() ? CopyNaming::Case::Upper : CopyNaming::Case::Lower;
    return n;
}

void Tcopywin::BuildExampleName()
{
    // The counter comes from Label6's text, so the example uses the digits as shown, not
    // CopyCounter itself.
    Label8->setText(generator::composeCopyName(naming(), CopyBaseName, Label6->text()));
}

void Tcopywin::ShowCopyCounter(qint64 counter)
{
    Label6->setText(generator::copyCounterText(counter, CopyCounterDigits));
}

// Covers the patterns, the edits, the spin buttons and Reset, but not the case radios, which
// setCopyRunning and specialdownupClick handle.
void Tcopywin::nameControlsEnabled(bool enabled)
{
    for (QRadioButton* pattern : patterns_)
        pattern->setEnabled(enabled);
    for (QLineEdit* edit : edits_)
        edit->setEnabled(enabled);
    for (controls::TSpinButton* s : {SpinButton1, SpinButton2, SpinButton3, SpinButton4})
        s->setEnabled(enabled);
    Button1->setEnabled(enabled);
}

void Tcopywin::EnableNamePatterns() { nameControlsEnabled(true); }
void Tcopywin::DisableNamePatterns() { nameControlsEnabled(false); }

void Tcopywin::RadioButton1Click()
{
    if (RadioButton1->isChecked())
        DisableNamePatterns();
    else
        EnableNamePatterns();
    BuildExampleName();
}

void Tcopywin::RadioButton2Click()
{
    if (RadioButton2->isChecked())
        EnableNamePatterns();
    else
        DisableNamePatterns();
    BuildExampleName();
}

void Tcopywin::RadioButton3Click() { BuildExampleName(); }

// Checks the pattern that belongs to edit index. setChecked does not emit clicked, so the example
// is rebuilt here.
void Tcopywin::editChanged(int index)
{
    patterns_[index]->setChecked(true);
    BuildExampleName();
}

// Runs on every text change. An unusable text is replaced by the last accepted one with signals
// blocked, so this method does not run again for the restore, and then the refusal is shown.
// Example: pasting "../x" into Edit3 puts back "NEW_", shows the message, and checks RadioButton5.
void Tcopywin::editEdited(int index)
{
    const platform::AskingWindow asking(this);
    // Typed keys are filtered already; a paste or a drop can bring anything. A part that could
    // lead out of the destination is refused.
    QLineEdit* edit = edits_[index];
    const QString now = edit->text();
    if (!generator::isSingleDirectoryEntry(now)) {
        {
            const QSignalBlocker quiet(edit);
            edit->setText(lastTexts_[index]);
        }
        refuseNamePart(now);
    }
    // Records the accepted or restored text as the new restore point.
    lastTexts_[index] = edit->text();
    editChanged(index);
}

void Tcopywin::Edit1Change() { editChanged(0); }
void Tcopywin::Edit2Change() { editChanged(1); }
void Tcopywin::Edit3Change() { editChanged(2); }
void Tcopywin::Edit4Change() { editChanged(3); }

// Only the four edits are handled here; every other watched object goes to the base class. The
// event is never consumed, so focus and clicks still reach the edit.
bool Tcopywin::eventFilter(QObject* watched, QEvent* event)
{
    const auto* found = std::find(edits_.begin(), edits_.end(), watched);
    if (found == edits_.end())
        return controls::TModalDialog::eventFilter(watched, event);
    // Entering or clicking into an edit counts as a change.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        editChanged(int(found - edits_.begin()));
    return controls::TModalDialog::eventFilter(watched, event);
}

// --- Counter.

void Tcopywin::stepCounter(qint64 step)
{
    // The clamp is done in qint64, so no step can overflow. Example: a counter of 5 with a step of
    // -10 becomes 1.
    CopyCounter = std::clamp(CopyCounter + step, kLowestCounter, kHighestCounter);
    ShowCopyCounter(CopyCounter);
    BuildExampleName();
}

void Tcopywin::stepDigits(int step)
{
    // Changes only how many digits the counter is shown with, from 1 to 8; the counter value stays
    // the same.
    CopyCounterDigits = std::clamp(CopyCounterDigits + step, kFewestDigits, kMostDigits);
    ShowCopyCounter(CopyCounter);
    BuildExampleName();
}

// SpinButton1 changes the digits. SpinButton2, 3 and 4 step the counter by 1, 10 and 100.
void Tcopywin::SpinButton1UpClick() { stepDigits(1); }
void Tcopywin::SpinButton1DownClick() { stepDigits(-1); }
void Tcopywin::SpinButton2UpClick() { stepCounter(1); }
void Tcopywin::SpinButton2DownClick() { stepCounter(-1); }
void Tcopywin::SpinButton3UpClick() { stepCounter(10); }
void Tcopywin::SpinButton3DownClick() { stepCounter(-10); }
void Tcopywin::SpinButton4UpClick() { stepCounter(100); }
void Tcopywin::SpinButton4DownClick() { stepCounter(-100); }

// Resets to 1 in both editions, although FormCreate starts the non-Version2 counter at 0.
void Tcopywin::Button1Click()
{
    CopyCounter = kLowestCounter;
    ShowCopyCounter(CopyCounter);
    BuildExampleName();
}

// --- Case.

void Tcopywin::specialdownupClick()
{
    // The case radios follow the check box, and the example picks up the case at once.
    RadioButton7->setEnabled(specialdownup->isChecked());
    RadioButton8->setEnabled(specialdownup->isChecked());
    BuildExampleName();
}

void Tcopywin::RadioButton7Click() { BuildExampleName(); }
void Tcopywin::RadioButton8Click() { BuildExampleName(); }

// --- Copy, destination, close.

void Tcopywin::setCopyRunning(bool running)
{
    // The loop disables everything first. The lines after it enable those controls that have
    // further conditions.
    copyRunning_ = running;
    // Nothing may start a second copy, move the destination or close the window meanwhile, and
    // the names stay as they were when the copy started.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Button3, Button4, Button2, RadioButton1, RadioButton2, specialdownup, CheckBox2})
        control->setEnabled(!running);
    Button3->setEnabled(!running && !Dateiliste.isEmpty());
    nameControlsEnabled(!running && RadioButton2->isChecked());
    RadioButton7->setEnabled(!running && specialdownup->isChecked());
    RadioButton8->setEnabled(!running && specialdownup->isChecked());
}

void Tcopywin::Button3Click()
{
    const platform::AskingWindow asking(this);
    // Returns without copying while a copy runs, when setWindows has not been called or when
    // Dateiliste is empty.
    if (copyRunning_ || !form_ || Dateiliste.isEmpty())
        return;
    const QString target = platform::withTrailingSlash(form_->DestinationDir);
    const QString source = form_->GetPictureDir();
    // Copies the picture list, so the loop works on a fixed list for its whole length.
    const QStringList pictures = Dateiliste;
    const int count = int(pictures.size());
    // A range of 0 to 0 would show a busy bar.
    ProgressBar1->setRange(0, std::max(1, count - 1));
    QStringList sources;
    for (const QString& entry : pictures)
        sources << source + entry;
    generator::PictureCopyRun run(sources);
    const bool overwrite = CheckBox2->isChecked();
    int notCopied = 0;
    QString firstNotCopied;
    setCopyRunning(true);
    for (int i = 0; i < count; ++i) {
        // The counter rises before each name when the pattern uses it. Starting from 4, three
        // pictures get 5, 6 and 7, and the counter stays at 7.
        if (generator::usesCounter(naming().pattern))
            ++CopyCounter;
        ShowCopyCounter(CopyCounter);
        ProgressBar1->setValue(i);
        // The example label becomes the real name of this copy. Each copy gets ".jpg" whatever the
        // picture's own extension.
        CopyBaseName = generator::withoutExtension(pictures.at(i));
        BuildExampleName();
        const QString newName = Label8->text() + QStringLiteral(".jpg");
        // Any outcome other than Copied counts as not copied, and the first such picture is
        // remembered for the message.
        if (run.copy(sources.at(i), target, newName, overwrite)
            != generator::PictureCopyRun::Outcome::Copied) {
            if (notCopied++ == 0)
                firstNotCopied = pictures.at(i);
        }
        // Processes messages between copies so the bar and the labels repaint. The argument
        // differs by edition.
        platform::WaitWithMessages(edition_ == Edition::Version2 ? 10 : 1);
    }
    // The controls are unlocked before the result message appears.
    setCopyRunning(false);
    if (notCopied == 0) {
        platform::MessageBox(QStringLiteral("All files copyied !"), QStringLiteral("info"),
                             platform::MB_OK);
        return;
    }
    // Example: "2 of 10 pictures were not copied !", followed by the first failed name.
    platform::MessageBox(QString::number(notCopied) + QStringLiteral(" of ")
                             + QString::number(count)
                             + QStringLiteral(" pictures were not copied !\rThe first one is \"")
                             + firstNotCopied + QStringLiteral("\"."),
                         QStringLiteral("info"), platform::MB_OK);
}

// Opens the destination window modally. It does nothing during a copy or before setWindows.
void Tcopywin::Button4Click()
{
    if (copyRunning_ || !destination_)
        return;
    destination_->exec();
}

// During a copy, closing is refused. With "Use dest. direc." checked, the directory shown in
// Label3 is kept in UseDestinationAfterCopy and the form is asked to show it; otherwise the value
// is cleared.
void Tcopywin::Button2Click()
{
    if (copyRunning_)
        return;
    if (CheckBox1->isChecked()) {
        UseDestinationAfterCopy = Label3->text();
        if (form_)
            form_->showDestinationDir();
    } else {
        UseDestinationAfterCopy.clear();
    }
    done(1);
}

// --- Option values.

void Tcopywin::fillNameParts(options::TAdditionalOptions& into) const
{
    // Writes the four name parts in edit order, as they stand, into the additional options.
    into.NewBeforeOriginal = Edit1->text();
    into.NewAfterOriginal = Edit2->text();
    into.NewBeforeNumber = Edit3->text();
    into.NewAfterNumber = Edit4->text();
}

// Parts equal to the current text are skipped. An unusable part is refused and the edit keeps its
// text. Otherwise the text is set with signals blocked, so editEdited does not run, and lastTexts_
// is updated here to keep the restore point. The example is rebuilt once at the end.
void Tcopywin::takeNameParts(const options::TAdditionalOptions& from)
{
    const QString parts[] = {from.NewBeforeOriginal, from.NewAfterOriginal, from.NewBeforeNumber,
                             from.NewAfterNumber};
    for (int i = 0; i < 4; ++i) {
        if (parts[i] == edits_[i]->text())
            continue;
        if (!generator::isSingleDirectoryEntry(parts[i])) {
            refuseNamePart(parts[i]);
            continue;
        }
        // A loaded part does not check its pattern radio; the example follows it.
        const QSignalBlocker quiet(edits_[i]);
        edits_[i]->setText(parts[i]);
        lastTexts_[i] = parts[i];
    }
    BuildExampleName();
}

}  // namespace windows
