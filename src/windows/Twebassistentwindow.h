#pragma once
// The gallery assistant: five steps to a gallery, in English and German, beside the main window.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include <QWidget>

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Twebassistentwindow : public QWidget {
    Q_OBJECT
public:
    explicit Twebassistentwindow(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
