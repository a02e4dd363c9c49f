#pragma once
// Which program a window shared by both belongs to: the points where the version-2 program's
// window differs ask for it.
namespace windows {

enum class Edition { Version3, Version2 };

}  // namespace windows
