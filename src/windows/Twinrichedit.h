#pragma once
// The template editor: shows and edits the template text.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include <QWidget>

namespace windows {

class Twinrichedit : public QWidget {
    Q_OBJECT
public:
    explicit Twinrichedit(QWidget* parent = nullptr);
};

}  // namespace windows
