#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/bikeflow/: the bike flow's three bicycles, each as a frame drawn around its bottom
// bracket, a wheel, a pedal crank (chainring, both arms and pedals) and a menu preview. The
// frame's manifest entry gives the wheel radius, both axles, the saddle, the grips and the
// crank length, which the scenes build the bicycle and seat the rider from.
void generateBicycles(AssetWriter& writer);

}  // namespace assetgen
