/*
 * Raises OnClick after the label's own release handling, and only for a left button released
 * inside the label.
 */
#include "windows/controls/TMoverLabel.h"

#include <QMouseEvent>

namespace controls {

void TMoverLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}

}  // namespace controls
