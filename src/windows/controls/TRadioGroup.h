#pragma once
// A framed group of radio buttons in columns with one chosen item (ItemIndex, -1 for none).
// Owned by its window; it cannot fail.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace controls {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, int columns,
                QWidget* parent = nullptr);

    int ItemIndex() const;
    void setItemIndex(int index);
    int count() const;

signals:
    void OnClick();

private:
    QButtonGroup* buttons_;
};

}  // namespace controls
