#include "platform/widgets/WidgetColourDialog.h"

#include "platform/ColourDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QPointer>

namespace platform {

void installWidgetColourDialog(QWidget* owner)
{
    QPointer<QWidget> fallback(owner);
    setColourDialogResponder([fallback](quint32 initial) -> std::optional<quint32> {
        QWidget* parent = QApplication::activeModalWidget();
        if (!parent)
            parent = fallback.data();
        const QColor start(int(initial & 0xFF), int((initial >> 8) & 0xFF),
                           int((initial >> 16) & 0xFF));
        const QColor chosen = QColorDialog::getColor(start, parent);
        if (!chosen.isValid())
            return std::nullopt;
        return quint32(chosen.red()) | (quint32(chosen.green()) << 8)
            | (quint32(chosen.blue()) << 16);
    });
}

}  // namespace platform
