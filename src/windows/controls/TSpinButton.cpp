/*
 * Stacks two tool buttons, up over down, with no margin or spacing, each showing an arrow glyph in
 * a 9-pixel font, and passes their clicks on as OnUpClick and OnDownClick.
 */
#include "windows/controls/TSpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace controls {

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setObjectName(QStringLiteral("UpButton"));
    down->setObjectName(QStringLiteral("DownButton"));
    up->setText(QStringLiteral("\u25B4"));
    down->setText(QStringLiteral("\u25BE"));
    for (QToolButton* half : {up, down}) {
        // Expanding in both directions lets the two halves share the widget's whole area, whatever
        // size the window gives it.
        half->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QFont f = half->font();
        f.setPixelSize(9);
        half->setFont(f);
        column->addWidget(half);
    }
    connect(up, &QToolButton::clicked, this, &TSpinButton::OnUpClick);
    connect(down, &QToolButton::clicked, this, &TSpinButton::OnDownClick);
}

}  // namespace controls
