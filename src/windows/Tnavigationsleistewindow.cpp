/*
 * Builds the navigation-bar options dialog in code, with two tab pages. Each page is headed by a
 * navy example strip whose maroon step numbers reappear beside the controls that set that part.
 * kTexts and kFlags pair each option-file key with a widget member and a TNavigationOptions field,
 * so navigationOptions and takeOption read and write those controls through the shared binding
 * helpers. The link count (the hidden ScrollBar1) and the font-size index (RadioGroup1) are
 * handled by hand. The constructor must build both pages before connecting handlers, because the
 * page builders assign the widget pointers those connections use.
 */
#include "windows/Tnavigationsleistewindow.h"

#include "options/NavigationOptionsFile.h"
#include "windows/OptionBindings.h"
#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TRadioGroup.h"
#include "windows/controls/TSpinButton.h"
#include "windows/controls/TrectLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

namespace windows {
namespace {
using W = Tnavigationsleistewindow;
using N = options::TNavigationOptions;

// Fixed client size. The tab control takes it less a 6-pixel margin on each side (548 wide), and
// the Close button is centred on it at x = (560 - 100) / 2 = 230.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 395;

// Each entry ties an option-file key to a line-edit member and a text field of TNavigationOptions.
// fillBound copies edit to field and takeOption copies field to edit, so a new text option needs
// only one row here.
constexpr TextBinding<W, N> kTexts[] = {
    {"NFIR", &W::nav_edit_first, &N::FirstLinkText},
    {"NPRE", &W::nav_edit_prev, &N::PreviousLinkText},
    {"NNEX", &W::nav_edit_next, &N::NextLinkText},
    {"NLAS", &W::nav_edit_last, &N::LastLinkText},
    {"NLSE", &W::nav_edit_linkseparator, &N::LinkSeparator},
};

// The same pairing for check boxes: key, check-box member and bool field. In takeOption, any key
// not matched by kTexts, NLIN or NFTS falls through to this table.
constexpr FlagBinding<W, N> kFlags[] = {
    {"CHK1", &W::nav_use_first, &N::UseFirstLink},
    {"CHK2", &W::nav_use_prev, &N::UsePreviousLink},
    {"CHK3", &W::nav_use_next, &N::UseNextLink},
    {"CHK4", &W::nav_use_last, &N::UseLastLink},
    {"PLA1", &W::plain1, &N::ActualPagePlain},
    {"PLA2", &W::plain2, &N::NextPagePlain},
    {"PLA3", &W::plain3, &N::PreviousPagePlain},
    {"SHW1", &W::show1, &N::ActualPageShowExtension},
    {"SHW2", &W::show2, &N::NextPageShowExtension},
    {"SHW3", &W::show3, &N::PreviousPageShowExtension},
};

// A maroon-framed step number that ties a part of an example to the control that sets it.
controls::TrectLabel* marker(QWidget* parent, int number, int x, int y)
{
    // Fixed 22 x 17 box; exampleEntry relies on that width to centre the number over its entry.
    auto* label = new controls::TrectLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setColor(controls::clWhite);
    label->setRectColor(controls::clMaroon);
    label->setRectColorBold(controls::clMaroon);
    QFont f = label->font();
    f.setPointSize(8);
    f.setBold(true);
    label->setFont(f);
    label->setCaption(QString::number(number));
    label->setGeometry(x, y, 22, 17);
    return label;
}

// Plain caption at a fixed geometry, 17 high unless given, returned so callers can restyle it.
QLabel* text(QWidget* parent, const QString& caption, int x, int y, int w, int h = 17)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(x, y, w, h);
    return label;
}

// The dark blue example strip at the top of a page, with its caption.
QFrame* examplePanel(QWidget* parent, const char* caption)
{
    // Same geometry on both pages, so the controls below each strip start at y 110 or 112.
    auto* panel = new QFrame(parent);
    panel->setGeometry(6, 6, 534, 92);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    controls::setPaletteColor(panel, QPalette::Window, controls::clNavy);
    controls::setPaletteColor(panel, QPalette::WindowText, controls::clWhite);
    text(panel, QLatin1String(caption), 8, 4, 300);
    return panel;
}

// One entry of an example: its text with a step number above it.
void exampleEntry(QFrame* panel, const QString& caption, int number, int x, int w, int pointSize = 9)
{
    // The entry text sits in the lower part of the strip (y 52, 30 high), and its number goes
    // above it at y 28.
    QLabel* label = text(panel, caption, x, 52, w, 30);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSize(pointSize);
    f.setBold(true);
    label->setFont(f);
    // Centres the 22-wide marker over the entry: x = 6 and w = 30 give 6 + (30 - 22) / 2 = 10.
    marker(panel, number, x + (w - 22) / 2, 28);
}
}  // namespace

Tnavigationsleistewindow::Tnavigationsleistewindow(QWidget* parent)
    : controls::TModalDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setUpWindow(this, "navigationsleistewindow",
                QStringLiteral("Options for $navigate$, $apage$, $npage$ and $ppage$"),
                kClientWidth, kClientHeight);
    // setFixedSize blocks user resizing, so the absolute coordinates used throughout stay valid.
    setFixedSize(kClientWidth, kClientHeight);
    PageControl1 = named<QTabWidget>(this, "PageControl1");
    PageControl1->setGeometry(6, 6, kClientWidth - 12, 344);
    buildNavigatePage();
    buildPageNamePage();
    Button1 = named<QPushButton>(this, "Button1", QStringLiteral("Close"));
    Button1->setGeometry((kClientWidth - 100) / 2, 358, 100, 28);
    FormAutoSize1 = new controls::TFormAutoSize(this, kClientHeight, false);

    // Connected only now because SpinButton1 and ScrollBar1 are created in buildNavigatePage. The
    // scroll bar's setValue(14) there runs before this connection, so it does not reach
    // ScrollBar1Change and Label21 keeps its built caption.
    connect(SpinButton1, &controls::TSpinButton::OnUpClick, this, &W::SpinButton1UpClick);
    connect(SpinButton1, &controls::TSpinButton::OnDownClick, this, &W::SpinButton1DownClick);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &W::ScrollBar1Change);
    connect(Button1, &QPushButton::clicked, this, &W::Button1Click);
}

void Tnavigationsleistewindow::buildNavigatePage()
{
    navigateoptionspanel = named<QWidget>(PageControl1, "navigateoptionspanel");
    PageControl1->addTab(navigateoptionspanel, QStringLiteral("$NAVIGATE$ command options"));
    QWidget* page = navigateoptionspanel;

    QFrame* example = examplePanel(page, "Example for a navigation menue");
    // Example numbers follow the row markers below: 1 first, 2 previous, 7 separator, 6 the runs
    // of page links, 3 the current page (shown at 18 points), 4 next, 5 last.
    exampleEntry(example, QStringLiteral("|<"), 1, 6, 30);
    exampleEntry(example, QStringLiteral("<<"), 2, 40, 30);
    exampleEntry(example, QStringLiteral("-|-"), 7, 74, 34);
    exampleEntry(example, QStringLiteral("1 -|- 2 -|- 3"), 6, 112, 110);
    exampleEntry(example, QStringLiteral("4"), 3, 226, 40, 18);
    exampleEntry(example, QStringLiteral("5 -|- 6 -|- 7"), 6, 270, 110);
    exampleEntry(example, QStringLiteral(">>"), 4, 386, 30);
    exampleEntry(example, QStringLiteral(">|"), 5, 420, 30);

    // Row pairs each member pointer with its object name and default, so one loop both creates the
    // widgets and stores them in the members.
    struct Row {
        QCheckBox** use;
        const char* useName;
        QLineEdit** edit;
        const char* editName;
        const char* value;
        const char* label;
        int number;
    };
    const Row rows[] = {
        {&nav_use_first, "nav_use_first", &nav_edit_first, "nav_edit_first", "|<",
         "first page/picture", 1},
        {&nav_use_prev, "nav_use_prev", &nav_edit_prev, "nav_edit_prev", "<<",
         "previous page/picture", 2},
        {&nav_use_next, "nav_use_next", &nav_edit_next, "nav_edit_next", ">>",
         "next page/picture", 4},
        {&nav_use_last, "nav_use_last", &nav_edit_last, "nav_edit_last", ">|",
         "last page/picture", 5},
    };
    // Rows step by 30: the first is at 112, then 142, 172 and 202. The separator row follows at
    // the top left by the loop, 232.
    int top = 112;
    for (const Row& row : rows) {
        // The marker sits two pixels below the row top so it lines up with the 22-high edit.
        marker(page, row.number, 8, top + 2);
        *row.use = named<QCheckBox>(page, row.useName);
        (*row.use)->setChecked(true);
        (*row.use)->setGeometry(38, top, 20, 22);
        *row.edit = named<QLineEdit>(page, row.editName, QString::fromLatin1(row.value));
        (*row.edit)->setGeometry(60, top, 110, 22);
        text(page, QString::fromLatin1(row.label), 178, top + 2, 130);
        top += 30;
    }
    marker(page, 7, 8, top + 2);
    nav_edit_linkseparator = named<QLineEdit>(page, "nav_edit_linkseparator", QStringLiteral("-|-"));
    nav_edit_linkseparator->setGeometry(60, top, 110, 22);
    text(page, QStringLiteral("Link separator"), 178, top + 2, 130);

    // Number 3 matches the larger middle entry of the example strip.
    marker(page, 3, 318, 114);
    RadioGroup1 = named<controls::TRadioGroup>(
        page, "RadioGroup1", QStringLiteral("Font size middle indicator"),
        QStringList{QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                    QStringLiteral("14"), QStringLiteral("18"), QStringLiteral("24"),
                    QStringLiteral("36")},
        3);
    RadioGroup1->setGeometry(346, 108, 190, 92);
    // Index 6 is the seventh item, "36". navigationOptions returns this index, not the point size.
    RadioGroup1->setItemIndex(6);

    marker(page, 6, 318, 222);
    text(page, QStringLiteral("howmany links"), 346, 210, 120);
    SpinButton1 = named<controls::TSpinButton>(page, "SpinButton1");
    SpinButton1->setGeometry(346, 228, 20, 30);
    Label21 = named<QLabel>(page, "Label21", QStringLiteral("max .15 links"));
    Label21->setGeometry(374, 234, 120, 17);
    // Never shown: the scroll bar stores the link count, clamps it to 1..15, and its valueChanged
    // drives Label21.
    ScrollBar1 = named<QScrollBar>(page, "ScrollBar1", Qt::Horizontal);
    ScrollBar1->setRange(1, 15);
    ScrollBar1->setValue(14);
    ScrollBar1->hide();
}

void Tnavigationsleistewindow::buildPageNamePage()
{
    pagenameoptionpanel = named<QWidget>(PageControl1, "pagenameoptionpanel");
    PageControl1->addTab(pagenameoptionpanel,
                         QStringLiteral("$APAGE$, $NPAGE$, $PPAGE$ command options"));
    QWidget* page = pagenameoptionpanel;

    QFrame* example = examplePanel(page, "Example for the page names");
    struct Sample {
        const char* command;
        const char* file;
        int number;
    };
    // Sample numbers match the row markers below: 1 $apage$, 2 $npage$, 3 $ppage$. They are laid
    // out left to right as previous, actual, next.
    const Sample samples[] = {{"$ppage$", "index.html", 3},
                              {"$apage$", "page0001.html", 1},
                              {"$npage$", "page0002.html", 2}};
    // Samples are 165 apart: x = 40, 205 and 370, each with its marker 4 pixels in and its command
    // 30 pixels in.
    int x = 40;
    for (const Sample& sample : samples) {
        marker(example, sample.number, x + 4, 28);
        text(example, QString::fromLatin1(sample.command), x + 30, 28, 100);
        QLabel* file = text(example, QString::fromLatin1(sample.file), x, 56, 150, 24);
        QFont f = file->font();
        f.setBold(true);
        f.setPointSize(9);
        file->setFont(f);
        x += 165;
    }

    struct Row {
        QCheckBox** plain;
        const char* plainName;
        bool plainChecked;
        QCheckBox** show;
        const char* showName;
        const char* label;
        int number;
    };
    // Only the $apage$ row starts as plain text; the other two start as links. All show-extension
    // boxes start unchecked.
    const Row rows[] = {
        {&plain1, "plain1", true, &show1, "show1",
         "$apage$ ->Show the actual page name in the template", 1},
        {&plain2, "plain2", false, &show2, "show2",
         "$npage$ -> Show the next page name in the template", 2},
        {&plain3, "plain3", false, &show3, "show3",
         "$ppage$ -> Show the previous page name in the template", 3},
    };
    // Each row takes 72 pixels: caption at top, plain box at top + 20, extension box at top + 40.
    // The rows sit at 110, 182 and 254.
    int top = 110;
    for (const Row& row : rows) {
        marker(page, row.number, 8, top);
        text(page, QString::fromLatin1(row.label), 38, top, 480);
        *row.plain = named<QCheckBox>(
            page, row.plainName,
            QStringLiteral("as plain text (if not checked, then the pagename will be inserted as link)"));
        (*row.plain)->setChecked(row.plainChecked);
        (*row.plain)->setGeometry(38, top + 20, 490, 20);
        *row.show = named<QCheckBox>(page, row.showName, QStringLiteral("show fileextension"));
        (*row.show)->setGeometry(38, top + 40, 300, 20);
        top += 72;
    }
}

// Both spin handlers change only the hidden scroll bar. setValue clamps to its range and emits
// valueChanged only when the value actually changes, so Label21 is updated through
// ScrollBar1Change and stays as it is at a limit.
void Tnavigationsleistewindow::SpinButton1UpClick()
{
    ScrollBar1->setValue(ScrollBar1->value() + 2);  // the bar keeps it within 1..15
}

void Tnavigationsleistewindow::SpinButton1DownClick()
{
    ScrollBar1->setValue(ScrollBar1->value() - 2);
}

void Tnavigationsleistewindow::ScrollBar1Change()
{
    // The label shows the stored value plus two; for example, a stored 14 reads "max. 16 links".
    Label21->setText(QStringLiteral("max. ") + QString::number(ScrollBar1->value() + 2)
                     + QStringLiteral(" links"));
}

void Tnavigationsleistewindow::Button1Click()
{
    // Ends the modal loop with 1, the same result reject gives for the title-bar close button.
    done(1);
}

options::TNavigationOptions Tnavigationsleistewindow::navigationOptions() const
{
    // Starts from a default TNavigationOptions; fillBound then overwrites every field bound in
    // kTexts and kFlags from its control.
    N values;
    fillBound<W, N>(*this, kTexts, kFlags, values);
    // Takes the scroll bar's own value, not the number shown in Label21.
    values.LinkCount = ScrollBar1->value();
    values.CurrentPageFontIndex = RadioGroup1->ItemIndex();
    return values;
}

void Tnavigationsleistewindow::takeOption(QLatin1String key, const options::TNavigationOptions& from)
{
    // Checked in order: text bindings, then the link count, then the font index, then the flag
    // table for any other key.
    if (const auto* b = bindingOf<TextBinding<W, N>>(kTexts, key))
        (this->*b->edit)->setText(from.*b->field);
    else if (key == QLatin1String("NLIN"))
        ScrollBar1->setValue(from.LinkCount);
    else if (key == QLatin1String("NFTS"))
        RadioGroup1->setItemIndex(from.CurrentPageFontIndex);
    else
        takeBoundFlag<W, N>(*this, kFlags, key, from);
}

void Tnavigationsleistewindow::takeOptions(const options::TNavigationOptions& from)
{
    // Applies every key listed by navigationOptionKeys one at a time, so each control goes through
    // the same path as a single key read.
    for (const options::KeyRule& rule : options::navigationOptionKeys())
        takeOption(QLatin1String(rule.key), from);
}

}  // namespace windows
