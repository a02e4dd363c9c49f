#include "windows/controls/TypingLimit.h"

#include <QLineEdit>

namespace controls {
namespace {
// Remembers the text the edit last held; a user's edit that grows the text past the limit puts
// that text back.
class TypingLimiter : public QObject {
public:
    TypingLimiter(QLineEdit* edit, int limit) : QObject(edit), edit_(edit), limit_(limit), kept_(edit->text())
    {
        connect(edit, &QLineEdit::textEdited, this, &TypingLimiter::edited);
        // A refused edit still reports its own (refused) text after the one put back: the
        // edit's text is what counts.
        connect(edit, &QLineEdit::textChanged, this, [this] { kept_ = edit_->text(); });
    }

private:
    void edited(const QString& text)
    {
        if (text.size() <= limit_ || text.size() <= kept_.size()) {
            kept_ = text;
            return;
        }
        const int cursor = int(kept_.size()) - int(text.size()) + edit_->cursorPosition();
        edit_->setText(kept_);
        edit_->setCursorPosition(qMax(0, cursor));
    }

    QLineEdit* edit_;
    int limit_;
    QString kept_;
};
}  // namespace

void limitTyping(QLineEdit* edit, int limit)
{
    new TypingLimiter(edit, limit);
}

}  // namespace controls
