#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

inline constexpr int kBackgroundCount = 8;

// sprites/backgrounds/: background picture `index` (0 to kBackgroundCount - 1, the level scene's
// picture index) with its far, mid and near parallax layers, which tile side by side.
void generateBackground(AssetWriter& writer, int index);

}  // namespace assetgen
