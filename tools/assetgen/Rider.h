#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/rider/: the seven jointed parts of the rider (head, torso, upper and lower arm, upper
// and lower leg, foot), each drawn around the joint it hangs from.
void generateRider(AssetWriter& writer);

}  // namespace assetgen
