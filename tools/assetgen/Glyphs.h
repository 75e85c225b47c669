#pragma once

#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// The pictograms of the interface, drawn white with an ink outline inside the square from
// (-1, -1) to (1, 1) of the current transform. `outline` is the outline width in those units.
// Throws std::invalid_argument for an unknown name.
void drawGlyph(Canvas& c, const std::string& name, float outline);

}  // namespace assetgen
