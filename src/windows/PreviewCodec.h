#pragma once
// The compression preview's JPEG round trip through the program's picture library: baseline
// at the chosen quality with the library's default chroma subsampling, in memory. Errors come
// back as an empty result with the library's error text; nothing here ends the program.
#include "windows/TThumbnailerOpt.h"

namespace windows {

PreviewCodec jpegPreviewCodec();

}  // namespace windows
