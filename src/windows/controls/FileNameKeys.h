#pragma once
// The characters a user may type into a field that names a file or directory: Backspace, "-",
// "0" to "9", "A" to "Z", "_" and "a" to "z". Every other character, letters beyond ASCII and
// control characters included, is discarded by the field's key handler.
#include <QChar>

namespace controls {

inline bool isFileNameKey(QChar key)
{
    const char16_t c = key.unicode();
    return c == 8 || c == u'-' || c == u'_' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')
        || (c >= u'a' && c <= u'z');
}

}  // namespace controls
