#pragma once
// The generator's state for the whole program: the template buffer and its engine, the page
// counter and the flags of a running gallery, the lists of the last run. Owned by the main
// window; the template editor, the template selection and the run work on it.
#include "generator/TemplateBuffer.h"
#include "generator/TemplateEngine.h"

#include <QStringList>

namespace generator {

struct GeneratorState {
    explicit GeneratorState(const EngineEdition& edition = kVersion3Engine) : engine(buffer, edition) {}
    GeneratorState(const GeneratorState&) = delete;
    GeneratorState& operator=(const GeneratorState&) = delete;

    TemplateBuffer buffer;
    TemplateEngine engine;

    qint64 StartNumber = 1;
    bool CreationRunning = false;   // pages are being made; clearing it is the Stop request
    bool RunActive = false;         // a click on Create is being handled, from first step to end
    bool ButtonReadsStop = false;   // the Create button shows "Stop"
    qint32 PagesThisInterval = 0;

    QStringList PictureList;
    QStringList PageList;
    int PicturesPerPage = 1;
    QString SortingListDir;
    QString FirstListedPicture;

    // The template may be scanned again (template choice, protocol) only outside a run.
    bool templateLocked() const { return RunActive || engine.scanning(); }
};

}  // namespace generator
