#pragma once
// The program's windows wired to the real option files and a gallery run, as the start-up wires
// them: Create runs a gallery, the option loaders read the files beside the program. The
// sorting-list window is left with "Proceed" unless a test gives `sorting` another action.
#include "ProgramFixture.h"
#include "WhenShown.h"

#include "generator/GalleryRun.h"
#include "support/ScriptedShell.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/Tfilelistwindow.h"

#include <QPushButton>

class WiredRunFixture : public ProgramFixture {
protected:
    // After start(): the option files, the run host and the run.
    void wireRun()
    {
        options = std::make_unique<windows::ProgramOptions>(*windows);
        form->setOptionFiles(options.get());
        form->CurrentOptions = [this] { return options->current(); };
        host = std::make_unique<windows::MainWindowGalleryHost>(*windows, *options);
        run = std::make_unique<generator::GalleryRun>(
            form->Generator, form->Levels, *host,
            generator::RunServices{boxes.responder(), clock.clock(), clock.ticks(), shell.handler()});
        form->setGalleryRun(run.get());
        sorting = std::make_unique<WhenShown>(windows->filelistwindow.get(), [this] {
            windows->filelistwindow->Button1->click();
        });
    }

    void TearDown() override
    {
        if (form)
            form->setGalleryRun(nullptr);
        sorting.reset();
        run.reset();
        host.reset();
        ProgramFixture::TearDown();
        options.reset();
    }

    testsupport::ScriptedShell shell;
    std::unique_ptr<windows::ProgramOptions> options;
    std::unique_ptr<windows::MainWindowGalleryHost> host;
    std::unique_ptr<generator::GalleryRun> run;
    std::unique_ptr<WhenShown> sorting;
};
