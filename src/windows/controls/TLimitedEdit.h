#pragma once
// A one-line edit whose length limit holds for what the user types, pastes or drops only: a
// text set in code (a value loaded from an option file) is kept whole, however long. Insertion
// that would pass the limit is cut to the room left; a text already over the limit can still
// be shortened. Owned by its window; it cannot fail.
#include <QLineEdit>

namespace controls {

class TLimitedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TLimitedEdit(const QString& text, QWidget* parent = nullptr);

    int typingLimit() const { return limit_; }
    void setTypingLimit(int limit) { limit_ = limit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // How many characters an insertion over the current selection may add.
    int room() const;
    void pasteLimited();

    int limit_ = 32767;
};

}  // namespace controls
