#include "platform/widgets/WidgetColourDialog.h"

#include "platform/AskingWindow.h"
#include "platform/ColourDialog.h"

#include <QColorDialog>

namespace platform {

ColourDialogResponder widgetColourDialog(MainWindowSource mainWindow)
{
    return [mainWindow = std::move(mainWindow)](quint32 initial) -> std::optional<quint32> {
        const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF),
                           int((initial >> 16) & 0xFF));
        QColorDialog dialog(start, boxParent(AskingWindow::current(), mainWindow()));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QColor chosen = dialog.selectedColor();
        return quint32(chosen.red()) | (quint32(chosen.green()) << 8)
            | (quint32(chosen.blue()) << 16);
    };
}

}  // namespace platform
