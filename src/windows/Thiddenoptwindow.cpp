#include "windows/Thiddenoptwindow.h"

#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"

#include <QCheckBox>

namespace windows {
namespace {
QCheckBox* useBox(QWidget* parent, const char* name, const char* caption, bool checked, int top)
{
    auto* box = named<QCheckBox>(parent, name, QString::fromLatin1(caption));
    box->setChecked(checked);
    box->setGeometry(12, top, 500, 20);
    return box;
}
}  // namespace

Thiddenoptwindow::Thiddenoptwindow(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "hiddenoptwindow", QStringLiteral("Hidden options"), 560, 573);
    usecommentcommand = useBox(this, "usecommentcommand", "Enter your comment", true, 12);
    useauthorcommand = useBox(this, "useauthorcommand",
                              "Enter author name and copyright informations", true, 62);
    usekeywordscommand = useBox(
        this, "usekeywordscommand",
        "Enter your keywords for the search engines (keywords separeted with comma)", true, 112);
    usepagecommand = useBox(this, "usepagecommand", "Enter your page title", true, 162);
    usetargetcommand = useBox(this, "usetargetcommand", "Enter $TPIC$ target (Usefull for frames)",
                              false, 212);
    FormAutoSize1 = new controls::TFormAutoSize(this, 573, true);
}

}  // namespace windows
