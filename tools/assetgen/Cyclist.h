#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/bikeflow/cyclist/: the bike flow's rider in jointed parts (head, torso, arm, thigh,
// shin), each drawn around the joint it hangs from: the torso upright from the hip, the head
// from the neck, the limbs pointing straight down. The manifest gives each part's length, the
// distance from its joint to the next one, which the scenes joint the parts with.
void generateCyclist(AssetWriter& writer);

}  // namespace assetgen
