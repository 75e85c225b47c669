#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/pickups/: the 25 and 50 coins and the fuel can.
void generatePickups(AssetWriter& writer);

}  // namespace assetgen
