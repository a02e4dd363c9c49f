#pragma once
// Exif blocks (APP1 payloads) laid out as a test needs them, for the orientation rule's tests.
#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>

namespace testsupport {

struct ExifEntry {
    quint16 tag, type;
    quint32 count;
    quint16 value;  // in the first two bytes of the entry's value field
};

struct ExifLayout {
    bool bigEndian = false;
    int gap = 0;   // bytes between the TIFF header and IFD0
    int tail = 0;  // bytes after IFD0's next-IFD offset: a camera's thumbnail and maker's notes
};

// "Exif\0\0", the TIFF header, IFD0 with these entries and a next-IFD offset of 0, then the tail.
QByteArray ExifBlock(std::initializer_list<ExifEntry> entries, const ExifLayout& layout = {});

// Where IFD0's entries end in such a block (its next-IFD offset follows).
int ExifEntriesEnd(int entryCount, const ExifLayout& layout = {});

}  // namespace testsupport
