#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sounds/music_menu.ogg and sounds/music_level.ogg: two loops that repeat without a seam.
void generateMenuMusic(AssetWriter& writer);
void generateLevelMusic(AssetWriter& writer);

}  // namespace assetgen
