#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/ui/: round buttons, icons, nine-slice panels and bars, in pixels of the 1280x720
// reference canvas.
void generateInterface(AssetWriter& writer);

}  // namespace assetgen
