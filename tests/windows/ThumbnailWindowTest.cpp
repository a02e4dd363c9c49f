// The thumbnail options window: defaults, presets, value labels, the compression preview, the
// key filter and typing limit of the directory name, the colour dialog, its two ways out and
// the refusal of a directory name that would leave the pages directory.
#include "support/ScriptedColourDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/controls/TRadioGroup.h"
#include "KeyInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdlib>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

using windows::TThumbnailerOpt;

namespace {

// Tests the thumbnail options window by reading its widgets, clicking its presets and buttons,
// feeding values in through takeOption and typing keys into the directory name. Message boxes and
// colour dialogs are scripted, so every box shown can be counted and every dialog answer chosen
// ahead of time. The preview tests replace the window's Codec encode function to make encoding or
// decoding fail, then restore the working codec. The directory-name test builds a new window for
// each case and for each way of closing it.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;

// boxes is declared first, so it is built before the window and destroyed after it.
class ThumbnailWindow : public ::testing::Test {
protected:
    testsupport::ScriptedMessageBoxes boxes;
    TThumbnailerOpt window;
};

TEST_F(ThumbnailWindow, StartsWithTheDefaultsOnTopOfTheOtherWindows)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Thumbnail options"));
    EXPECT_EQ(window.size(), QSize(520, 455));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // The option structs read back from a new window equal value-initialised ones.
    EXPECT_EQ(window.thumbnailerOptions(), options::TThumbnailerOptions{});
    EXPECT_EQ(window.thumbnailSwitches(), options::TThumbnailSwitches{});
    EXPECT_EQ(window.thumbdir->text(), QStringLiteral("thumbnails"));
    EXPECT_EQ(window.BackgroundColor(), 0u);
    EXPECT_FALSE(window.CheckBox1->isChecked());
    EXPECT_EQ(window.RadioGroup1->ItemIndex(), 10);
    EXPECT_EQ((QStringList{window.Label4->text(), window.Label7->text(), window.Label8->text(),
                           window.Label10->text()}),
              (QStringList{"70", "40", "30", "0"}));
    EXPECT_EQ(window.PreviewCount(), 0);
}

TEST_F(ThumbnailWindow, APresetSetsBothBarsAndTheirLabels)
{
    struct Case {
        int item;
        int width, height;
    };
    // Each case pairs a preset index with the bar values it sets. The last case returns to preset
    // 0, so the hand move below starts from 320.
    const Case cases[] = {{6, 80, 60}, {9, 50, 50}, {11, 20, 15}, {0, 320, 240}};
    const QList<QRadioButton*> items = window.RadioGroup1->findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.at(6)->text(), QStringLiteral("80w X 60h"));
    for (const Case& c : cases) {
        items.at(c.item)->click();
        EXPECT_EQ(window.ScrollBar2->value(), c.width) << c.item;
        EXPECT_EQ(window.ScrollBar3->value(), c.height) << c.item;
        EXPECT_EQ(window.Label7->text(), QString::number(c.width)) << c.item;
        EXPECT_EQ(window.Label8->text(), QString::number(c.height)) << c.item;
    }
    // Moving a bar by hand leaves the preset as it is; clicking it again applies it again.
    window.ScrollBar2->setValue(123);
    // The index is still 0 because the last preset clicked was 0, not because the new width of 123
    // matched a preset.
    EXPECT_EQ(window.RadioGroup1->ItemIndex(), 0);
    items.at(0)->click();
    EXPECT_EQ(window.ScrollBar2->value(), 320);
}

TEST_F(ThumbnailWindow, EveryBarShowsItsPositionInItsLabel)
{
    window.ScrollBar4->setValue(7);
    window.ScrollBar1->setValue(55);
    // The bar clamps 11 to its maximum of 10, and both the label and BorderWidth show the clamped
    // value.
    window.ScrollBar4->setValue(11);  // beyond the border's range
    EXPECT_EQ(window.Label10->text(), QStringLiteral("10"));
    EXPECT_EQ(window.Label4->text(), QStringLiteral("55"));
    EXPECT_EQ(window.thumbnailSwitches().BorderWidth, 10);
}

TEST_F(ThumbnailWindow, ThePreviewFollowsTheQualityAndEveryShow)
{
    options::TThumbnailerOptions read;
    // Taking the compression value the window already holds makes no preview. A new value makes
    // one, and so does each show.
    window.takeOption(QLatin1String("COMP"), read);  // 70, as it is
    EXPECT_EQ(window.PreviewCount(), 0);
    read.Compression = 50;
    window.takeOption(QLatin1String("COMP"), read);
    EXPECT_EQ(window.PreviewCount(), 1);
    window.show();
    EXPECT_EQ(window.PreviewCount(), 2);
    window.hide();
    window.show();
    EXPECT_EQ(window.PreviewCount(), 3);
}

// Mean absolute difference per sample between two pictures of one size.
double meanAbsoluteError(const QImage& a, const QImage& b)
{
    // Both pictures are converted to 3 bytes per pixel. Only width * 3 bytes of each row are read,
    // so any row padding is skipped. For 96 x 96 the divisor is 27648.
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(x.size(), y.size());
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(x.constScanLine(row)[i]) - int(y.constScanLine(row)[i]));
    }
    return sum / (x.width() * x.height() * 3);
}

TEST_F(ThumbnailWindow, ThePreviewShowsTheLossOfTheChosenQuality)
{
    // Image1 holds the sample and Image2 the preview compressed at the bar's quality. Quality 100
    // must stay within 3 per sample of the sample, and quality 1 must be worse than that by more
    // than 5.
    const QImage sample = window.Image1->pixmap().toImage();
    window.ScrollBar1->setValue(1);
    const QImage worst = window.Image2->pixmap().toImage();
    window.ScrollBar1->setValue(100);
    const QImage best = window.Image2->pixmap().toImage();
    ASSERT_EQ(worst.size(), QSize(96, 96));
    ASSERT_EQ(best.size(), QSize(96, 96));
    const double worstError = meanAbsoluteError(sample, worst);
    const double bestError = meanAbsoluteError(sample, best);
    EXPECT_LE(bestError, 3.0);
    EXPECT_GT(worstError, bestError + 5.0);
    // The window beside it keeps the sample as it is.
    EXPECT_EQ(window.Image3->pixmap().toImage(), sample);
}

TEST_F(ThumbnailWindow, AnEncoderOrDecoderErrorKeepsThePreviousPreview)
{
    window.ScrollBar1->setValue(90);
    const QImage before = window.Image2->pixmap().toImage();
    // Keeps the working codec so that each stage below can start from it.
    const windows::PreviewCodec working = window.Codec;
    // The encoder reports an error and returns nothing, so the preview at quality 5 must not
    // replace the one from quality 90.
    window.Codec.encode = [](const QImage&, int, QString* error) {
        *error = QStringLiteral("encoder failed");
        return std::optional<QByteArray>();
    };
    window.ScrollBar1->setValue(5);
    EXPECT_EQ(window.Image2->pixmap().toImage(), before);

    // The real decoder given a damaged picture: libjpeg's error comes back, nothing ends.
    window.Codec = working;
    // A third of a real JPEG reaches the real decoder, which fails, and the preview from quality
    // 90 stays.
    window.Codec.encode = [&](const QImage& sample, int quality, QString* error) {
        std::optional<QByteArray> jpeg = working.encode(sample, quality, error);
        return jpeg ? std::optional<QByteArray>(jpeg->left(jpeg->size() / 3)) : jpeg;
    };
    window.ScrollBar1->setValue(6);
    EXPECT_EQ(window.Image2->pixmap().toImage(), before);

    // The failed previews left the window ready for the next one.
    int encoded = 0;
    window.Codec = working;
    window.Codec.encode = [&](const QImage& sample, int quality, QString* error) {
        ++encoded;
        return working.encode(sample, quality, error);
    };
    window.ScrollBar1->setValue(7);
    EXPECT_EQ(encoded, 1);
    // The values 90, 5, 6 and 7 each made one preview run, so PreviewCount is 4 with the two
    // failed runs included.
    EXPECT_EQ(window.PreviewCount(), 4);
    EXPECT_NE(window.Image2->pixmap().toImage(), before);
}

TEST_F(ThumbnailWindow, TheDirectoryNameTakesOnlyFileNameKeysUpToFortyTyped)
{
    window.thumbdir->clear();
    // The space, "!", "/", "ä" and "." are each refused, and only the letters arrive.
    typeText(window.thumbdir, QStringLiteral("thumb nails!/ä."));
    EXPECT_EQ(window.thumbdir->text(), QStringLiteral("thumbnails"));
    // Backspace removes the final "s", then Home followed by Delete removes the leading "t".
    // Editing keys get through the filter.
    pressKey(window.thumbdir, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    pressKey(window.thumbdir, Qt::Key_Home);
    pressKey(window.thumbdir, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    EXPECT_EQ(window.thumbdir->text(), QStringLiteral("humbnail"));

    window.thumbdir->clear();
    // Typing 45 characters keeps only the first 40.
    typeText(window.thumbdir, QString(45, QLatin1Char('x')));
    EXPECT_EQ(window.thumbdir->text(), QString(40, QLatin1Char('x')));

    // The edit shortcuts pass the key filter; a paste is cut to the room left.
    window.thumbdir->setText(QString(38, QLatin1Char('x')));
    window.thumbdir->end(false);
    QApplication::clipboard()->setText(QStringLiteral("abcde"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QCoreApplication::sendEvent(window.thumbdir, &paste);
    EXPECT_EQ(window.thumbdir->text(), QString(38, QLatin1Char('x')) + QStringLiteral("ab"));

    // Text set by the program is neither filtered nor cut, and can still be shortened.
    const QString loaded = QStringLiteral("a b") + QString(50, QLatin1Char('y'));
    window.thumbdir->setText(loaded);
    EXPECT_EQ(window.thumbdir->text(), loaded);
    pressKey(window.thumbdir, Qt::Key_End);
    typeText(window.thumbdir, QStringLiteral("z"));
    EXPECT_EQ(window.thumbdir->text(), loaded);
    pressKey(window.thumbdir, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    EXPECT_EQ(window.thumbdir->text(), loaded.chopped(1));
}

TEST_F(ThumbnailWindow, TheColourDialogStartsAtTheColourLastChosenInIt)
{
    // The panel is set to red by takeOption, but the first dialog starts at 0, so the dialog's
    // start colour follows only earlier choices made in the dialog. After the cancel, the third
    // dialog still starts at blue.
    testsupport::ScriptedColourDialogs dialogs;
    options::TThumbnailerOptions read;
    read.BackgroundColor = kRed;
    window.takeOption(QLatin1String("COLO"), read);
    EXPECT_EQ(window.BackgroundColor(), kRed);

    dialogs.answer({kBlue, std::nullopt});
    window.Button1Click();
    EXPECT_EQ(window.BackgroundColor(), kBlue);
    window.Button1Click();  // cancelled
    EXPECT_EQ(window.BackgroundColor(), kBlue);
    window.Button1Click();
    EXPECT_EQ(dialogs.startColours(), (QList<quint32>{0, kBlue, kBlue}));
    EXPECT_EQ(window.thumbnailerOptions().BackgroundColor, kBlue);
}

TEST_F(ThumbnailWindow, ALoadedValueThatNamesNoColourKeepsThePanelsColour)
{
    options::TThumbnailerOptions read;
    read.BackgroundColor = kRed;
    window.takeOption(QLatin1String("COLO"), read);
    // Each of these values has a bit set above the low 24 bits and leaves the panel red, while
    // 0xFFFFFF is taken.
    for (quint32 odd : {0x80000005u, 0x01000000u, 0xFFFFFFFFu}) {
        read.BackgroundColor = odd;
        window.takeOption(QLatin1String("COLO"), read);
        EXPECT_EQ(window.BackgroundColor(), kRed) << odd;
    }
    read.BackgroundColor = 0xFFFFFF;
    window.takeOption(QLatin1String("COLO"), read);
    EXPECT_EQ(window.BackgroundColor(), 0xFFFFFFu);
}

TEST_F(ThumbnailWindow, BackEndsWithOneAndTheCloseBoxWithTwo)
{
    // Back gives result 1 and hides the window, the close box gives 2, and neither shows a box.
    window.open();
    window.Button2Click();
    EXPECT_EQ(window.result(), 1);
    EXPECT_FALSE(window.isVisible());
    window.open();
    window.close();
    EXPECT_EQ(window.result(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

struct DirectoryCase {
    const char* name;
    const char* atShow;   // the name when the window opened
    const char* entered;  // pasted or loaded while it was open
    const char* kept;     // "" = no refusal
};

TEST(ThumbnailWindowDirectoryName, ANameThatLeavesThePagesDirectoryIsRefusedOnClosing)
{
    // The name kept is the one the window opened with, except when that name is itself bad: then
    // the default "thumbnails" is kept, as in "loaded bad, never good". A dot inside a name,
    // backslashes and an empty name are all accepted.
    const DirectoryCase cases[] = {
        {"parent", "pics", "..", "pics"},
        {"itself", "pics", ".", "pics"},
        {"slash", "pics", "a/b", "pics"},
        {"loaded bad, never good", "../up", "../up", "thumbnails"},
        {"a plain name", "pics", "small_thumbs", ""},
        {"empty is the run's business", "pics", "", ""},
        {"a dot inside", "pics", "v1.2", ""},
        {"backslashes are characters of the name", "pics", "..\\..\\x", ""},
    };
    for (const DirectoryCase& c : cases) {
        // Each case is tried with both ways out, with a new window and new boxes each time so that
        // boxes do not carry over.
        for (bool back : {true, false}) {
            testsupport::ScriptedMessageBoxes boxes;
            TThumbnailerOpt window;
            window.thumbdir->setText(QString::fromLatin1(c.atShow));
            window.open();
            window.thumbdir->setText(QString::fromLatin1(c.entered));
            if (back)
                window.Button2Click();
            else
                window.close();
            // A refusal does not change the result code of either way out.
            EXPECT_EQ(window.result(), back ? 1 : 2) << c.name;
            if (!*c.kept) {
                EXPECT_TRUE(boxes.boxes().isEmpty()) << c.name;
                EXPECT_EQ(window.thumbdir->text(), QString::fromLatin1(c.entered)) << c.name;
                continue;
            }
            ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
            EXPECT_EQ(boxes.captions().front(), QStringLiteral("ERROR")) << c.name;
            // The text names the entered and kept names, with "\r" between its sentences.
            EXPECT_EQ(boxes.texts().front(),
                      QStringLiteral("The thumbnail directory name \"") + QLatin1String(c.entered)
                          + QStringLiteral("\" cannot be used !\rA directory name may not hold "
                                           "\"/\", and it may not be \".\" or \"..\".\rThe name \"")
                          + QLatin1String(c.kept) + QStringLiteral("\" is kept."))
                << c.name;
            EXPECT_EQ(window.thumbdir->text(), QString::fromLatin1(c.kept)) << c.name;
        }
    }
}

}  // namespace
