/*
 * Builds a fixed-size, always-on-top assistant strip that walks through five steps, in English or
 * German. Each step is shown as a text file in the memo with a picture beside it. AssistantStep
 * and AssistantLanguage are set once in FormCreate and changed only by the arrow buttons and the
 * two language labels; ShowAssistantStep redraws everything from them. Closing the window or
 * pressing its button only hides it, so both values last until the next programmatic show, which
 * reloads the current step.
 */
#include "windows/Twebassistentwindow.h"

#include "platform/TextFiles.h"
#include "windows/PictureLoading.h"
#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TrectLabel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace windows {
namespace {
// Last step number: Button1Click clamps to it, and Label2 shows it as the total.
constexpr int kSteps = 5;
const char* const kEnglishHint =
    "Drag the title bar of this window, if you like to move it to an other position !";
const char* const kGermanHint =
    "Verschieben Sie mit Hilfe des Titels dieses Fenster an eine andere Position !";

// Panel framed with the given shadow at absolute coordinates, used for each section of the strip.
QFrame* frame(QWidget* parent, const char* name, QFrame::Shadow shadow, int x, int y, int w, int h)
{
    auto* f = named<QFrame>(parent, name);
    f->setFrameStyle(QFrame::Panel | shadow);
    f->setGeometry(x, y, w, h);
    return f;
}

// Buttons are 24 high. In Panel2 the two arrows share the top row and Close takes the row below.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w)
{
    auto* b = named<QPushButton>(parent, name, caption);
    b->setGeometry(x, y, w, 24);
    return b;
}

// Clickable language tag; the two tags share this look and differ only in caption and y.
controls::TrectLabel* languageLabel(QWidget* parent, const char* name, const char* caption, int y)
{
    auto* label = named<controls::TrectLabel>(parent, name);
    label->setCaption(QString::fromLatin1(caption));
    label->setGeometry(4, y, 76, 22);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    label->setColor(controls::clNavy);
    label->setFontColor(controls::clWhite);
    label->setRectColor(controls::clMaroon);
    label->setRectColorBold(controls::clWhite);
    return label;
}
}  // namespace

// The flags give a title bar and a minimize button only, and keep the window above others.
Twebassistentwindow::Twebassistentwindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint)
{
    setUpWindow(this, "webassistentwindow", QStringLiteral("Gallery assistent"), 703, 115);
    setFixedSize(703, 115);

    Panel6 = frame(this, "Panel6", QFrame::Sunken, 2, 2, 191, 95);
    Image1 = named<QLabel>(Panel6, "Image1");
    Image1->setGeometry(3, 3, 185, 89);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Panel1 = frame(this, "Panel1", QFrame::Sunken, 197, 2, 120, 24);
    Label1 = named<QLabel>(Panel1, "Label1", QStringLiteral("Step 1"));
    Label1->setGeometry(2, 2, 116, 20);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("step 1 / 5"));
    Label2->setGeometry(197, 28, 120, 16);
    Label2->setAlignment(Qt::AlignCenter);

    Panel2 = frame(this, "Panel2", QFrame::Raised, 197, 46, 120, 51);
    Button2 = button(Panel2, "Button2", QStringLiteral("<-----"), 3, 2, 56);
    Button1 = button(Panel2, "Button1", QStringLiteral("----->"), 61, 2, 56);
    Button3 = button(Panel2, "Button3", QStringLiteral("Close"), 3, 26, 114);

    Panel4 = frame(this, "Panel4", QFrame::Raised, 321, 2, 84, 95);
    rectLabel2 = languageLabel(Panel4, "rectLabel2", " English ", 18);
    rectLabel1 = languageLabel(Panel4, "rectLabel1", " Deutsch ", 54);

    Panel7 = frame(this, "Panel7", QFrame::Sunken, 409, 2, 292, 95);
    webmemo = named<QPlainTextEdit>(Panel7, "webmemo");
    webmemo->setGeometry(2, 2, 288, 91);
    webmemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    webmemo->setPlainText(QStringLiteral("Memo1"));

    Panel5 = named<QLabel>(this, "Panel5", QString::fromLatin1(kEnglishHint));
    Panel5->setGeometry(0, 99, 703, 16);
    Panel5->setAlignment(Qt::AlignCenter);
    Panel5->setFrameStyle(QFrame::Panel | QFrame::Raised);

    FormAutoSize1 = new controls::TFormAutoSize(this, 115, true);

    connect(Button1, &QPushButton::clicked, this, &Twebassistentwindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Twebassistentwindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Twebassistentwindow::Button3Click);
    connect(rectLabel2, &controls::TrectLabel::OnClick, this, &Twebassistentwindow::rectLabel2Click);
    connect(rectLabel1, &controls::TrectLabel::OnClick, this, &Twebassistentwindow::rectLabel1Click);
    // Sets the start state once. It is not run again on later shows, so the step and the language
    // survive hiding.
    FormCreate();
}

void Twebassistentwindow::FormCreate()
{
    AssistantStep = 1;
    // Only 2 selects the German words in ShowAssistantStep; any other value gives English.
    AssistantLanguage = 1;
}

void Twebassistentwindow::FormShow()
{
    ShowAssistantStep();
}

void Twebassistentwindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Window-system show events, such as restoring from minimized, are ignored, so only show()
    // calls centre the window and reload the step.
    if (event->spontaneous())
        return;
    // Centred the first time; afterwards it opens where the user left it.
    if (!centred_) {
        centred_ = true;
        // Uses the screen the window is on; when there is none, the window stays where it is.
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    FormShow();
}

void Twebassistentwindow::closeEvent(QCloseEvent* event)
{
    // Closing only hides it: the step and the language stay for the next opening.
    event->accept();
    hide();
}

void Twebassistentwindow::ShowAssistantStep()
{
    const QString word = AssistantLanguage == 2 ? QStringLiteral("Schritt ") : QStringLiteral("Step ");
    const QString n = QString::number(AssistantStep);
    // Label1's text also names the text file: step 3 in German reads "Schritt 3" and loads
    // AssistantDir + "Schritt 3.txt".
    Label1->setText(word + n);
    // Label2 reads, for example, "Step 3/5" or "Schritt 3/5".
    Label2->setText(word + n + QStringLiteral("/") + QString::number(kSteps));
    // The text and the picture load independently; a failure keeps what was shown.
    if (const std::optional<platform::TextFile> text =
            platform::readTextLines(AssistantDir + Label1->text() + QStringLiteral(".txt")))
        webmemo->setPlainText(text->lines.join(QLatin1Char('\n')));
    // The picture is named by number only, for example "3.jpg", so both languages share it.
    if (const std::optional<QImage> picture = LoadPicture(AssistantDir + n + QStringLiteral(".jpg")))
        Image1->setPixmap(QPixmap::fromImage(*picture));
}

void Twebassistentwindow::Button1Click()
{
    // Clamped at kSteps: at step 5 the forward button reloads step 5.
    AssistantStep = std::min(AssistantStep + 1, kSteps);
    ShowAssistantStep();
}

void Twebassistentwindow::Button2Click()
{
    // Clamped at 1 in the same way, so at step 1 the back button reloads step 1.
    AssistantStep = std::max(AssistantStep - 1, 1);
    ShowAssistantStep();
}

// Hides without resetting the step or the language, like closeEvent.
void Twebassistentwindow::Button3Click() { hide(); }

void Twebassistentwindow::rectLabel2Click()
{
    // English: Close becomes Back, the hint line switches, and the current step reloads in
    // English.
    Button3->setText(QStringLiteral("Back"));
    Panel5->setText(QString::fromLatin1(kEnglishHint));
    AssistantLanguage = 1;
    ShowAssistantStep();
}

void Twebassistentwindow::rectLabel1Click()
{
    // German counterpart: the step number is kept, and only the language and the captions change.
    Button3->setText(QStringLiteral("Zur\u00fcck"));
    Panel5->setText(QString::fromLatin1(kGermanHint));
    AssistantLanguage = 2;
    ShowAssistantStep();
}

}  // namespace windows
