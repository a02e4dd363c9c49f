/*
 * Builds the modal hidden-command options dialog at a fixed size and ties its edits and check
 * boxes to the fields of THiddenCommandOptions through the kTexts and kFlags tables. The
 * constructor creates the controls, sets the switch defaults, connects the handlers and then shows
 * a default option set through takeOptions. Every text edit runs guard on each change, which cuts
 * commands that must not appear in that text. hiddenOptions and hiddenSwitches read the controls
 * back, the two icon buttons load and save option files through dialogs, and "Back" checks the
 * switched-on commands before closing with result 1.
 */
#include "windows/Thiddenoptwindow.h"

#include "generator/CommandGuard.h"
#include "options/HiddenOptionsFile.h"
#include "options/NamedOptionSets.h"
#include "platform/AskingWindow.h"
#include "platform/MessageBox.h"
#include "windows/Artwork.h"
#include "windows/IndicatorLabel.h"
#include "windows/OptionBindings.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TRadioGroup.h"
#include "windows/controls/TrectLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace windows {
namespace {
using W = Thiddenoptwindow;
using H = options::THiddenCommandOptions;

constexpr int kClientWidth = 560;
constexpr int kClientHeight = 573;
// Typing limit, in characters, given to every text edit by textEdit.
constexpr int kTextLimit = 200;

// Each entry ties an option-file key to an edit of the window and a string field of the options;
// hiddenOptions writes through it with fillBound, and takeOption finds an entry by its key with
// bindingOf.
constexpr TextBinding<W, H> kTexts[] = {
    {"COMM", &W::hcomment, &H::CommentText},
    {"AUTH", &W::hauthor, &H::AuthorText},
    {"KEYW", &W::hkeywords, &H::KeywordsText},
    {"PAGT", &W::hpagetitle, &H::PageTitleText},
    {"TARG", &W::htarget, &H::TpicTarget},
    {"ALTE", &W::alternativetext, &H::TpicAltText},
    {"ALTP", &W::alternativePPIICCtext, &H::PicAltText},
};

// The three show check boxes bound to their option flags; takeOption falls back to these through
// takeBoundFlag when a key is not a text key.
constexpr FlagBinding<W, H> kFlags[] = {
    {"SFIL", &W::showfilename, &H::ShowFileName},
    {"SDIM", &W::showdimensions, &H::ShowDimensions},
    {"SSIZ", &W::showfilesize, &H::ShowFileSize},
};

// The rows of the hidden commands and the target, in the order "Back" checks them, with the
// name the empty-text message gives each.
struct UseRow {
    // Pointers to members rather than widget pointers, so the table is constant and is applied to
    // the window through this->*.
    QCheckBox* W::*use;
    QLineEdit* W::*edit;
    const char* name;
};
// Button1Click reports empty entries in this order, so the messages come top to bottom as the rows
// are laid out.
constexpr UseRow kUseRows[] = {
    {&W::usecommentcommand, &W::hcomment, "<!--COMMENT-->"},
    {&W::useauthorcommand, &W::hauthor, "<!--metaauthor-->"},
    {&W::usekeywordscommand, &W::hkeywords, "<!--metakeywords-->"},
    {&W::usepagecommand, &W::hpagetitle, "<!--title-->"},
    {&W::usetargetcommand, &W::htarget, "target for the $tpic$-thumbnails"},
};

// The "\r" breaks split the message into lines; Button1Click shows it when any of the three show
// boxes is checked.
const QString kHint = QStringLiteral(
    "If you like to use one of the following options:\r\rShow filename, Show dimensions, Show "
    "filesize\r\rthen please recognize,\rthat you should place the $tpic$-commands in cells of a "
    "table,\rotherwise you're about to create an very unsatisfying gallery ! ;-)");

QString emptyEntryMessage(const char* name)
{
    // The name is read as Latin-1, which holds for the literals in kUseRows.
    return QStringLiteral("You want to use the hidden command: ") + QLatin1String(name)
        + QStringLiteral(",\rbut your entry is empty.\rThis option will be deactivated !");
}

// Shown in Memo1 through QString::fromLatin1, so the text must stay Latin-1.
constexpr char kExplanation[] =
    "Hidden commands are HTML comments in your template that Galvora replaces on every page:\n"
    "  <!--comment-->        becomes a comment with your text,\n"
    "  <!--metaauthor-->     becomes the author in a meta tag,\n"
    "  <!--metakeywords-->   becomes the keywords for the search engines in a meta tag,\n"
    "  <!--title-->          becomes the page title (it may hold $count$ and $total$).\n"
    "Switch a command off to leave it untouched in your pages.\n"
    "The target decides where a click on a $tpic$-thumbnail opens its page:\n"
    "\"_blank\" or \"_new\" for a new window, \"_top\" for the whole window, or the name of a frame.\n"
    "\n"
    "Example of a page head:\n"
    "<head>\n"
    "<title><!--title--></title>\n"
    "<meta name=\"author\" content=\"<!--metaauthor-->\">\n"
    "<meta name=\"keywords\" content=\"<!--metakeywords-->\">\n"
    "</head>\n"
    "<!--comment-->";

QLabel* text(QWidget* parent, const QString& caption, int x, int y, int w)
{
    // Unnamed caption label, 17 pixels high, owned by its parent widget.
    auto* label = new QLabel(caption, parent);
    label->setGeometry(x, y, w, 17);
    return label;
}

// The limit holds for typing only: a text loaded from an option file is kept whole.
QLineEdit* textEdit(QWidget* parent, const char* name, int x, int y, int w)
{
    // Every edit is 21 pixels high; its typing limit is kTextLimit.
    auto* edit = named<controls::TLimitedEdit>(parent, name, QString());
    edit->setTypingLimit(kTextLimit);
    edit->setGeometry(x, y, w, 21);
    return edit;
}

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* frame = named<QFrame>(parent, name);
    frame->setGeometry(x, y, w, h);
    // A raised panel frame groups the controls placed inside it, whose geometry is relative to the
    // panel.
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w)
{
    auto* b = named<QPushButton>(parent, name, caption);
    // Every button is 28 pixels high; only the width differs.
    b->setGeometry(x, y, w, 28);
    return b;
}
}  // namespace

Thiddenoptwindow::Thiddenoptwindow(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setUpWindow(this, "hiddenoptwindow", QStringLiteral("Hidden options"), kClientWidth,
                kClientHeight);
    // The dialog cannot be resized, so the absolute geometry used below stays valid.
    setFixedSize(kClientWidth, kClientHeight);
    rectLabel1 = indicatorLabel(this, "rectLabel1",
                                QStringLiteral(" This is an info about the professional use of Galvora "),
                                QString());
    rectLabel1->setGeometry(6, 6, kClientWidth - 12, 20);
    Memo1 = named<QPlainTextEdit>(this, "Memo1", QString::fromLatin1(kExplanation));
    Memo1->setGeometry(6, 30, kClientWidth - 12, 92);
    // The explanation cannot be edited; its long lines are not wrapped, so both scroll bars stay
    // on.
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The build order follows the layout from top to bottom (rows from y 128, Panel2 at 350,
    // Panel1 at 506, Label5 at 550), and creation order also gives the default Tab order.
    buildRows();
    buildPanel2();
    buildPanel1();
    Label5 = named<QLabel>(this, "Label5", QStringLiteral("?"));
    Label5->setGeometry(8, 550, kClientWidth - 16, 17);
    FormAutoSize1 = new controls::TFormAutoSize(this, kClientHeight, true);

    // The defaults are in place before any handler listens, so no lamp is asked for yet.
    const options::THiddenCommandSwitches switches;
    // Each use box takes its default from a default-constructed switch set; hiddenSwitches reads
    // the same fields back.
    usecommentcommand->setChecked(switches.usecommentcommand);
    useauthorcommand->setChecked(switches.useauthorcommand);
    usekeywordscommand->setChecked(switches.usekeywordscommand);
    usepagecommand->setChecked(switches.usepagecommand);
    usetargetcommand->setChecked(switches.usetargetcommand);
    radioalternative->setItemIndex(switches.radioalternative);
    radioPICalternative->setItemIndex(switches.radioPICalternative);
    // Connected only after the defaults, so these setChecked calls run no toggle handler.
    connectHandlers();
    // Runs after connectHandlers, so any text this sets goes through its guard.
    takeOptions(H{});
}

void Thiddenoptwindow::buildRows()
{
    struct Row {
        QCheckBox** use;
        const char* useName;
        const char* caption;
        QLineEdit** edit;
        const char* editName;
        const char* label;
    };
    // Each row names the use box and the edit it creates and where the created pointer is stored.
    const Row rows[] = {
        {&usecommentcommand, "usecommentcommand", "Enter your comment", &hcomment, "hcomment",
         "<!--comment-->"},
        {&useauthorcommand, "useauthorcommand", "Enter author name and copyright informations",
         &hauthor, "hauthor", "<!--metaauthor-->"},
        {&usekeywordscommand, "usekeywordscommand",
         "Enter your keywords for the search engines (keywords separeted with comma)", &hkeywords,
         "hkeywords", "<!--metakeywords-->"},
        {&usepagecommand, "usepagecommand", "Enter your page title", &hpagetitle, "hpagetitle",
         "<!--title-->"},
        {&usetargetcommand, "usetargetcommand", "Enter $TPIC$ target (Usefull for frames)",
         &htarget, "htarget", "target for the $tpic$"},
    };
    // Rows start at y 128 and advance 44 pixels: check boxes at 128, 172, 216, 260 and 304, each
    // edit 19 pixels below its box (the target edit at 323).
    int top = 128;
    for (const Row& row : rows) {
        *row.use = named<QCheckBox>(this, row.useName, QString::fromLatin1(row.caption));
        (*row.use)->setGeometry(6, top, 540, 18);
        *row.edit = textEdit(this, row.editName, 6, top + 19, 380);
        // The caption right of the edit names the command that row fills in.
        text(this, QString::fromLatin1(row.label), 396, top + 21, 158);
        top += 44;
    }
    // The target edit is narrowed to 120 pixels so the combo box at x 132 and the hint at x 230
    // fit on its line.
    htarget->setFixedWidth(120);
    ComboBox1 = named<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems({QStringLiteral("_self"), QStringLiteral("_blank"), QStringLiteral("_parent"),
                         QStringLiteral("_top")});
    // No item is chosen at first; as the box is connected to activated, only a pick by the user
    // writes into htarget.
    ComboBox1->setCurrentIndex(-1);
    // Aligned to the target edit's y, so it follows that row if the row spacing changes.
    ComboBox1->setGeometry(132, htarget->y(), 90, 21);
    text(this, QStringLiteral("_blank, _new, _top"), 230, htarget->y() + 2, 150);
}

void Thiddenoptwindow::buildPanel2()
{
    // The panel runs from y 350 to 502, just above Panel1 at 506.
    Panel2 = panel(this, "Panel2", 6, 350, kClientWidth - 12, 152);
    const QStringList choices{QStringLiteral("Filename as alternative text"),
                              QStringLiteral("Own alternative text")};
    // Both radio groups use the same two choices, so their item indices mean the same in
    // hiddenSwitches.
    radioalternative = named<controls::TRadioGroup>(
        Panel2, "radioalternative", QStringLiteral("Alternative text for $TPIC$"), choices, 1);
    radioalternative->setGeometry(6, 4, 264, 62);
    alternativetext = textEdit(Panel2, "alternativetext", 6, 70, 264);
    radioPICalternative = named<controls::TRadioGroup>(
        Panel2, "radioPICalternative", QStringLiteral("Alternative text for $PIC$"), choices, 1);
    radioPICalternative->setGeometry(278, 4, 264, 62);
    alternativePPIICCtext = textEdit(Panel2, "alternativePPIICCtext", 278, 70, 264);

    // The group box holds the three flags that kFlags binds; Button1Click shows kHint when any of
    // them is checked.
    GroupBox1 = named<QGroupBox>(Panel2, "GroupBox1", QStringLiteral("Extended $tpic$-informations"));
    GroupBox1->setGeometry(6, 98, 344, 48);
    showfilename = named<QCheckBox>(GroupBox1, "showfilename", QStringLiteral("Show filename"));
    showfilename->setGeometry(6, 20, 110, 20);
    showdimensions = named<QCheckBox>(GroupBox1, "showdimensions", QStringLiteral("Show dimensions"));
    showdimensions->setGeometry(116, 20, 126, 20);
    showfilesize = named<QCheckBox>(GroupBox1, "showfilesize", QStringLiteral("Show filesize"));
    showfilesize->setGeometry(240, 20, 102, 20);
    Button2 = button(Panel2, "Button2", QStringLiteral("$navigate$ and page commands"), 354, 110, 188);
}

void Thiddenoptwindow::buildPanel1()
{
    Panel1 = panel(this, "Panel1", 6, 506, kClientWidth - 12, 40);
    // Both icon buttons have no caption; the tool tip is their only text.
    BitBtn3 = button(Panel1, "BitBtn3", QString(), 6, 6, 44);
    BitBtn3->setIcon(toolSymbol(ToolSymbol::LoadConfig));
    BitBtn3->setIconSize(QSize(32, 14));
    BitBtn3->setToolTip(QStringLiteral("Load hidden config datas"));
    BitBtn4 = button(Panel1, "BitBtn4", QString(), 54, 6, 44);
    BitBtn4->setIcon(toolSymbol(ToolSymbol::SaveConfig));
    BitBtn4->setIconSize(QSize(32, 14));
    BitBtn4->setToolTip(QStringLiteral("Save hidden config datas"));
    SpeedButton1 = button(Panel1, "SpeedButton1", QStringLiteral("Activate options"), 124, 6, 130);
    SpeedButton2 = button(Panel1, "SpeedButton2", QStringLiteral("Deactivate options"), 260, 6, 130);
    Button1 = button(Panel1, "Button1", QStringLiteral("Back"), 436, 6, 100);
}

void Thiddenoptwindow::connectHandlers()
{
    // textChanged fires for typing and for setText alike, so texts set by takeOption or
    // ComboBox1Change pass through the same guard.
    connect(hcomment, &QLineEdit::textChanged, this, &W::hcommentChange);
    connect(hauthor, &QLineEdit::textChanged, this, &W::hauthorChange);
    connect(hkeywords, &QLineEdit::textChanged, this, &W::hkeywordsChange);
    connect(hpagetitle, &QLineEdit::textChanged, this, &W::hpagetitleChange);
    connect(htarget, &QLineEdit::textChanged, this, &W::htargetChange);
    connect(alternativetext, &QLineEdit::textChanged, this, &W::alternaalternativePicchange);
    connect(alternativePPIICCtext, &QLineEdit::textChanged, this, &W::alternativePPIICCtextChange);
    // toggled fires on any change of state, including those made by setAllSwitches and
    // Button1Click, so the lamps follow every change.
    connect(usecommentcommand, &QCheckBox::toggled, this, &W::usecommentcommandClick);
    connect(useauthorcommand, &QCheckBox::toggled, this, &W::useauthorcommandClick);
    connect(usekeywordscommand, &QCheckBox::toggled, this, &W::usekeywordscommandClick);
    connect(usepagecommand, &QCheckBox::toggled, this, &W::usepagecommandClick);
    connect(usetargetcommand, &QCheckBox::toggled, this, &W::usetargetcommandClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &W::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &W::SpeedButton2Click);
    connect(Button1, &QPushButton::clicked, this, &W::Button1Click);
    // activated reports only a choice made by the user, not the index set in buildRows.
    connect(ComboBox1, &QComboBox::activated, this, &W::ComboBox1Change);
    connect(Button2, &QPushButton::clicked, this, &W::Button2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &W::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &W::BitBtn4Click);
}

void Thiddenoptwindow::guard(QLineEdit* edit, std::initializer_list<const char*> commands)
{
    const platform::AskingWindow asking(this);
    // Works on a copy so the edit changes at most once per pass, after every command has been
    // checked.
    QString scratch = edit->text();
    for (const char* command : commands) {
        const QString c = QLatin1String(command);
        // Each listed command is cut from the copy once, in the order given.
        generator::RemoveRecursiveCommand(generator::GuardOwner::HiddenCommandWindow, scratch, c);
    }
    // Setting the cleaned text is a change of its own: it runs this guard again, which cuts the
    // next occurrences with their own warnings.
    if (scratch != edit->text())
        edit->setText(scratch);
    // The hint shows the current text of the edit, after any cuts from the nested passes.
    edit->setToolTip(edit->text());
}

void Thiddenoptwindow::hcommentChange()
{
    // Each hidden-command text refuses its own command and the two picture commands; for example,
    // typing "<!--comment-->" into this edit gets it cut.
    guard(hcomment, {"<!--comment-->", "$tpic$", "$pic$"});
}

void Thiddenoptwindow::hauthorChange()
{
    guard(hauthor, {"<!--metaauthor-->", "$tpic$", "$pic$"});
}

void Thiddenoptwindow::hkeywordsChange()
{
    guard(hkeywords, {"<!--metakeywords-->", "$tpic$", "$pic$"});
}

void Thiddenoptwindow::hpagetitleChange()
{
    guard(hpagetitle, {"<!--title-->", "$tpic$", "$pic$"});
}

void Thiddenoptwindow::htargetChange()
{
    // The target refuses only the two picture commands.
    guard(htarget, {"$tpic$", "$pic$"});
}

void Thiddenoptwindow::alternaalternativePicchange()
{
    // The alternative texts refuse all six commands: both picture commands and the four hidden
    // commands.
    guard(alternativetext, {"$tpic$", "$pic$", "<!--title-->", "<!--comment-->",
                            "<!--metakeywords-->", "<!--metaauthor-->"});
}

void Thiddenoptwindow::alternativePPIICCtextChange()
{
    guard(alternativePPIICCtext, {"$tpic$", "$pic$", "<!--title-->", "<!--comment-->",
                                  "<!--metakeywords-->", "<!--metaauthor-->"});
}

void Thiddenoptwindow::showLamp(size_t row, const QCheckBox* box)
{
    // at() holds the row to 0..4; a lamp that has not been handed in yet is null and is skipped.
    if (controls::TMyLed* lamp = useLamps_.at(row))
        lamp->setOnOff(box->isChecked());
}

// The row numbers match the order of kUseRows and of the lamps handed to setUseLamps.
void Thiddenoptwindow::usecommentcommandClick() { showLamp(0, usecommentcommand); }
void Thiddenoptwindow::useauthorcommandClick() { showLamp(1, useauthorcommand); }
void Thiddenoptwindow::usekeywordscommandClick() { showLamp(2, usekeywordscommand); }
void Thiddenoptwindow::usepagecommandClick() { showLamp(3, usepagecommand); }
void Thiddenoptwindow::usetargetcommandClick() { showLamp(4, usetargetcommand); }

void Thiddenoptwindow::setAllSwitches(bool on)
{
    for (const UseRow& row : kUseRows)
        (this->*row.use)->setChecked(on);  // an unchanged box runs no handler
}

void Thiddenoptwindow::SpeedButton1Click()
{
    setAllSwitches(true);
}

void Thiddenoptwindow::SpeedButton2Click()
{
    setAllSwitches(false);
}

void Thiddenoptwindow::Button1Click()
{
    const platform::AskingWindow asking(this);
    // The hint comes before the check of the entries and does not stop the window from closing.
    if (showfilename->isChecked() || showdimensions->isChecked() || showfilesize->isChecked())
        platform::MessageBox(kHint, QStringLiteral("Hint"), platform::MB_OK);
    bool error = false;
    for (const UseRow& row : kUseRows) {
        QCheckBox* use = this->*row.use;
        // A switched-on command with an empty text is reported and switched off; toggled then
        // turns its lamp off too.
        if (use->isChecked() && (this->*row.edit)->text().isEmpty()) {
            platform::MessageBox(emptyEntryMessage(row.name), QStringLiteral("Hidden command error"),
                                 platform::MB_OK);
            use->setChecked(false);
            error = true;
        }
    }
    // After any error the window stays open with those switches off, so a second "Back" closes it
    // unless something else is switched back on empty.
    if (!error)
        done(1);
}

void Thiddenoptwindow::ComboBox1Change(int index)
{
    // The chosen item replaces the whole target text and then runs htargetChange.
    htarget->setText(ComboBox1->itemText(index));
}

void Thiddenoptwindow::Button2Click()
{
    // The navigation window's result is its own: this window stays open whatever it returns.
    if (navigationWindow_)
        navigationWindow_->exec();
}

void Thiddenoptwindow::BitBtn3Click()
{
    const platform::AskingWindow asking(this);
    // Loading starts from the current values, and the callback shows each value through takeOption
    // as its key is read.
    H values = hiddenOptions();
    const auto shown = [this, &values](QLatin1String key) { takeOption(key, values); };
    // The status label shows the file's name only when the dialog gives one back; otherwise it
    // keeps its text.
    if (const auto name = options::loadHiddenConfigByDialog(HiddenConfigBaseDir, values, shown))
        Label5->setText(*name);
}

void Thiddenoptwindow::BitBtn4Click()
{
    const platform::AskingWindow asking(this);
    // The file gets only what kTexts and kFlags bind; the use switches and radio choices are read
    // separately by hiddenSwitches.
    if (const auto name = options::saveHiddenConfigByDialog(HiddenConfigBaseDir, hiddenOptions()))
        Label5->setText(*name);
}

options::THiddenCommandOptions Thiddenoptwindow::hiddenOptions() const
{
    // Fields not bound by the tables keep their default values.
    H values;
    fillBound<W, H>(*this, kTexts, kFlags, values);
    return values;
}

options::THiddenCommandSwitches Thiddenoptwindow::hiddenSwitches() const
{
    options::THiddenCommandSwitches switches;
    // Reads the five use boxes and the two radio indices straight from the controls.
    switches.usecommentcommand = usecommentcommand->isChecked();
    switches.useauthorcommand = useauthorcommand->isChecked();
    switches.usekeywordscommand = usekeywordscommand->isChecked();
    switches.usepagecommand = usepagecommand->isChecked();
    switches.usetargetcommand = usetargetcommand->isChecked();
    switches.radioalternative = radioalternative->ItemIndex();
    switches.radioPICalternative = radioPICalternative->ItemIndex();
    return switches;
}

void Thiddenoptwindow::takeOption(QLatin1String key, const options::THiddenCommandOptions& from)
{
    if (const auto* b = bindingOf<TextBinding<W, H>>(kTexts, key)) {
        QLineEdit* edit = this->*b->edit;
        // setText runs the edit's guard, which may cut commands from the text shown.
        edit->setText(from.*b->field);
        // Set after the guard, so it overrides the hint the guard left.
        edit->setToolTip(from.*b->field);  // the text as read, even when the guard cut it
        return;
    }
    takeBoundFlag<W, H>(*this, kFlags, key, from);
}

void Thiddenoptwindow::takeOptions(const options::THiddenCommandOptions& from)
{
    // Goes through the option keys in the order hiddenOptionKeys gives them, one takeOption per
    // key.
    for (const options::KeyRule& rule : options::hiddenOptionKeys())
        takeOption(QLatin1String(rule.key), from);
}

}  // namespace windows
