// The gallery assistant: its steps and their clamps, the language switch, files that are
// missing, the window's kind, and the step files shipped beside the program.
#include "ProgramFixture.h"

#include "support/TestJpeg.h"
#include "windows/PictureLoading.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Twebassistentwindow.h"
#include "windows/controls/TrectLabel.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The hint Panel5 must show once German is chosen.
const char* const kGermanHint =
    "Verschieben Sie mit Hilfe des Titels dieses Fenster an eine andere Position !";
// The hint Panel5 must show in English, restored by rectLabel2Click.
const char* const kEnglishHint =
    "Drag the title bar of this window, if you like to move it to an other position !";

// SetUp starts the program and keeps a pointer to its assistant window. The window stays owned by
// the windows set, which is why the pointer is raw.
class GalleryAssistant : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        assistant = windows->webassistentwindow.get();
    }

    // The ten texts ("Step n" / "Schritt n" and an umlaut in the German ones, in Windows-1252)
    // and five pictures n pixels wide.
    void writeAllFiles()
    {
        // Picture n is n pixels wide, so pictureWidth tells which step's picture is on screen.
        // Texts end in CRLF, and the memo is expected without the trailing break.
        for (int n = 1; n <= 5; ++n) {
            const QString number = QString::number(n);
            tree.write(QStringLiteral("prog/webassistent/Step ") + number + QStringLiteral(".txt"),
                       "English " + number.toLatin1() + "\r\nsecond line\r\n");
            tree.write(QStringLiteral("prog/webassistent/Schritt ") + number + QStringLiteral(".txt"),
                       "Deutsch " + number.toLatin1() + " f\xfcr\r\n");
            tree.write(QStringLiteral("prog/webassistent/") + number + QStringLiteral(".jpg"),
                       testsupport::TestJpeg::make(n, 8).bytes());
        }
    }

    // Reads the width of the pixmap the assistant shows in Image1.
    int pictureWidth() const { return assistant->Image1->pixmap().width(); }

    windows::Twebassistentwindow* assistant = nullptr;
};

TEST_F(GalleryAssistant, FirstShowLoadsStepOneAndStaysBesideTheMainWindow)
{
    writeAllFiles();
    // The action must be enabled before its trigger is sent, otherwise the trigger would do
    // nothing.
    ASSERT_TRUE(form->WebAssistent1->isEnabled());
    form->WebAssistent1->trigger();
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_FALSE(assistant->isModal());
    // The assistant is not modal, so the main window stays enabled while it is open.
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(assistant->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(assistant->windowTitle(), QStringLiteral("Gallery assistent"));
    // The assistant opens at a fixed size of 703 by 115.
    EXPECT_EQ(assistant->size(), QSize(703, 115));
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Step 1"));
    EXPECT_EQ(assistant->Label2->text(), QStringLiteral("Step 1/5"));
    // CRLF endings become \n and the final line break is dropped.
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("English 1\nsecond line"));
    EXPECT_EQ(pictureWidth(), 1);
}

TEST_F(GalleryAssistant, WithoutFilesTheStepIsShownAndNothingElseChanges)
{
    // With no files written, the labels still show step 1, but the memo keeps its design text and
    // the picture stays empty, without any error box.
    assistant->show();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Step 1"));
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("Memo1"));
    EXPECT_TRUE(assistant->Image1->pixmap().isNull());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(GalleryAssistant, TheButtonsStopAtTheFirstAndLastStepAndReloadIt)
{
    writeAllFiles();
    assistant->show();
    // From step 1, four presses reach step 5; the fifth is clamped there but reloads the step.
    for (int press = 1; press <= 5; ++press)
        assistant->Button1->click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Step 5"));
    EXPECT_EQ(assistant->Label2->text(), QStringLiteral("Step 5/5"));
    // The fifth press read the files again.
    tree.write(QStringLiteral("prog/webassistent/Step 5.txt"), "changed");
    // A press at the last step still reloads the files, so the changed text appears.
    assistant->Button1->click();
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("changed"));
    EXPECT_EQ(pictureWidth(), 5);
    // From step 5, four presses reach step 1 and the other two are clamped. AssistantStep counts
    // from 1.
    for (int press = 1; press <= 6; ++press)
        assistant->Button2->click();
    EXPECT_EQ(assistant->AssistantStep, 1);
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Step 1"));
    EXPECT_EQ(pictureWidth(), 1);
}

TEST_F(GalleryAssistant, TheLanguagesSwitchTextsCaptionsAndTheHint)
{
    writeAllFiles();
    assistant->show();
    // Calls the handler directly instead of clicking; three presses go from step 1 to step 4.
    for (int press = 1; press <= 3; ++press)
        assistant->Button1Click();
    // Switching language keeps the step and reloads its text and picture from the German file
    // names.
    assistant->rectLabel1Click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Schritt 4"));
    EXPECT_EQ(assistant->Label2->text(), QStringLiteral("Schritt 4/5"));
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("Deutsch 4 f\u00fcr"));
    EXPECT_EQ(pictureWidth(), 4);
    EXPECT_EQ(assistant->Button3->text(), QStringLiteral("Zur\u00fcck"));
    EXPECT_EQ(assistant->Panel5->text(), QLatin1String(kGermanHint));

    assistant->rectLabel2Click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Step 4"));
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("English 4\nsecond line"));
    EXPECT_EQ(assistant->Button3->text(), QStringLiteral("Back"));
    EXPECT_EQ(assistant->Panel5->text(), QLatin1String(kEnglishHint));
}

TEST_F(GalleryAssistant, HidingKeepsStepAndLanguageForTheNextOpening)
{
    writeAllFiles();
    assistant->show();
    assistant->Button1Click();
    assistant->Button1Click();
    assistant->rectLabel1Click();
    // Button3 hides the assistant without resetting its step or language.
    assistant->Button3->click();
    EXPECT_FALSE(assistant->isVisible());
    // Reopening shows the kept step 3 in German rather than starting over.
    form->WebAssistent1Click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Schritt 3"));
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("Deutsch 3 f\u00fcr"));
    // Moved by the user, closed (which only hides it): it opens where it was left.
    assistant->move(assistant->pos() + QPoint(17, 23));
    const QPoint moved = assistant->pos();
    // close only hides the window, so its position and state survive until the next opening.
    assistant->close();
    EXPECT_FALSE(assistant->isVisible());
    form->WebAssistent1Click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Schritt 3"));
    EXPECT_EQ(assistant->pos(), moved);
}

TEST_F(GalleryAssistant, AMissingTextKeepsThePreviousOneWhileThePictureStillLoads)
{
    writeAllFiles();
    // Only the German text of step 2 is removed, so the German view has no file for that step.
    QFile::remove(tree.path(QStringLiteral("prog/webassistent/Schritt 2.txt")));
    assistant->show();
    assistant->Button1Click();
    assistant->rectLabel1Click();
    EXPECT_EQ(assistant->Label1->text(), QStringLiteral("Schritt 2"));
    // The memo keeps the English text already shown, and the picture for step 2 still loads.
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("English 2\nsecond line"));
    EXPECT_EQ(pictureWidth(), 2);
    // And a missing picture keeps the previous picture.
    QFile::remove(tree.path(QStringLiteral("prog/webassistent/3.jpg")));
    assistant->Button1Click();
    EXPECT_EQ(assistant->webmemo->toPlainText(), QStringLiteral("Deutsch 3 f\u00fcr"));
    // The step 3 text loads, but the picture of step 2 remains.
    EXPECT_EQ(pictureWidth(), 2);
}

// Step 5 leads from Create through the boxes and the sorting-list window to the pages: the
// captions it quotes are those the windows show, in both languages.
TEST_F(GalleryAssistant, StepFiveQuotesTheCaptionsOfTheWindowsItLeadsThrough)
{
    // The captions are read from the live widgets, so renaming a caption fails this test until
    // both step 5 files quote the new text.
    const windows::Tfilelistwindow* sorting = windows->filelistwindow.get();
    const QStringList captions = {
        form->Button3->text(),          form->createthumbnails->text(),
        form->Label53->text(),          form->ExtendedOptions1->title(),
        form->Thumbnailoptions2->text(), form->Button28->text(),
        sorting->CheckBox1->text(),     sorting->Button3->text(),
        sorting->Label6->text(),        sorting->Button1->text(),
        sorting->Button2->text(),
    };
    const QString dir = QStringLiteral(GALVORA_BIN_DIR) + QStringLiteral("/webassistent/");
    for (const char* name : {"Step 5.txt", "Schritt 5.txt"}) {
        ASSERT_TRUE(QFileInfo::exists(dir + QLatin1String(name))) << name;
        // readTextLines gives nullopt when the file cannot be read.
        const std::optional<platform::TextFile> text = platform::readTextLines(dir + QLatin1String(name));
        ASSERT_TRUE(text.has_value()) << name;
        const QString all = text->lines.join(QLatin1Char('\n'));
        // Each caption must appear inside double quotes, in each language's file.
        for (const QString& caption : captions)
            EXPECT_TRUE(all.contains(QLatin1Char('"') + caption + QLatin1Char('"')))
                << name << ": " << qPrintable(caption);
    }
}

// A plain test with no fixture: it checks the files in the build's program directory, not a
// temporary tree.
TEST(GalleryAssistantFiles, EveryStepHasItsTwoTextsAndAPictureBesideTheProgram)
{
    const QString dir = QStringLiteral(GALVORA_BIN_DIR) + QStringLiteral("/webassistent/");
    for (int n = 1; n <= 5; ++n) {
        const QString number = QString::number(n);
        for (const QString& name : {QStringLiteral("Step ") + number + QStringLiteral(".txt"),
                                    QStringLiteral("Schritt ") + number + QStringLiteral(".txt")}) {
            ASSERT_TRUE(QFileInfo::exists(dir + name)) << name.toStdString();
            const std::optional<platform::TextFile> text = platform::readTextLines(dir + name);
            ASSERT_TRUE(text.has_value()) << name.toStdString();
            // Each text needs at least three lines.
            EXPECT_GE(text->lines.size(), 3) << name.toStdString();
            // A U+FFFD character would mean a byte failed to decode as text.
            EXPECT_FALSE(text->lines.join(QString()).contains(QChar(0xFFFD))) << name.toStdString();
        }
        const QString picture = dir + number + QStringLiteral(".jpg");
        ASSERT_TRUE(QFileInfo::exists(picture)) << n;
        const std::optional<QImage> image = windows::LoadPicture(picture);
        ASSERT_TRUE(image.has_value()) << n;
        // Every shipped picture is 185 by 89 pixels.
        EXPECT_EQ(image->size(), QSize(185, 89)) << n;
    }
}
}  // namespace
