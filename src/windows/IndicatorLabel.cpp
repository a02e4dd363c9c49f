#include "windows/IndicatorLabel.h"

#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TrectLabel.h"

namespace windows {

controls::TrectLabel* indicatorLabel(QWidget* parent, const char* name, const QString& caption,
                                     const QString& hint)
{
    auto* label = named<controls::TrectLabel>(parent, name);
    label->setAlignment(Qt::AlignCenter);
    label->setColor(controls::clNavy);
    label->setFontColor(controls::clYellow);
    label->setRectColor(controls::clNavy);
    label->setRectColorBold(controls::clWhite);
    QFont f = label->font();
    f.setPointSize(8);
    f.setBold(true);
    label->setFont(f);
    label->setCaption(caption);
    // The text stays clear of the frame and its bars: three columns at each side, a row above and
    // below. A layout then gives the label room for both.
    label->setContentsMargins(3, 1, 3, 1);
    label->setToolTip(hint);
    return label;
}

}  // namespace windows
