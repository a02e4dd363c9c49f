/*
 * Builds the colour responder: each call opens a modal QColorDialog over the window that boxParent
 * picks, starting at the given colour. It answers the chosen colour, or nothing when the dialog is
 * cancelled.
 */
#include "platform/widgets/WidgetColourDialog.h"

#include "platform/AskingWindow.h"
#include "platform/ColourDialog.h"

#include <QColorDialog>

namespace platform {

ColourDialogResponder widgetColourDialog(MainWindowSource mainWindow,
                                         QtOwnDialogWanted qtOwnDialog)
{
    return [mainWindow = std::move(mainWindow),
            qtOwnDialog = std::move(qtOwnDialog)](quint32 initial) -> std::optional<quint32> {
        // Red is in the low byte: 0x00336699 starts at red 0x99, green 0x66 and blue 0x33, and the
        // answer is packed in the same order.
        const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF),
                           int((initial >> 16) & 0xFF));
        QWidget* owner = boxParent(AskingWindow::current(), mainWindow());
        QColorDialog dialog(start, owner);
        // Asked with the owner chosen above, so the rule sees the window the dialog will sit over.
        dialog.setOption(QColorDialog::DontUseNativeDialog, qtOwnDialog(owner));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        const QColor chosen = dialog.selectedColor();
        return quint32(chosen.red()) | (quint32(chosen.green()) << 8)
            | (quint32(chosen.blue()) << 16);
    };
}

}  // namespace platform
