/*
 * Builds the button column of TButtonTabs and keeps its selected index. The constructor makes one
 * checkable button per tab in an exclusive group. Clicks reach clickTab through the group's
 * idClicked, and clickTab updates the index through setTabIndex. It raises OnChange only for
 * another tab. OnEnter comes from the application-wide focus signal rather than the widget's own
 * focus events.
 */
#include "windows/controls/TButtonTabs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPushButton>
#include <QVBoxLayout>

namespace controls {

TButtonTabs::TButtonTabs(const QStringList& tabs, QWidget* parent)
    : QWidget(parent), buttons_(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (int i = 0; i < tabs.size(); ++i) {
        auto* button = new QPushButton(tabs.at(i), this);
        button->setCheckable(true);
        // A click gives the control the focus, as the Enter handler expects.
        button->setFocusPolicy(Qt::StrongFocus);
        buttons_->addButton(button, i);
        column->addWidget(button);
    }
    column->addStretch(1);
    buttons_->setExclusive(true);
    if (!tabs.isEmpty())
        buttons_->button(0)->setChecked(true);
    connect(buttons_, &QButtonGroup::idClicked, this, &TButtonTabs::clickTab);
    // Focus moving between two of the buttons raises nothing. Only a move from outside the
    // control, or from no widget, to a widget inside it raises OnEnter.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && isAncestorOf(now) && !(old && isAncestorOf(old)))
            emit OnEnter();
    });
}

void TButtonTabs::setTabIndex(int index)
{
    // Out-of-range indexes, such as -1 or count(), are ignored, so with at least one tab index_
    // always names an existing button.
    if (index < 0 || index >= count())
        return;
    index_ = index;
    buttons_->button(index)->setChecked(true);
}

int TButtonTabs::count() const
{
    return buttons_->buttons().size();
}

QString TButtonTabs::tabText(int index) const
{
    const QAbstractButton* button = buttons_->button(index);
    return button ? button->text() : QString();
}

void TButtonTabs::clickTab(int index)
{
    if (!isEnabled() || index < 0 || index >= count())
        return;
    // changed is taken before setTabIndex overwrites index_. For example, with index_ 2 a click on
    // tab 2 sets nothing new and raises no OnChange.
    const bool changed = index != index_;
    setTabIndex(index);
    if (changed)
        emit OnChange();
}

}  // namespace controls
