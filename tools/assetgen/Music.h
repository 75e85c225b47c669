#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sounds/music_menu.wav and sounds/music_level.wav: two loops that repeat without a seam.
void generateMenuMusic(AssetWriter& writer);
void generateLevelMusic(AssetWriter& writer);

}  // namespace assetgen
