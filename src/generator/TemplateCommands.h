#pragma once
// The template commands in their fixed list order (the command list box, its help lines and the
// counts follow it) and the hidden commands. The version-2 program knows the first 25 commands.
#include <QString>
#include <algorithm>
#include <array>
#include <string>

namespace generator {

inline constexpr int kCommandCount = 30;
inline constexpr int kVersion2CommandCount = 25;

inline constexpr std::array<const char*, kCommandCount> kTemplateCommands = {
    "$PIC$", "$FILENAME$", "$FILESIZE$", "$DIMENSION$", "$NEXT$", "$PREVIOUS$", "$FIRST$",
    "$LAST$", "$COUNT$", "$TOTAL$", "$DATEENG$", "$DATEGER$", "$TIME$", "$FREETEXT$", "$SN$",
    "$EN$", "$SP$", "$EP$", "$SF$", "$EF$", "$SL$", "$EL$", "$FILENAMEWEU$", "$FILENAMEWED$",
    "$FILENAMEWE$", "$TPIC$", "$NAVIGATE$", "$APAGE$", "$NPAGE$", "$PPAGE$",
};

// Indexes into kTemplateCommands and CommandCounts.
enum Command : int {
    PIC, FILENAME, FILESIZE, DIMENSION, NEXT, PREVIOUS, FIRST, LAST, COUNT, TOTAL, DATEENG,
    DATEGER, TIME, FREETEXT, SN, EN, SP, EP, SF, EF, SL, EL, FILENAMEWEU, FILENAMEWED,
    FILENAMEWE, TPIC, NAVIGATE, APAGE, NPAGE, PPAGE,
};

// Searched by the scan in this order; the four lamps of the sorting-list window follow it.
inline constexpr std::array<const char*, 4> kHiddenTemplateCommands = {
    "<!--comment-->", "<!--metaauthor-->", "<!--metakeywords-->", "<!--title-->",
};

// The length of the longest key above ("<!--metakeywords-->"), counted from the lists so that a
// longer key added to them is never cut short by a search that reaches this far.
inline constexpr int kLongestCommandKey = [] {
    std::size_t longest = 0;
    for (const char* key : kTemplateCommands)
        longest = std::max(longest, std::char_traits<char>::length(key));
    for (const char* key : kHiddenTemplateCommands)
        longest = std::max(longest, std::char_traits<char>::length(key));
    return static_cast<int>(longest);
}();

// The thumbnail strip's key: in this exact spelling the replacement fills one slot per call.
inline constexpr const char* kThumbnailSlotKey = "$tpic$";

using CommandCounts = std::array<qint32, kCommandCount>;

inline QString commandKey(int index)
{
    return QString::fromLatin1(kTemplateCommands.at(static_cast<size_t>(index)));
}

}  // namespace generator
