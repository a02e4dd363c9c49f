#pragma once
// Replaces the commands of one version-2 page in the template buffer: 25 rows, each only when
// the template holds its command, $FREETEXT$ last (so commands inside the free text stay as
// typed). The values are the generator's; version 2 always gives $PIC$ the picture name as its
// ALT text and has no page of its own name, which the page context it builds says.
#include "generator/PageContext.h"
#include "generator/TemplateEngine.h"

namespace edition2 {

void ReplaceCommands2(generator::TemplateEngine& engine, const generator::CommandCounts& counts,
                      const generator::PageContext& page);

}  // namespace edition2
