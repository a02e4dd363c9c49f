#pragma once
// The directory of the program file, with a trailing "/": option files, documents, layouts and
// the thumbnailer lie in it or below it. Tests point it at a temporary directory.
#include <QString>

namespace platform {

QString programDir();
void setProgramDir(const QString& directory);  // a trailing "/" is added when missing; "" = real

}  // namespace platform
