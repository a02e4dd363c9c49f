/*
 * Builds an empty top-level window titled "Insert own html code", 400 by 300.
 */
#include "windows/TForm2.h"

#include "windows/WindowSetup.h"

namespace windows {

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setUpWindow(this, "Form2", QStringLiteral("Insert own html code"), 400, 300);
}

}  // namespace windows
