#pragma once
// The two status indicators (" Sortinglist found ", " Template contains needed files "): framed
// labels in yellow on navy with a hint. The main window shows them; the legend repeats them.
class QString;
class QWidget;

namespace controls {
class TrectLabel;
}

namespace windows {

controls::TrectLabel* indicatorLabel(QWidget* parent, const char* name, const QString& caption,
                                     const QString& hint);

}  // namespace windows
