#pragma once
// Which program a window shared by both belongs to. The main window is given it at construction
// and runs the template engine that follows from it; the smaller shared windows take it too.
#include "generator/TemplateEngine.h"

namespace windows {

enum class Edition { Version3, Version2 };

// The template engine of a program's windows: its command list and its scan.
inline const generator::EngineEdition& engineEdition(Edition edition)
{
    return edition == Edition::Version2 ? generator::kVersion2Engine : generator::kVersion3Engine;
}

}  // namespace windows
