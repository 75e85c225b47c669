#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/terrain/: ground fill textures that tile both ways, and surface edges that tile along
// the ground line.
void generateTerrain(AssetWriter& writer);

}  // namespace assetgen
