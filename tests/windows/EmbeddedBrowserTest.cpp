// The main window's embedded browser as a user sees it: a template with its style sheet and
// picture, the help frameset, links followed inside (those asking for a new window too), a page
// that cannot be shown, the context menu, the lock and the panels over it. The pages render in
// the web engine, so each test waits for the page.
#include "ProgramFixture.h"

#include "support/CaseName.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestJpeg.h"
#include "windows/controls/TWebBrowser.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QThread>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <functional>
#include <vector>

namespace {

// Runs the event loop until `done` holds; false when it still does not after `ms`.
bool waitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

bool near(QRgb pixel, QRgb expected, int tolerance = 12)
{
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

std::string hex(QRgb pixel) { return QString::number(pixel & 0xffffff, 16).toStdString(); }

struct Spot {
    QPoint at;
    QRgb colour;
};

constexpr QRgb kPageColour = 0xc03030;
constexpr QRgb kBlockColour = 0x3050c0;
constexpr QRgb kPictureColour = 0x20a040;
constexpr QRgb kHelpContentsColour = 0x203a80;  // the contents frame's background

class EmbeddedBrowser : public ProgramFixture {
protected:
    void SetUp() override
    {
        start();
        form->show();
        form->FormActivate();
        browser = form->WebBrowser_V11;
        QObject::connect(browser, &QWebEngineView::loadStarted, [this] { ++loadsStarted; });
        QObject::connect(browser, &QWebEngineView::loadFinished,
                         [this](bool ok) { loadResults.push_back(ok); });
    }

    // A template in the layouts directory whose style sheet colours the page and a block, with
    // a picture beside the block.
    QString colouredTemplate()
    {
        tree.write(QStringLiteral("prog/layouts/coloured.css"),
                   "body { background: #c03030; margin: 0; }\n"
                   "#block { position: absolute; left: 40px; top: 30px; width: 120px;"
                   " height: 80px; background: #3050c0; }\n"
                   "img { position: absolute; left: 240px; top: 30px; width: 80px;"
                   " height: 80px; }\n");
        std::vector<unsigned char> green(16 * 16 * 3);
        for (size_t i = 0; i < green.size(); i += 3) {
            green[i] = qRed(kPictureColour);
            green[i + 1] = qGreen(kPictureColour);
            green[i + 2] = qBlue(kPictureColour);
        }
        testsupport::TestJpeg::encode(green.data(), 16, 16, false, 95)
            .save(tree.path(QStringLiteral("prog/layouts/green.jpg")));
        return tree.writeLines(
            QStringLiteral("prog/layouts/coloured.html"),
            {"<html><head><link rel=\"stylesheet\" href=\"coloured.css\"></head>",
             "<body><div id=\"block\"></div><img src=\"green.jpg\">",
             "<p style=\"margin-top: 150px\">$PIC$ <a id=\"next\" href=\"next.html\">next</a>",
             "<a id=\"missing\" href=\"missing.html\">missing</a></p></body></html>"});
    }

    // A page with a link, a link that asks for a new window, a picture and a line of words,
    // each where a click finds it; both links lead to a page in the block's colour.
    QString linksPage()
    {
        colouredTemplate();  // the picture
        tree.write(QStringLiteral("prog/layouts/next.html"),
                   "<html><body style=\"background: #3050c0\">next</body></html>");
        return tree.writeLines(
            QStringLiteral("prog/layouts/links.html"),
            {"<html><body style=\"margin: 0; font-size: 30px\">",
             "<a id=\"link\" href=\"next.html\" style=\"position: absolute; left: 20px;"
             " top: 20px\">next</a>",
             "<a id=\"newWindow\" href=\"next.html\" target=\"_blank\" style=\"position: absolute;"
             " left: 20px; top: 80px\">new window</a>",
             "<img id=\"picture\" src=\"green.jpg\" style=\"position: absolute; left: 300px;"
             " top: 20px; width: 80px; height: 80px\">",
             "<p id=\"words\" style=\"position: absolute; left: 20px; top: 140px; margin: 0\">"
             "some words</p>",
             "</body></html>"});
    }

    bool waitForLoad(size_t loads = 1)
    {
        return waitUntil([&] { return loadResults.size() >= loads; });
    }

    // Waits until the browser shows every spot in its colour; then checks them in one grab.
    void expectShown(const std::vector<Spot>& spots)
    {
        const auto shown = [&](const QImage& grab) {
            for (const Spot& spot : spots) {
                if (!near(grab.pixel(spot.at), spot.colour))
                    return false;
            }
            return true;
        };
        waitUntil([&] { return shown(browser->grab().toImage()); });
        const QImage grab = browser->grab().toImage();
        for (const Spot& spot : spots)
            EXPECT_TRUE(near(grab.pixel(spot.at), spot.colour))
                << "at " << spot.at.x() << "," << spot.at.y() << ": " << hex(grab.pixel(spot.at))
                << " instead of " << hex(spot.colour);
    }

    // How often `text` is found in what the browser shows, every frame included.
    int matches(const QString& text)
    {
        int found = -1;
        browser->page()->findText(text, {}, [&](const QWebEngineFindTextResult& result) {
            found = result.numberOfMatches();
        });
        waitUntil([&] { return found >= 0; });
        return found;
    }

    // Runs the script in the page; what it evaluates to.
    QVariant runScript(const QString& script)
    {
        QVariant result;
        bool done = false;
        browser->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        waitUntil([&] { return done; });
        return result;
    }

    // The middle of the page's element `id` in the view; for "", a spot where the page shows
    // nothing.
    QPoint middleOf(const QString& id)
    {
        if (id.isEmpty())
            return QPoint(browser->width() - 20, browser->height() - 20);
        const QVariantList middle =
            runScript(QStringLiteral("(() => { const r = document.getElementById('%1')"
                                    ".getBoundingClientRect();"
                                    " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                         .arg(id))
                .toList();
        return QPoint(middle.value(0).toInt(), middle.value(1).toInt());
    }

    // A press and a release at `at`, as the mouse gives them to the engine's own widget.
    void click(QPoint at, Qt::MouseButton button)
    {
        QWidget* input = browser->focusProxy();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, input->mapToGlobal(at), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton,
                              Qt::NoModifier);
            event.setTimestamp(clickTime_ += 1000);  // never read as a double click
            QCoreApplication::sendEvent(input, &event);
        }
    }

    // Right-clicks at `at`; the menu that comes up, or nullptr.
    QMenu* contextMenuAt(QPoint at)
    {
        click(at, Qt::RightButton);
        QMenu* menu = nullptr;
        waitUntil([&] {
            menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu != nullptr;
        });
        return menu;
    }

    testsupport::ScriptedFileDialogs dialogs;
    controls::TWebBrowser* browser = nullptr;
    int loadsStarted = 0;
    std::vector<bool> loadResults;

private:
    ulong clickTime_ = 0;
};

TEST_F(EmbeddedBrowser, AChosenTemplateShowsWithItsStyleSheetAndPicture)
{
    const QString path = colouredTemplate();
    dialogs.answer({path});
    form->Button4Click();
    ASSERT_TRUE(waitForLoad());
    EXPECT_TRUE(loadResults.front());
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(path));
    expectShown({{{10, 10}, kPageColour},
                 {{100, 70}, kBlockColour},
                 {{280, 70}, kPictureColour},
                 {{500, 200}, kPageColour}});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(EmbeddedBrowser, TheHelpFramesetShowsTheContentsAndThePage)
{
    const QString frameset = QStringLiteral(GALVORA_BIN_DIR "/document/frameenglisch.html");
    ASSERT_TRUE(QFileInfo::exists(frameset));
    ASSERT_TRUE(browser->Navigate(frameset));
    ASSERT_TRUE(waitForLoad());
    const int bottom = browser->height() - 10;
    // The contents frame, 220 pixels wide, paints its own background; the page frame beside
    // it shows the help text.
    expectShown({{{100, bottom}, kHelpContentsColour}, {{400, bottom}, 0xffffff}});
    EXPECT_EQ(matches(QStringLiteral("ready to put on a web server")), 1);
    EXPECT_GE(matches(QStringLiteral("Saving settings")), 1);
}

TEST_F(EmbeddedBrowser, ALinkOpensInsideTheBrowser)
{
    colouredTemplate();
    tree.write(QStringLiteral("prog/layouts/next.html"),
               "<html><body style=\"background: #3050c0\">next</body></html>");
    ASSERT_TRUE(browser->Navigate(tree.path(QStringLiteral("prog/layouts/coloured.html"))));
    ASSERT_TRUE(waitForLoad());
    runScript(QStringLiteral("document.getElementById('next').click()"));
    ASSERT_TRUE(waitForLoad(2));
    EXPECT_TRUE(loadResults.back());
    EXPECT_EQ(browser->source(),
              QUrl::fromLocalFile(tree.path(QStringLiteral("prog/layouts/next.html"))));
    expectShown({{{10, 10}, kBlockColour}});
}

TEST_F(EmbeddedBrowser, ALinkThatAsksForANewWindowOpensInTheView)
{
    ASSERT_TRUE(browser->Navigate(linksPage()));
    ASSERT_TRUE(waitForLoad());
    expectShown({{{10, 10}, 0xffffff}});
    click(middleOf(QStringLiteral("newWindow")), Qt::LeftButton);
    ASSERT_TRUE(waitForLoad(2));
    EXPECT_TRUE(loadResults.back());
    EXPECT_EQ(browser->source(),
              QUrl::fromLocalFile(tree.path(QStringLiteral("prog/layouts/next.html"))));
    expectShown({{{10, 10}, kBlockColour}});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(EmbeddedBrowser, AMissingDocumentChangesNothingAndShowsNoBox)
{
    const QString path = colouredTemplate();
    ASSERT_TRUE(browser->Navigate(path));
    ASSERT_TRUE(waitForLoad());
    expectShown({{{10, 10}, kPageColour}});

    EXPECT_FALSE(browser->Navigate(tree.path(QStringLiteral("prog/layouts/gone.html"))));
    EXPECT_FALSE(browser->Navigate(tree.path(QStringLiteral("prog/layouts"))));  // a directory
    waitUntil([] { return false; }, 1000);  // a late load would start by now
    EXPECT_EQ(loadsStarted, 1);
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(path));
    expectShown({{{10, 10}, kPageColour}, {{100, 70}, kBlockColour}});
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(EmbeddedBrowser, ALinkToAMissingPageShowsNoBox)
{
    ASSERT_TRUE(browser->Navigate(colouredTemplate()));
    ASSERT_TRUE(waitForLoad());
    runScript(QStringLiteral("document.getElementById('missing').click()"));
    ASSERT_TRUE(waitForLoad(2));
    EXPECT_FALSE(loadResults.back());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(EmbeddedBrowser, TheLockDisablesTheViewAndWhatItShows)
{
    ASSERT_TRUE(browser->Navigate(colouredTemplate()));
    ASSERT_TRUE(waitForLoad());
    expectShown({{{10, 10}, kPageColour}});
    form->TemplateFile = QStringLiteral("x.html");
    ASSERT_NE(browser->focusProxy(), nullptr);  // the engine's own widget takes the input

    form->LockMainWindow();
    EXPECT_FALSE(browser->isEnabled());
    EXPECT_FALSE(browser->focusProxy()->isEnabled());
    form->UnlockMainWindow();
    EXPECT_TRUE(browser->isEnabled());
    EXPECT_TRUE(browser->focusProxy()->isEnabled());
}

TEST_F(EmbeddedBrowser, APanelOverTheBrowserHidesThePage)
{
    form->TemplateFile = colouredTemplate();
    form->thumbnail->hide();  // the thumbnail list lies over the browser at start
    ASSERT_TRUE(browser->Navigate(form->TemplateFile));
    ASSERT_TRUE(waitForLoad());
    const QPoint spot = browser->mapTo(form, QPoint(10, 10));
    const auto shownInWindow = [&] { return form->grab().toImage().pixel(spot); };
    waitUntil([&] { return near(shownInWindow(), kPageColour); });
    ASSERT_TRUE(near(shownInWindow(), kPageColour)) << hex(shownInWindow());

    form->Button15Click();  // the template protocol lies over the browser
    const QRgb shown = shownInWindow();
    EXPECT_EQ(shown, form->Panel3->grab().toImage().pixel(form->Panel3->mapFrom(form, spot)))
        << hex(shown);
    EXPECT_FALSE(near(shown, kPageColour));
}

struct MenuSpot {
    const char* name;
    const char* element;  // "" = where the page shows nothing
    bool selected;        // its words selected before the right-click
};

void PrintTo(const MenuSpot& spot, std::ostream* os) { *os << spot.name; }

class EmbeddedBrowserMenu : public EmbeddedBrowser, public ::testing::WithParamInterface<MenuSpot> {
protected:
    // Shows the page with the links afresh, after another page so that "Back" can act.
    void showLinksPage()
    {
        const size_t loads = loadResults.size();
        ASSERT_TRUE(browser->Navigate(linksPage()));
        ASSERT_TRUE(waitUntil([&] {
            return loadResults.size() > loads && loadResults.size() >= size_t(loadsStarted);
        }));
        if (GetParam().selected)
            runScript(QStringLiteral("getSelection().selectAllChildren("
                                     "document.getElementById('%1'))")
                          .arg(QLatin1String(GetParam().element)));
    }

    static bool clipboardEmpty()
    {
        const QMimeData* held = QGuiApplication::clipboard()->mimeData();
        return !held || held->formats().isEmpty();
    }
};

// An entry acts when it starts a load or puts something on the clipboard; one that can do
// nothing now (Forward with nothing ahead) is shown disabled.
TEST_P(EmbeddedBrowserMenu, EveryEntryActs)
{
    ASSERT_TRUE(browser->Navigate(colouredTemplate()));
    ASSERT_TRUE(waitForLoad());
    ASSERT_NO_FATAL_FAILURE(showLinksPage());
    const QPoint at = middleOf(QLatin1String(GetParam().element));
    QMenu* menu = contextMenuAt(at);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible() && action->isEnabled())
            entries << action->text();
    }
    menu->close();
    ASSERT_FALSE(entries.isEmpty());

    for (const QString& entry : entries) {
        ASSERT_NO_FATAL_FAILURE(showLinksPage());
        menu = contextMenuAt(at);
        ASSERT_NE(menu, nullptr) << entry.toStdString();
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions()) {
            if (candidate->text() == entry)
                action = candidate;
        }
        ASSERT_NE(action, nullptr) << entry.toStdString();
        QGuiApplication::clipboard()->clear();
        const int loads = loadsStarted;
        menu->close();  // as a click on the entry does, before the entry acts
        action->trigger();
        EXPECT_TRUE(waitUntil([&] { return loadsStarted > loads || !clipboardEmpty(); }, 10000))
            << entry.toStdString() << " does nothing";
        waitUntil([&] { return loadResults.size() >= size_t(loadsStarted); });  // a load it began
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Spots, EmbeddedBrowserMenu,
    ::testing::Values(MenuSpot{"NothingThere", "", false}, MenuSpot{"ALink", "link", false},
                      MenuSpot{"APicture", "picture", false},
                      MenuSpot{"SelectedWords", "words", true}),
    testsupport::CaseName());

}  // namespace
