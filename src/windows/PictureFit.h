#pragma once
// Where the preview and the viewer put a picture: the fit-to-box rule without enlarging, and
// centring in a client area. Pure functions.
#include "generator/PageHelpers.h"

#include <QPoint>
#include <QSize>
#include <optional>

namespace windows {

// The box of the main window's preview, and the smaller one the viewer fits that preview into.
inline constexpr QSize kPreviewBox{397, 257};
inline constexpr QSize kViewerPreviewBox{395, 254};

// The fit-to-box rule applied to a picture of size `picture` (pair 1), then each side cut to
// the picture's own (pair 2): a small picture keeps its size. Nothing (no fitting) for a picture
// or box without area.
std::optional<generator::VisiblePictureSize> FitWithoutEnlarging(QSize picture, QSize box);

// The viewer's picture box: the client width, and the client height less the panel twice and
// one pixel (the caller passes the height less the panel once, the fitting takes it again).
QSize ViewerImageBox(QSize client, int panelHeight);

// Top left of an image centred in a client area by whole pixels, never left of or above it.
QPoint CentredIn(QSize image, QSize client);

}  // namespace windows
