#pragma once

#include <vector>

#include "tools/assetgen/Color.h"
#include "tools/assetgen/Geometry.h"

namespace assetgen {

struct ColorStop {
    float offset;
    Color color;
};

// What a filled or stroked shape is painted with: one colour, or a linear or radial gradient whose
// geometry is given in the same coordinates as the shape.
class Paint {
  public:
    Paint(Color color) : color_(color) {}  // implicit: a plain colour is the common case
    static Paint linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops);
    static Paint vertical(float top, float bottom, std::vector<ColorStop> stops);
    static Paint radial(Vec2 centre, float radius, std::vector<ColorStop> stops);

    bool isSolid() const { return kind_ == Kind::Solid; }
    Color solidColor() const { return color_; }
    Color colorAt(Vec2 point) const;

  private:
    enum class Kind { Solid, Linear, Radial };
    Paint() = default;
    Color stopColorAt(float t) const;
    void buildTable();

    Kind kind_ = Kind::Solid;
    Color color_;
    Vec2 from_;
    Vec2 to_;
    float radius_ = 1.0f;
    std::vector<ColorStop> stops_;
    std::vector<Color> table_;  // stopColorAt sampled finely over [0, 1], for speed
};

}  // namespace assetgen
