#pragma once

#include <vector>

#include "tools/assetgen/Path.h"

namespace assetgen {

enum class FillRule { NonZero, EvenOdd };

// Anti-aliased coverage (0..1) of a filled shape over the pixels of its clipped bounding box.
struct CoverageMask {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<float> values;

    float at(int x, int y) const { return values[(y - y0) * width + (x - x0)]; }
    // Like at(), but 0 outside the box.
    float covers(int x, int y) const {
        return x >= x0 && y >= y0 && x < x0 + width && y < y0 + height ? at(x, y) : 0.0f;
    }
};

// Every contour is taken as closed. Coverage is exact across each of 16 sub-scanlines per pixel
// row and averaged over them.
CoverageMask rasterize(const std::vector<Polyline>& contours, FillRule rule, int clipWidth,
                       int clipHeight);

}  // namespace assetgen
