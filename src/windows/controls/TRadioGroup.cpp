/*
 * Builds a framed set of radio buttons laid out column by column in a grid. A QButtonGroup keeps
 * at most one of them checked and gives each button its item's index as its id. ItemIndex and
 * setItemIndex read and change the checked id, count reports the number of buttons, and a click on
 * any button is passed on as OnClick.
 */
#include "windows/controls/TRadioGroup.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace controls {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    // Rows per column, rounded up: 7 items in 3 columns gives (7 + 2) / 3 = 3 rows.
    const int perColumn = (int(items.size()) + columns - 1) / std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        buttons_->addButton(button, i);
        // Items fill a column top to bottom before moving on: with 3 rows, item 4 sits at row 1,
        // column 1.
        grid->addWidget(button, i % std::max(1, perColumn), i / std::max(1, perColumn));
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit OnClick(); });
}

int TRadioGroup::ItemIndex() const
{
    return buttons_->checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An index with no button clears the choice. Exclusivity is dropped for a moment because an
    // exclusive group will not uncheck its checked button.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

int TRadioGroup::count() const
{
    return int(buttons_->buttons().size());
}

}  // namespace controls
