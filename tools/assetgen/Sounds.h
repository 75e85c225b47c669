#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sounds/: the engine loop and the short effects (button click, coin, fuel, explosion, countdown
// tick and beep).
void generateSoundEffects(AssetWriter& writer);

}  // namespace assetgen
