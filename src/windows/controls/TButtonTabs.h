#pragma once
// A tab control drawn as a column of buttons (the tabs on several lines). Only a click on
// another tab raises OnChange; setting the index in code raises nothing, so a caller that sets
// it runs the change handler itself. OnEnter is raised when the input focus comes into the
// control from outside it. Owned by its window; it cannot fail.
#include <QStringList>
#include <QWidget>

class QButtonGroup;

namespace controls {

class TButtonTabs : public QWidget {
    Q_OBJECT
public:
    explicit TButtonTabs(const QStringList& tabs, QWidget* parent = nullptr);

    int TabIndex() const { return index_; }
    void setTabIndex(int index);
    int count() const;
    QString tabText(int index) const;
    // Selects tab `index` as a click on it does (OnChange when it is another tab).
    void clickTab(int index);

signals:
    void OnChange();
    void OnEnter();

private:
    QButtonGroup* buttons_;
    int index_ = 0;
};

}  // namespace controls
