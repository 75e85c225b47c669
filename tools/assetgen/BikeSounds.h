#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sounds/bikeflow/{freewheel,riding,crash,finish}.wav: the bike flow's bicycle rolling in the
// air and on the ground (both loop), its crash, and the fanfare at the finish flag.
void generateBikeSounds(AssetWriter& writer);

}  // namespace assetgen
