// A whole gallery made the way a user makes it: through the main window's widgets alone, with a
// shipped layout, and the pages opened in a real browser where one is installed.
#include "KeyInput.h"
#include "WiredRunFixture.h"

#include "support/LastItem.h"
#include "support/BrowserCheck.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestJpeg.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
class GalleryFromWidgets : public WiredRunFixture {
protected:
    void SetUp() override
    {
        start();
        // The program directory as installed: the shipped layouts and the start page.
        const QDir shipped(QStringLiteral(GALVORA_TEST_DATA_DIR "/../../data/layouts"));
        ASSERT_TRUE(shipped.exists());
        tree.mkdir(QStringLiteral("prog/layouts"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), tree.path(QStringLiteral("prog/layouts/") + name));
        tree.write(QStringLiteral("prog/info.html"), "<html>info</html>");

        wireRun();
        form->show();
        form->FormActivate();
    }

    testsupport::ScriptedFileDialogs dialogs;
};
}  // namespace

TEST_F(GalleryFromWidgets, ChoosingALayoutAndPressingCreateMakesAGalleryWhoseLinksResolve)
{
    // The picture directory and its thumbnail list, as the directory list shows them.
    const QString pics = tree.mkdir(QStringLiteral("holiday"));
    for (const char* name : {"beach.jpg", "dunes.jpg", "harbour.jpg"})
        testsupport::TestJpeg::make(64, 48).save(pics + QLatin1String(name));
    form->PictureDirectory = pics;
    for (const char* name : {"beach.jpg", "dunes.jpg", "harbour.jpg"}) {
        auto* item = new QListWidgetItem(QLatin1String(name), form->ListView1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // The user ticks the pictures for the gallery.
    for (int i = 0; i < form->ListView1->count(); ++i)
        form->ListView1->item(i)->setCheckState(Qt::Checked);

    // Layout control > Select page template, and one of the shipped layouts.
    dialogs.answer({tree.path(QStringLiteral("prog/layouts/picturepage.html"))});
    ASSERT_TRUE(form->Selectpagetemplate1->isEnabled());
    form->Selectpagetemplate1->trigger();
    ASSERT_EQ(form->TemplateFile, tree.path(QStringLiteral("prog/layouts/picturepage.html")));

    // The link texts, typed.
    form->Next_label->selectAll();
    typeText(form->Next_label, QStringLiteral("Forward"));
    form->previous_label->selectAll();
    typeText(form->previous_label, QStringLiteral("Back"));
    ASSERT_EQ(form->Next_label->text(), QStringLiteral("Forward"));

    boxes.clear();
    ASSERT_TRUE(form->Button3->isEnabled());
    form->Button3->click();

    const QStringList pages = {"page0001.html", "page0002.html", "page0003.html"};
    QStringList pagePaths;
    for (const QString& page : pages) {
        ASSERT_TRUE(QFile::exists(pics + page)) << page.toStdString() << "; boxes: "
                                                << boxes.texts().join(QLatin1String(" | ")).toStdString();
        pagePaths << pics + page;
    }
    EXPECT_TRUE(QFile::exists(pics + QStringLiteral("picturepage.css"))) << "the needed file is copied";
    EXPECT_TRUE(tree.read(QStringLiteral("holiday/page0001.html")).contains("Forward</a>"));
    EXPECT_TRUE(tree.read(QStringLiteral("holiday/page0002.html")).contains("Back</a>"));
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Create"));
    ASSERT_FALSE(shell.requests().isEmpty());
    EXPECT_EQ(testsupport::lastOf(shell.requests()).file, pics + QStringLiteral("page0001.html"));

    if (testsupport::chromiumProgram().isEmpty())
        GTEST_SKIP() << "Chromium is not installed: the pages were not opened in a browser";
    const auto broken = testsupport::brokenReferences(pagePaths);
    ASSERT_TRUE(broken.has_value()) << "Chromium did not run";
    EXPECT_EQ(*broken, QStringList{});
}
