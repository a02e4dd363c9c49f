/*
 * Replaces one version-2 page's commands by walking a fixed order of rows and handing the engine,
 * for each command the template holds, the generator's value for this page.
 */
#include "edition2/run/Replacement2.h"

#include "generator/CommandValues.h"

namespace edition2 {
namespace {
using namespace generator;

constexpr Command kReplacementOrder2[] = {
    PIC, PREVIOUS, NEXT, SN, EN, SP, EP, SF, EF, SL, EL, FILESIZE, FILENAME, FILENAMEWEU,
    FILENAMEWED, FILENAMEWE, DIMENSION, COUNT, TOTAL, FIRST, LAST, TIME, DATEENG, DATEGER, FREETEXT,
};
static_assert(std::size(kReplacementOrder2) == kVersion2CommandCount);

}  // namespace

void ReplaceCommands2(TemplateEngine& engine, const CommandCounts& counts, const PageContext& page)
{
    for (const Command command : kReplacementOrder2) {
        // A command whose count is zero is skipped even when an earlier value has brought its key
        // into the buffer.
        if (counts.at(static_cast<size_t>(command)) > 0)
            engine.ReplaceInEditor(commandKey(command), CommandValue(command, page));
    }
}

}  // namespace edition2
