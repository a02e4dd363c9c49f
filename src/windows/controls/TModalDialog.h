#pragma once
// A window shown modally that ends like a Windows dialog: its buttons end it with their modal
// result (1 OK/Close/Proceed, 2 Cancel) and Qt's reject (Esc, the title bar's close) with 2.
// Owned by whoever creates it; it cannot fail.
#include <QDialog>

namespace controls {

class TModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit TModalDialog(QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint |
                                                  Qt::WindowSystemMenuHint |
                                                  Qt::WindowCloseButtonHint);
    void reject() override { done(2); }
};

}  // namespace controls
