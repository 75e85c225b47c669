#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Geometry.h"

namespace assetgen {

struct ColorStop {
    float offset;
    Color color;
};

// What a filled or stroked shape is painted with: one colour, or a linear or radial gradient whose
// geometry is given in the same coordinates as the shape. Beyond its ends a gradient keeps the
// colour of its end stops.
class Paint {
  public:
    Paint(Color color) : color_(color) {}  // implicit: a plain colour is the common case
    static Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
    static Paint vertical(float top, float bottom, std::vector<ColorStop> stops);
    static Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);

    // Makes this the source of `cr`, its geometry in the current user space.
    void setSource(cairo_t* cr) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;

    Kind kind_ = Kind::Solid;
    Color color_;
    Vec2 from_;
    Vec2 to_;
    float radius_ = 1.0f;
    std::vector<ColorStop> stops_;
};

}  // namespace assetgen
