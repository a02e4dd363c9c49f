/*
 * Builds message-box responders that show each request as a modal QMessageBox. The icon and
 * buttons come from the masked bits of the flags, and the pressed button is turned back into an ID
 * result. The overload taking a widget holds it weakly and hands it to boxParent at each box.
 */
#include "platform/widgets/WidgetMessageBox.h"

#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace platform {

MessageBoxResponder widgetMessageBoxes(QWidget* owner)
{
    // QPointer turns null once the window is destroyed, so later boxes pass null to boxParent
    // instead of a dangling window.
    return widgetMessageBoxes([mainWindow = QPointer<QWidget>(owner)] { return mainWindow.data(); });
}

MessageBoxResponder widgetMessageBoxes(MainWindowSource mainWindow)
{
    return [mainWindow = std::move(mainWindow)](const MessageBoxRequest& request) {
        QMessageBox box(boxParent(request.owner, mainWindow()));
        box.setWindowTitle(request.caption);
        // Plain text: any markup in the message is shown as written.
        box.setTextFormat(Qt::PlainText);
        box.setText(displayText(request.text));
        // Only the icon bits decide; any other icon value gives no icon.
        switch (request.flags & kIconMask) {
        case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
        case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
        case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
        case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        switch (request.flags & kButtonMask) {
        case MB_OKCANCEL:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MB_YESNOCANCEL:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        // Any other button value, plain OK among them, gets a single OK button that Esc also
        // presses.
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        }
        // Esc in OK+Cancel and Yes/No/Cancel boxes gives Cancel and so IDCANCEL; Ok and any
        // unmapped result answer IDOK.
        switch (box.exec()) {
        case QMessageBox::Cancel: return int(IDCANCEL);
        case QMessageBox::Yes: return int(IDYES);
        case QMessageBox::No: return int(IDNO);
        default: return int(IDOK);
        }
    };
}

}  // namespace platform
