/*
 * Builds the program's windows over a temporary program directory, with option-file access
 * replaced by a recorder. RecordedOptionFiles logs each load, save and whole-configuration call as
 * a line in `calls` and answers loads from `results`, or with a default LoadResult when none is
 * scripted. Each test calls start first: it points the program directory into the tree, optionally
 * writes the thumbnailer file, then creates the windows and wires the main form to the recorder
 * and to an end hook counted in `ends`.
 */
#pragma once
// The program's fifteen windows in a temporary program directory, with scripted message boxes,
// a tick count that runs fast (waits of seconds end at once), recorded option-file calls and an
// end hook that records instead of quitting.
#include "platform/ProgramDir.h"
#include "support/FixedClock.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"
#include "windows/OptionFileAccess.h"
#include "windows/ProgramWindows.h"
#include "windows/TForm1.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

class RecordedOptionFiles : public windows::OptionFileAccess {
public:
    options::LoadResult load(windows::OptionFile file) override
    {
        calls.append(QStringLiteral("load ") + name(file));
        const auto scripted = results.find(file);
        return scripted == results.end() ? options::LoadResult{} : scripted->second;
    }
    void save(windows::OptionFile file) override { calls.append(QStringLiteral("save ") + name(file)); }
    void loadCompleteConfiguration() override { calls.append(QStringLiteral("load complete")); }
    void saveCompleteConfiguration() override { calls.append(QStringLiteral("save complete")); }

    // Maps each option file to the name used in the recorded lines. A value outside the four cases
    // gives an empty name.
    static QString name(windows::OptionFile file)
    {
        switch (file) {
        case windows::OptionFile::Additional: return QStringLiteral("galvoptions.cfg");
        case windows::OptionFile::Thumbnailer: return QStringLiteral("ztoptions.cfg");
        case windows::OptionFile::HiddenCommand: return QStringLiteral("hcoptions.cfg");
        case windows::OptionFile::Navigation: return QStringLiteral("navoptions.cfg");
        }
        return QString();
    }

    QStringList calls;
    std::map<windows::OptionFile, options::LoadResult> results;
};

class ProgramFixture : public ::testing::Test {
protected:
    // Builds the windows; `withThumbnailer` places the thumbnailer program first.
    void start(bool withThumbnailer = true)
    {
        // The program directory must be set before the windows are built, since the thumbnailer
        // file is written under it.
        platform::setProgramDir(tree.path(QStringLiteral("prog")));
        if (withThumbnailer)
            tree.write(QStringLiteral("prog/thumbnailer/ZembaQpxThumbNailer"), "stand-in");
        windows = std::make_unique<windows::ProgramWindows>();
        form = windows->Form1.get();
        form->setOptionFiles(&files);
        form->EndProgram = [this] { ++ends; };
    }

    void TearDown() override
    {
        // The windows go first, because the form holds a pointer to `files`; only then is the
        // program directory cleared.
        windows.reset();
        platform::setProgramDir(QString());
    }

    testsupport::TempTree tree;
    testsupport::FixedClock clock{QDateTime(QDate(2026, 5, 17), QTime(14, 5, 9))};
    testsupport::ScriptedMessageBoxes boxes;
    RecordedOptionFiles files;
    std::unique_ptr<windows::ProgramWindows> windows;
    windows::TForm1* form = nullptr;
    int ends = 0;
};
