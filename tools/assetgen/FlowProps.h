#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/bikeflow/: the bike flow's course props: the finish flag as a pole and a cloth that
// swings from the pole's top (its pivot), a balloon arch standing over the course (pivot at the
// middle of its feet) and the sign of a slow-motion zone.
void generateFlowProps(AssetWriter& writer);

}  // namespace assetgen
