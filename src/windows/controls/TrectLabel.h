#pragma once
// A label painted with a one-pixel frame and two pairs of side bars (outer pair `RectColorBold`,
// frame and inner pair `RectColor`). With `BlankAdd` its caption keeps one blank at each end.
// Owned by its window; it has no way to fail.
#include <QLabel>

namespace controls {

class TrectLabel : public QLabel {
    Q_OBJECT
public:
    explicit TrectLabel(QWidget* parent = nullptr);

    // The caption, normalised by BlankAdd when it is set (never inside a paint).
    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // The caption BlankAdd makes of `caption`: one blank at each end, "" becomes two blanks.
    static QString withBlanks(const QString& caption);

    bool BlankAdd() const { return blankAdd_; }
    void setBlankAdd(bool on);

    quint32 RectColor() const { return rectColor_; }
    void setRectColor(quint32 color);
    quint32 RectColorBold() const { return rectColorBold_; }
    void setRectColorBold(quint32 color);

    // Background colour and whether it is painted at all.
    void setColor(quint32 color);
    bool Transparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent);
    void setFontColor(quint32 color);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    quint32 rectColor_ = 0;
    quint32 rectColorBold_ = 0;
    bool blankAdd_ = true;
};

}  // namespace controls
