#pragma once
// A label that reports the pointer entering and leaving it (and a click, as any label does).
// Owned by its window; it has no way to fail.
#include <QLabel>

namespace controls {

class TMoverLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void OnMouseEnter();
    void OnMouseLeave();
    void OnClick();

protected:
    void enterEvent(QEnterEvent*) override { emit OnMouseEnter(); }
    void leaveEvent(QEvent*) override { emit OnMouseLeave(); }
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace controls
