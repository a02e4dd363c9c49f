#pragma once
// A plain-text memo (no wrap, never rich text) whose length limit holds for what the user types,
// pastes or drops only: a text set in code is kept whole, however long. Its lines are its text
// blocks, read without any character changed (a no-break space stays one). Owned by its window;
// it cannot fail.
#include <QPlainTextEdit>

namespace controls {

class TLimitedMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TLimitedMemo(QWidget* parent = nullptr);

    int typingLimit() const { return limit_; }
    void setTypingLimit(int limit) { limit_ = limit; }

    // The lines as they stand: none for an empty text, else one per block.
    QStringList lines() const;
    void setLines(const QStringList& lines);
    qsizetype lineCount() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int room() const;

    int limit_ = 0x7FFFFFFF;
};

}  // namespace controls
