/*
 * Holds only the constructor, which passes the parent and window flags on to QDialog.
 */
#include "windows/controls/TModalDialog.h"

namespace controls {

TModalDialog::TModalDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

}  // namespace controls
