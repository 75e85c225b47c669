#pragma once

#include <vector>

#include "tools/assetgen/Path.h"

namespace assetgen {

enum class LineCap { Round, Butt };

// The area covered by a pen of the given half width drawn along the polylines, as closed pieces
// that all wind the same way, so that a non-zero fill of them is their union. Joins are round.
std::vector<Polyline> strokeOutline(const std::vector<Polyline>& lines, float halfWidth,
                                    LineCap cap, float tolerance);

}  // namespace assetgen
