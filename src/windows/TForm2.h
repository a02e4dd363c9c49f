#pragma once
// A window that is created at start-up with the others and never shown, read or written.
#include <QWidget>

namespace windows {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

}  // namespace windows
