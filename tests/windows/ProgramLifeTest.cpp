// The program's life through the real events: the main window's show and activation, the two
// waits of the info card, and the end of the program after "Yes".
#include "ProgramFixture.h"
#include "options/HiddenOptionsFile.h"
#include "options/MainOptionsFile.h"
#include "options/NavigationOptionsFile.h"
#include "options/ThumbnailerOptionsFile.h"
#include "platform/Events.h"
#include "windows/ProgramOptions.h"
#include "windows/Startup.h"

#include <QAbstractButton>
#include <QFile>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Watches every window of the program from outside: when the info card shows and hides (on the
// tick count the waits use) and how often the main window's first activation has run.
class Watcher : public QObject {
public:
    struct Span {
        quint32 shown = 0;
        quint32 hidden = 0;
        quint32 length() const { return hidden - shown; }
    };

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && object->objectName() == QLatin1String("Form1")
            && static_cast<QWidget*>(object)->isActiveWindow())
            ++mainWindowActivations;
        if (object->objectName() == QLatin1String("infofenster") && object->isWidgetType()) {
            if (event->type() == QEvent::Show)
                cardSpans.append(Span{platform::tickCount(), 0});
            else if (event->type() == QEvent::Hide && !cardSpans.isEmpty()
                     && cardSpans.last().hidden == 0)
                cardSpans.last().hidden = platform::tickCount();
        }
        return false;
    }

    QList<Span> cardSpans;
    int mainWindowActivations = 0;
};

windows::TForm1* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<windows::TForm1*>(window))
            return form;
    return nullptr;
}

TEST(ProgramLife, ShowActivationClosingAndTheRealEndAfterYes)
{
    testsupport::TempTree tree;
    // No thumbnailer program: its "ERROR" box shows at each first activation that runs.
    tree.mkdir(QStringLiteral("prog/thumbnailer"));
    platform::setProgramDir(tree.path(QStringLiteral("prog")));
    // Each look at the tick count moves it 10 ms: the waits take their length in looks, not in
    // real time, and are measured to within a look or two.
    testsupport::FixedClock clock{QDateTime(QDate(2026, 5, 17), QTime(14, 5, 9))};
    clock.setTickStep(10);
    Watcher watcher;
    qApp->installEventFilter(&watcher);

    // The user: waits for the start to finish, closes the window, answers the question "Yes".
    QStringList questions;
    bool closeAsked = false;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            questions << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->button(QMessageBox::Ok)->click();
            return;
        }
        windows::TForm1* form = mainWindow();
        if (!form || closeAsked || !form->FirstActivationDone)
            return;
        closeAsked = true;
        // Each step is an event of its own, so this timer stays free to answer the boxes.
        // Another window takes the focus and gives it back: no second first activation.
        QTimer::singleShot(0, form, [] {
            auto* other = new QWidget;
            other->setAttribute(Qt::WA_DeleteOnClose);
            other->show();
            other->activateWindow();
            QTimer::singleShot(20, other, [other] {
                other->close();
                windows::TForm1* form = mainWindow();
                form->activateWindow();
                QTimer::singleShot(20, form, [form] { form->close(); });  // the close box
            });
        });
    });
    user.start();
    bool timedOut = false;
    // A timer of the test's own: it goes with the test instead of firing into a later one.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(99);
    });
    deadline.start(30000);

    const int code = windows::runGalvora(*qApp);

    user.stop();
    qApp->removeEventFilter(&watcher);
    platform::setProgramDir(QString());
    EXPECT_FALSE(timedOut) << "the program did not end";
    EXPECT_EQ(code, 0);
    // Activated more than once, the first activation ran once: one "ERROR" box.
    EXPECT_GE(watcher.mainWindowActivations, 2);
    ASSERT_EQ(questions.size(), 2) << qPrintable(questions.join(QLatin1String(" | ")));
    EXPECT_TRUE(questions[0].startsWith(QLatin1String("Unable to find the ZembaQpxThumbnailer")));
    EXPECT_EQ(questions[1], QStringLiteral("Do you really want to quit Galvora ?"));
    // The start splash and the closing card, each shown once for its time and no longer.
    ASSERT_EQ(watcher.cardSpans.size(), 2);
    EXPECT_GE(watcher.cardSpans[0].length(), 2000u);
    EXPECT_LE(watcher.cardSpans[0].length(), 2100u);
    EXPECT_GE(watcher.cardSpans[1].length(), 5000u);
    EXPECT_LE(watcher.cardSpans[1].length(), 5100u);
    // The first activation loaded the files once; the confirmed close wrote all four.
    for (const char* file : {"prog/galvoptions.cfg", "prog/hcoptions.cfg", "prog/navoptions.cfg",
                             "prog/thumbnailer/ztoptions.cfg"})
        EXPECT_TRUE(tree.exists(QLatin1String(file))) << file;
}

}  // namespace

// ---- a bad number at start-up, end to end with the real option files -----------------------

namespace {

enum FileIndex { Main, Thumbnailer, Hidden, Navigation, FileCount };
const char* const kFileNames[FileCount] = {"prog/galvoptions.cfg", "prog/thumbnailer/ztoptions.cfg",
                                           "prog/hcoptions.cfg", "prog/navoptions.cfg"};
// A line after the last key: the program ignores it when reading and never writes it, so a
// file that still holds it was not rewritten.
const QByteArray kLeftByHand = "ZZZZ=left by hand\r\n";

struct BadNumberCase {
    const char* name;
    int badFile;          // -1: none
    const char* goodLine;  // the line the bad one replaces
    const char* badLine;
    bool rewritten[FileCount];
};

void PrintTo(const BadNumberCase& c, std::ostream* os) { *os << c.name; }

class BadNumberStart : public ProgramFixture, public testing::WithParamInterface<BadNumberCase> {
protected:
    void TearDown() override
    {
        windows.reset();  // before the options that the main window holds
        options.reset();
        ProgramFixture::TearDown();
    }

    // The user's files of an earlier session, with values of their own.
    void writeFiles(const BadNumberCase& c)
    {
        tree.mkdir(QStringLiteral("prog/thumbnailer"));
        options::TAdditionalOptions main;
        main.Commands.NextText = QStringLiteral("Weiter");
        main.ThumbnailListBaseSize = 2;
        options::TThumbnailerOptions thumbnails;
        thumbnails.ThumbnailWidth = 77;
        options::DestinationPaths old;
        old.ThumbnailBaseDir = QStringLiteral("/earlier/session/");
        old.ThumbnailSubDir = QStringLiteral("thumbnails/");
        options::THiddenCommandOptions hidden;
        hidden.CommentText = QStringLiteral("my comment");
        options::TNavigationOptions navigation;
        navigation.LinkCount = 9;
        ASSERT_EQ(options::saveMainOptionsFile(tree.path(kFileNames[Main]), main),
                  options::WriteOutcome::Written);
        ASSERT_EQ(options::saveThumbnailerOptionsFile(tree.path(kFileNames[Thumbnailer]), thumbnails, old),
                  options::WriteOutcome::Written);
        ASSERT_EQ(options::SaveHiddenConfig(tree.path(kFileNames[Hidden]), hidden),
                  options::WriteOutcome::Written);
        ASSERT_EQ(options::saveNavigationOptionsFile(tree.path(kFileNames[Navigation]), navigation),
                  options::WriteOutcome::Written);
        for (int i = 0; i < FileCount; ++i) {
            QByteArray bytes = tree.read(QLatin1String(kFileNames[i]));
            if (i == c.badFile) {
                ASSERT_TRUE(bytes.contains(QByteArray(c.goodLine) + "\r\n")) << c.goodLine;
                bytes.replace(QByteArray(c.goodLine) + "\r\n", QByteArray(c.badLine) + "\r\n");
            }
            before[i] = bytes + kLeftByHand;
            tree.write(QLatin1String(kFileNames[i]), before[i]);
        }
    }

    std::unique_ptr<windows::ProgramOptions> options;
    QByteArray before[FileCount];
};

TEST_P(BadNumberStart, FilesAfterTheStopStayAndTheThumbnailerFileGetsTheCurrentPaths)
{
    const BadNumberCase& c = GetParam();
    writeFiles(c);
    start();
    options = std::make_unique<windows::ProgramOptions>(*windows);
    form->setOptionFiles(options.get());
    form->CurrentOptions = [this] { return options->current(); };
    const QString pictures = tree.mkdir(QStringLiteral("pictures"));
    form->PictureDirectory = pictures;

    // The real events: shown (the splash), activated (the first activation), closed with "Yes".
    form->show();
    form->activateWindow();
    for (int i = 0; i < 5 && !form->FirstActivationDone; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(form->FirstActivationDone);
    EXPECT_EQ(boxes.captions().count(QStringLiteral("Galvora V3.30")), c.badFile >= 0 ? 1 : 0);
    EXPECT_TRUE(form->close());
    EXPECT_EQ(ends, 1);

    for (int i = 0; i < FileCount; ++i) {
        ASSERT_TRUE(tree.exists(QLatin1String(kFileNames[i]))) << kFileNames[i];
        const QByteArray after = tree.read(QLatin1String(kFileNames[i]));
        if (c.rewritten[i]) {
            EXPECT_FALSE(after.contains(kLeftByHand)) << kFileNames[i];
            if (i == c.badFile) {
                EXPECT_FALSE(after.contains(QByteArray(c.badLine) + "\r\n")) << kFileNames[i];
            }
        } else {
            EXPECT_EQ(after, before[i]) << kFileNames[i] << " must stay as the user left it";
        }
    }
    // The thumbnailer finds this session's folders and the user's own settings.
    const QByteArray thumbnails = tree.read(QLatin1String(kFileNames[Thumbnailer]));
    EXPECT_TRUE(thumbnails.contains("SDIR=" + QFile::encodeName(pictures) + "\r\n"))
        << thumbnails.constData();
    EXPECT_TRUE(thumbnails.contains("\r\nWIDT=077\r\n")) << thumbnails.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadNumberStart,
    testing::Values(
        BadNumberCase{"in_the_main_options", Main, "THUS=2", "THUS=", {true, true, false, false}},
        BadNumberCase{"in_the_thumbnailer_options", Thumbnailer, "COMP=070", "COMP=x",
                      {true, true, false, false}},
        BadNumberCase{"in_the_navigation_options", Navigation, "CHK1=1", "CHK1=x",
                      {true, true, true, true}},
        BadNumberCase{"nowhere", -1, "", "", {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
