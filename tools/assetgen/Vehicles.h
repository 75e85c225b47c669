#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/vehicles/: for each of the four vehicles a body, a wheel, a wreck and a garage preview.
void generateVehicles(AssetWriter& writer);

}  // namespace assetgen
