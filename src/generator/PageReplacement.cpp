/*
 * Replaces a page's commands by walking one fixed table of rows. Each row names a command and when
 * it runs: only if the template holds the command, always, only if its hidden-command switch is
 * on, or as the thumbnail slots. Command rows take their text from CommandValue, hidden rows take
 * theirs from HiddenCommandValue, and the slot row hands the whole buffer to
 * ThumbnailStrip::fillPage.
 */
#include "generator/PageReplacement.h"

#include "generator/CommandValues.h"

namespace generator {
namespace {
// The order in which a page's commands are replaced. Text an earlier row inserted is searched
// by every later row, so a page title "$count$ of $total$" gets the page's numbers.
enum class When { CountAboveZero, Always, HiddenSwitch, Slots };
// One step of the order. hidden is used only by HiddenSwitch rows.
struct ReplacementRow {
    When when;
    Command command;     // for template commands
    int hidden = -1;     // index in kHiddenTemplateCommands for hidden commands
};

// The row order is the replacement order. COUNT, TOTAL and the date rows come after FREETEXT and
// the hidden commands, so numbers and dates written inside inserted text are replaced as well.
// Hidden rows carry PIC as their command, so the known-command check in the loop tests PIC for
// them.
constexpr ReplacementRow kReplacementOrder[] = {
    {When::CountAboveZero, PIC},
    {When::HiddenSwitch, PIC, 0},  // <!--comment-->
    {When::HiddenSwitch, PIC, 3},  // <!--title-->
    {When::HiddenSwitch, PIC, 2},  // <!--metakeywords-->
    {When::HiddenSwitch, PIC, 1},  // <!--metaauthor-->
    {When::Slots, TPIC},
    {When::CountAboveZero, NAVIGATE},
    {When::Always, FREETEXT},
    {When::CountAboveZero, PREVIOUS},
    {When::CountAboveZero, NEXT},
    {When::CountAboveZero, SN},
    {When::CountAboveZero, EN},
    {When::CountAboveZero, SP},
    {When::CountAboveZero, EP},
    {When::CountAboveZero, SF},
    {When::CountAboveZero, EF},
    {When::CountAboveZero, SL},
    {When::CountAboveZero, EL},
    {When::CountAboveZero, FILESIZE},
    {When::CountAboveZero, FILENAME},
    {When::CountAboveZero, FILENAMEWEU},
    {When::CountAboveZero, FILENAMEWED},
    {When::CountAboveZero, FILENAMEWE},
    {When::CountAboveZero, DIMENSION},
    {When::Always, COUNT},
    {When::Always, TOTAL},
    {When::CountAboveZero, FIRST},
    {When::CountAboveZero, LAST},
    {When::CountAboveZero, APAGE},
    {When::CountAboveZero, NPAGE},
    {When::CountAboveZero, PPAGE},
    {When::Always, TIME},
    {When::Always, DATEENG},
    {When::Always, DATEGER},
};

bool hiddenSwitchOn(const options::THiddenCommandSwitches& switches, int hidden)
{
    // Any other index, including the -1 default, gives false, so such a row replaces nothing.
    switch (hidden) {
    case 0: return switches.usecommentcommand;
    case 1: return switches.useauthorcommand;
    case 2: return switches.usekeywordscommand;
    case 3: return switches.usepagecommand;
    default: return false;
    }
}

}  // namespace

void ReplaceCommands(TemplateEngine& engine, ThumbnailStrip& strip, const PageContext& page)
{
    for (const ReplacementRow& row : kReplacementOrder) {
        // Skips rows whose command lies beyond the engine's command table.
        if (row.command >= engine.commandCount())
            continue;  // the program does not know this command
        switch (row.when) {
        case When::CountAboveZero:
            if (engine.count(row.command) > 0)
                engine.ReplaceInEditor(commandKey(row.command), CommandValue(row.command, page));
            break;
        // Always rows search even when the scan found none, so text that an earlier row inserted
        // is covered.
        case When::Always:
            engine.ReplaceInEditor(commandKey(row.command), CommandValue(row.command, page));
            break;
        case When::HiddenSwitch:
            if (hiddenSwitchOn(page.Options.HiddenSwitches, row.hidden))
                engine.ReplaceInEditor(QString::fromLatin1(kHiddenTemplateCommands[static_cast<size_t>(row.hidden)]),
                                       HiddenCommandValue(row.hidden, page));
            break;
        case When::Slots:
            // The strip replaces the thumbnail commands itself, at this point in the order.
            strip.fillPage(engine, page);
            break;
        }
    }
}

}  // namespace generator
