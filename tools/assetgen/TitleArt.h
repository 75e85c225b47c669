#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/ui/title.png, the game's name for the splash and menu; sprites/ui/promo/promo0..3.png,
// the pictures of the cross-promotion button.
void generateTitleArt(AssetWriter& writer);

}  // namespace assetgen
