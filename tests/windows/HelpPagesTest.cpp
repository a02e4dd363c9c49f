// The help and document pages of the main window, the command descriptions and the indicator
// boxes.
#include "ProgramFixture.h"

#include "support/ScriptedShell.h"
#include "windows/TQuickinfo.h"
#include "windows/Twebassistentwindow.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TWebBrowser.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Adds helpers for writing the documents the help pages load and for reading the browser's current
// page.
class HelpPages : public ProgramFixture {
protected:
    void startWithDocuments()
    {
        // Each document's body names its own path, so each page can be told apart. They are
        // written before start().
        for (const char* document : {"info.html", "document/changes.html", "document/help_english.html",
                                     "document/help_german.html"})
            tree.write(QStringLiteral("prog/") + QLatin1String(document),
                       QByteArray("<html><body>") + document + "</body></html>");
        start();
    }

    // The URL the internal browser currently shows.
    QUrl shown() const { return form->WebBrowser_V11->source(); }
    // The file URL of a document under prog/, in the same form the browser's source takes.
    QUrl document(const char* path) const
    {
        return QUrl::fromLocalFile(tree.path(QStringLiteral("prog/") + QLatin1String(path)));
    }
};

// One way of opening an internal page: the handler to call, the document expected, whether the
// thumbnail ends up hidden, and the tab index afterwards.
struct InternalCase {
    const char* name;
    // A plain function pointer, filled by captureless lambdas in the cases below.
    void (*handler)(windows::TForm1&);
    const char* document;
    bool thumbnailHidden;
    int tab;  // tab index afterwards (from 0)
    friend void PrintTo(const InternalCase& c, std::ostream* os) { *os << c.name; }
};

// Mixes parameters into the HelpPages fixture so each case can use its helpers.
class InternalPage : public HelpPages, public ::testing::WithParamInterface<InternalCase> {};

TEST_P(InternalPage, ShowsTheDocumentAndHidesThePanelsOverTheBrowser)
{
    const InternalCase& c = GetParam();
    startWithDocuments();
    for (QWidget* panel : {form->Panel1, form->Panel2, form->Panel3})
        panel->show();
    // The thumbnail starts visible, so thumbnailHidden true proves the handler hid it.
    ASSERT_FALSE(form->thumbnail->isHidden());
    c.handler(*form);
    EXPECT_EQ(shown(), document(c.document));
    for (QWidget* panel : {form->Panel1, form->Panel2, form->Panel3})
        EXPECT_TRUE(panel->isHidden()) << panel->objectName().toStdString();
    EXPECT_EQ(form->thumbnail->isHidden(), c.thumbnailHidden);
    EXPECT_EQ(form->TabControl1->TabIndex(), c.tab);
    // Switching to tab 1 also places Panel8 at 138, 310 and shows it.
    if (c.tab == 1) {
        EXPECT_EQ(form->Panel8->pos(), QPoint(138, 310));
        EXPECT_FALSE(form->Panel8->isHidden());
    }
}

// The menu items hide the thumbnail. The help menu items also switch to tab 1, while Button7 and
// Button8 keep tab 0 and the thumbnail.
INSTANTIATE_TEST_SUITE_P(
    Cases, InternalPage,
    ::testing::Values(
        InternalCase{"StepByStep", [](windows::TForm1& f) { f.StepByStep1Click(); }, "info.html",
                     true, 0},
        InternalCase{"Changes", [](windows::TForm1& f) { f.Changesinthisversion1Click(); },
                     "document/changes.html", true, 0},
        InternalCase{"EnglishMenu", [](windows::TForm1& f) { f.Englishversion1Click(); },
                     "document/help_english.html", true, 1},
        InternalCase{"GermanMenu", [](windows::TForm1& f) { f.DeutscheVersion1Click(); },
                     "document/help_german.html", true, 1},
        InternalCase{"EnglishButton", [](windows::TForm1& f) { f.Button7Click(); },
                     "document/help_english.html", false, 0},
        InternalCase{"GermanButton", [](windows::TForm1& f) { f.Button8Click(); },
                     "document/help_german.html", false, 0}));

TEST_F(HelpPages, TheMenuItemsReachTheirPages)
{
    startWithDocuments();
    form->Changesinthisversion1->trigger();
    EXPECT_EQ(shown(), document("document/changes.html"));
    form->StepByStep1->trigger();
    EXPECT_EQ(shown(), document("info.html"));
    form->Englishversion1->trigger();
    EXPECT_EQ(shown(), document("document/help_english.html"));
    form->DeutscheVersion1->trigger();
    EXPECT_EQ(shown(), document("document/help_german.html"));
}

TEST_F(HelpPages, AMissingDocumentLeavesTheBrowserAsItWas)
{
    start();
    const QUrl before = shown();
    // No help file exists, so the browser keeps its page, yet the handler still switches to tab 1.
    form->Englishversion1Click();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(form->TabControl1->TabIndex(), 1);
}

TEST_F(HelpPages, ExternalPagesNeedABrowserAndGoToTheChosenOne)
{
    start();
    // Collects the open requests the window makes, so they can be read back through requests().
    testsupport::ScriptedShell shell;
    QAction* const items[] = {form->Englishversionexternalbrowser1,
                              form->DeutscheVersioninternerBrowser1, form->N10};
    // With no browser chosen, each of the three items gives one error box and makes no request.
    form->none->setChecked(true);
    for (QAction* item : items)
        item->trigger();
    EXPECT_EQ(boxes.texts(), QStringList(3, QStringLiteral("Please select a browser.")));
    EXPECT_EQ(boxes.captions(), QStringList(3, QStringLiteral("ERROR")));
    EXPECT_TRUE(shell.requests().isEmpty());

    boxes.clear();
    // With the default browser, each item makes one request for its document path under prog/.
    form->default_->setChecked(true);
    for (QAction* item : items)
        item->trigger();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(shell.requests().size(), 3);
    const QString prog = tree.path(QStringLiteral("prog/"));
    EXPECT_EQ(shell.requests().at(0).file, prog + QStringLiteral("document/frameenglisch.html"));
    EXPECT_EQ(shell.requests().at(1).file, prog + QStringLiteral("document/framedeutsch.html"));
    EXPECT_EQ(shell.requests().at(2).file, prog + QStringLiteral("Start.htm"));

    // Another browser is started by its name with the document as one argument.
    form->netscape->setChecked(true);
    // A named browser gets the document as its single argument.
    form->N10->trigger();
    ASSERT_EQ(shell.requests().size(), 4);
    EXPECT_EQ(shell.requests().at(3).arguments, QStringList{prog + QStringLiteral("Start.htm")});
}

TEST_F(HelpPages, ACommandRowShowsItsTwoDescriptions)
{
    start();
    const QString englishStart = form->Label13->text();
    // With no row chosen, the click changes nothing.
    form->ListBox2Click();  // no row chosen
    EXPECT_EQ(form->Label13->text(), englishStart);
    // Changing the current row alone updates both description labels; row 25 holds $TPIC$.
    form->ListBox2->setCurrentRow(25);
    EXPECT_EQ(form->ListBox2->currentItem()->text(), QStringLiteral("$TPIC$"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("Inserts at this position a thumbnail picture"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("Füge an dieser Position ein Vorschaubild ein"));
}

TEST_F(HelpPages, IndicatorClicksExplainTheIndicators)
{
    start();
    // Each indicator click gives one INFO box with MB_OK; its text breaks lines with carriage
    // returns.
    form->sortinglistindicatorClick();
    form->neededfilesindicatorClick();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.captions(), (QStringList{"INFO", "INFO"}));
    EXPECT_EQ(boxes.boxes().at(0).flags, platform::MB_OK);
    EXPECT_EQ(boxes.texts().at(0),
              QStringLiteral("If the hint \"Sortinglist found\" is shown, then a sorting list\rwas "
                             "found in the actual directory of your pictures,\rso you don't have to "
                             "mark your pictures.\rJust select a template/layout, select the "
                             "directory level.\rand click on \"Create\". The following dialog gives "
                             "you the possibility\rto select a found sorting list or to create a "
                             "new one."));
    EXPECT_EQ(boxes.texts().at(1),
              QStringLiteral("If the hint \"Template contains needed files\" is shown,\r then a "
                             "\"needed file list\" is found for your template.\rThat means: "
                             "Your're able to create an own template and also\ryour're able to "
                             "create a list of files that have to be copyied,\rif gallery creation "
                             "ended.\rClick on \"Layout control/Show template info\" for a view on "
                             "the needed files."));
}

TEST_F(HelpPages, TheLegendBlocksAndTheAssistantDoesNot)
{
    start();
    bool legendModal = false;
    // The zero-delay timer runs inside the legend's modal loop once the trigger opens it. It
    // records the modal state and then closes the dialog with done(1), so the trigger returns and
    // the test goes on.
    QTimer::singleShot(0, windows->Quickinfo.get(), [&] {
        legendModal = windows->Quickinfo->isVisible() && windows->Quickinfo->isModal();
        windows->Quickinfo->done(1);
    });
    form->Symbolquickinfo1->trigger();
    EXPECT_TRUE(legendModal);

    // The assistant opens without blocking, so the main window stays enabled; it is hidden again
    // at the end.
    form->WebAssistent1->trigger();
    EXPECT_TRUE(windows->webassistentwindow->isVisible());
    EXPECT_TRUE(form->isEnabled());
    windows->webassistentwindow->hide();
}
}  // namespace
