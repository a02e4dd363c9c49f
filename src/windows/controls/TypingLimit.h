#pragma once
// A typing limit for a line edit that, unlike QLineEdit's maximum length, leaves text set by the
// program whole: an edit by the user (typing, pasting, dropping) that makes the text longer than
// `limit` characters is taken back, while a longer text loaded from a file stays as it is and can
// still be shortened. Owned by the edit; it cannot fail.
class QLineEdit;

namespace controls {

void limitTyping(QLineEdit* edit, int limit);

}  // namespace controls
