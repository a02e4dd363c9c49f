#pragma once
// The text engine of the generator: the template scan (counts every command, writes the
// protocol, finds the hidden commands) and the replacement of one key in the whole buffer.
// It works on the program's one template buffer. The search state of a call is its own, so
// whatever runs while events are processed cannot disturb it; a nested scan or replacement
// is refused.
#include "generator/EventPump.h"
#include "generator/TemplateBuffer.h"
#include "generator/TemplateCommands.h"

#include <QStringList>
#include <array>
#include <functional>

namespace generator {

// Where the two programs' engines differ.
struct EngineEdition {
    int commandCount;
    const char* scanMark;      // what the scan overwrites each counted hit with
    bool hiddenCommands;       // the scan looks for the hidden commands and lists them
    bool thumbnailSlots;       // "$tpic$" fills one slot per call
    EventPump::Input input;    // whether a click gets in where events are processed
    bool eventsAfterLoad;      // the scan processes events right after loading the file
};
inline constexpr EngineEdition kVersion3Engine{kCommandCount, "-", true, true,
                                               EventPump::Input::Excluded, true};
// Version 2: 25 commands; events (a Stop click among them) are processed on every line.
inline constexpr EngineEdition kVersion2Engine{kVersion2CommandCount, "gefunden", false, false,
                                               EventPump::Input::Included, false};

class TemplateEngine {
public:
    explicit TemplateEngine(TemplateBuffer& buffer, const EngineEdition& edition = kVersion3Engine);

    // Loads the file into the buffer (an unreadable file leaves it empty), counts the commands,
    // marks each hit with the edition's mark, rewrites the protocol and the hidden-command
    // findings (an edition without hidden commands lists none and finds none). Returns the
    // number of hits, or -1 when called while a scan is already running (nothing changes then).
    qint32 ScanTemplate(const QString& fileName);

    // Replaces every occurrence of searchText by replacementText, line by line; the search of a
    // line goes on behind the inserted text. With the exact key "$tpic$" one call fills only
    // the first slot left (first line first, leftmost first) and returns true; false when none
    // is left. A slot is an occurrence made of template text alone: one that a value brought in,
    // wholly or in part, is left as it is. For every other key the result is false. A nested
    // call does nothing.
    bool ReplaceInEditor(const QString& searchText, const QString& replacementText);
    // As ReplaceInEditor with the key "$tpic$", but the value is asked for only once a slot has
    // been found.
    bool FillSlot(const std::function<QString()>& makeValue);

    const CommandCounts& counts() const { return counts_; }
    qint32 count(int command) const { return counts_.at(static_cast<size_t>(command)); }
    const QStringList& protocol() const { return protocol_; }
    // Whether the last scanned template holds each hidden command (comment, metaauthor,
    // metakeywords, title).
    const std::array<bool, 4>& hiddenFound() const { return hiddenFound_; }
    bool scanning() const { return scanBusy_; }
    int commandCount() const { return edition_.commandCount; }
    const EngineEdition& edition() const { return edition_; }

    EventPump& pump() { return pump_; }

private:
    bool replace(const QString& searchText, const QString* replacementText,
                 const std::function<QString()>* makeValue);

    TemplateBuffer& buffer_;
    EngineEdition edition_;
    CommandCounts counts_{};
    QStringList protocol_;
    std::array<bool, 4> hiddenFound_{};
    bool scanBusy_ = false;
    bool replaceBusy_ = false;
    EventPump pump_;
};

}  // namespace generator
