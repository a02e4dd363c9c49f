#pragma once
// The pictures the windows carry: the info card's artwork, the tool symbols (shared by the main
// window's tool bar and the legend) and the busy window's lamp frames. Drawn at run time, so no
// picture files travel with the program. Plain functions; they cannot fail.
#include <QPixmap>

namespace windows {

// 400 x 400: the picture under the info card's texts.
QPixmap infoCardArtwork();

enum class ToolSymbol {
    PictureDirectory,      // select a directory with jpg pictures
    DirectoryLevel,        // where to create the pages
    DestinationDirectory,  // destination for copied pictures
    CopyPictures,          // copy the selected pictures there
    SelectAll,
    UnselectAll,
    LoadConfig,            // 32 x 14
    SaveConfig,            // 32 x 14
};

// 32 x 32, or 32 x 14 for the two config symbols.
QPixmap toolSymbol(ToolSymbol symbol);

inline constexpr int kLampFrameCount = 10;
inline constexpr int kLampFrameSize = 17;

// Frame 0 (brightest) to 9 (almost dark) of the green lamp with short rays on a light halo.
QPixmap lampFrame(int frame);

}  // namespace windows
