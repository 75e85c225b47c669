#pragma once

#include "tools/assetgen/AssetWriter.h"

namespace assetgen {

// sprites/props/: crates, flags, arches and the particle sprites (spark, explosion, smoke,
// snowflake, confetti).
void generateProps(AssetWriter& writer);

}  // namespace assetgen
