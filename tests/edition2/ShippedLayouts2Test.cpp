// The layouts the build puts beside Galvora2, read where they land: Galvora2 offers each of them in
// its template chooser, so each must be one it can fill, and come whole.
#include "generator/CommandSearch.h"
#include "generator/NeededFiles.h"
#include "generator/TemplateCommands.h"
#include "platform/TextFiles.h"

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

}  // namespace
