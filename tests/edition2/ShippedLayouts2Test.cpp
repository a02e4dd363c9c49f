// The layouts the build puts beside Galvora2, read where they land: Galvora2 offers each of them in
// its template chooser, so each must be one it can fill, and come whole.
#include "generator/CommandSearch.h"
#include "generator/NeededFiles.h"
#include "generator/TemplateCommands.h"
#include "platform/TextFiles.h"
#include "support/QtPrinters.h"
#include "tests/edition2/Run2Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
using namespace generator;

QString layoutsDir()
{
    return QStringLiteral(GALVORA_BIN_DIR "/galvora2/layouts");
}

QStringList shippedLayouts()
{
    const QDir dir(layoutsDir());
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")}, QDir::Files))
        paths << dir.filePath(name);
    return paths;
}

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return platform::decodeText(file.readAll());  // as the program reads a template
}

// What in a text version 2 would leave in the pages as typed: a "$...$" that is none of its
// commands (one of Galvora's, or none at all), and Galvora's hidden commands.
QStringList commandsVersion2LeavesAsText(const QString& text)
{
    const CommandSet version2 = (CommandSet(1) << kVersion2CommandCount) - 1;
    QStringList unknown;
    static const QRegularExpression word(QStringLiteral("\\$[A-Za-z]+\\$"));
    for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
        if ((CommandBit(m.capturedView()) & version2) == 0)
            unknown << m.captured();
    }
    const CommandSet hidden = CommandsIn(text) >> kCommandCount;
    for (size_t h = 0; h < kHiddenTemplateCommands.size(); ++h) {
        if (hidden & (CommandSet(1) << h))
            unknown << QString::fromLatin1(kHiddenTemplateCommands[h]);
    }
    unknown.removeDuplicates();
    return unknown;
}

TEST(ShippedLayouts2, TheCommandCheckFindsWhatVersion2LeavesAsText)
{
    EXPECT_EQ(commandsVersion2LeavesAsText(QStringLiteral("$SN$$PIC$$EN$ $filenamewe$ $DATEGER$")),
              QStringList());
    EXPECT_EQ(commandsVersion2LeavesAsText(
                  QStringLiteral("$NAVIGATE$ $apage$$TPIC$ $PICTURE$ <!--title--> costs $5")),
              (QStringList{"$NAVIGATE$", "$apage$", "$TPIC$", "$PICTURE$", "<!--title-->"}));
}

TEST(ShippedLayouts2, EveryLayoutAndItsDescriptionUseOnlyCommandsVersion2Knows)
{
    const QStringList layouts = shippedLayouts();
    ASSERT_FALSE(layouts.isEmpty()) << qPrintable(layoutsDir());
    for (const QString& layout : layouts) {
        for (const QString& path : {layout, TemplateSideFile(layout, QStringLiteral(".txt"))}) {
            const QString text = readText(path);
            EXPECT_FALSE(text.isEmpty()) << qPrintable(path);
            EXPECT_EQ(commandsVersion2LeavesAsText(text), QStringList()) << qPrintable(path);
        }
    }
}

TEST(ShippedLayouts2, EveryLayoutComesWithTheFilesItNeeds)
{
    const QStringList layouts = shippedLayouts();
    ASSERT_FALSE(layouts.isEmpty()) << qPrintable(layoutsDir());
    for (const QString& layout : layouts) {
        const QStringList needed = LoadNeededFiles(layout);
        EXPECT_FALSE(needed.isEmpty()) << qPrintable(layout);  // every shipped layout has its style sheet
        for (const QString& name : needed)
            EXPECT_TRUE(QFileInfo(QDir(layoutsDir()).filePath(name)).isFile()) << qPrintable(layout + ": " + name);
    }
}

// Where each link of a page leads, "sign -> page" in the page's order; the sign as written, or
// "picture" for the picture.
QStringList linksOf(const QString& page)
{
    static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">(.*?)</a>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QStringList links;
    for (const QRegularExpressionMatch& m : link.globalMatch(page)) {
        const QString sign = m.captured(2).trimmed();
        links << (sign.startsWith(QLatin1String("<img")) ? QStringLiteral("picture") : sign)
                + QStringLiteral(" -> ") + m.captured(1);
    }
    return links;
}

TEST(ShippedLayouts2, TheNavigationBarsLinksLeadWhereTheirSignsSay)
{
    testsupport::Run2Fixture f;
    f.host.templatePath = QDir(layoutsDir()).filePath(QStringLiteral("navigationbar.html"));
    f.boxes.answer({platform::IDOK, platform::IDOK});  // the destination, copying the needed files
    f.run.Button3Click();
    ASSERT_EQ(f.writtenPages(), (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    // A sign that leads nowhere from a page (back from the first, on from the last) is no link.
    EXPECT_EQ(linksOf(f.page(QStringLiteral("page0001.html"))),
              (QStringList{"&gt;&gt; -> page0002.html", "&gt;| -> page0003.html",
                           "picture -> page0002.html", "Next -> page0002.html"}));
    EXPECT_EQ(linksOf(f.page(QStringLiteral("page0002.html"))),
              (QStringList{"|&lt; -> page0001.html", "&lt;&lt; -> page0001.html",
                           "&gt;&gt; -> page0003.html", "&gt;| -> page0003.html",
                           "picture -> page0003.html", "Previous -> page0001.html",
                           "Next -> page0003.html"}));
    EXPECT_EQ(linksOf(f.page(QStringLiteral("page0003.html"))),
              (QStringList{"|&lt; -> page0001.html", "&lt;&lt; -> page0002.html",
                           "Previous -> page0002.html"}));
}

}  // namespace
