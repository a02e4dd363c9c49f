#pragma once
// The text each command receives on one page of a run.
#include "generator/PageContext.h"
#include "generator/TemplateCommands.h"

namespace generator {

// The value of a template command (every command but $TPIC$, which the strip fills).
QString CommandValue(Command command, const PageContext& page);

// The value of a hidden command, by its index in kHiddenTemplateCommands.
QString HiddenCommandValue(int hiddenIndex, const PageContext& page);

}  // namespace generator
