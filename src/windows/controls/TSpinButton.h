#pragma once
// A pair of small arrow buttons, up over down, that report which half was clicked. It holds no
// value of its own. Owned by its window; it cannot fail.
#include <QWidget>

namespace controls {

class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

signals:
    void OnUpClick();
    void OnDownClick();
};

}  // namespace controls
