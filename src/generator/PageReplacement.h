#pragma once
// Replaces the commands of one page in the template buffer, in the fixed order of the gallery
// run. Text an earlier row inserted is searched by every later row; a command the template does
// not hold is not searched, except the rows that always run.
#include "generator/PageContext.h"
#include "generator/TemplateEngine.h"
#include "generator/ThumbnailStrip.h"

namespace generator {

void ReplaceCommands(TemplateEngine& engine, ThumbnailStrip& strip, const PageContext& page);

}  // namespace generator
