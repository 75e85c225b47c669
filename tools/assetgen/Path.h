#pragma once

#include <cairo.h>

#include <vector>

#include "tools/assetgen/Geometry.h"

namespace assetgen {

// A shape outline made of contours of lines, curves and elliptic arcs, kept as drawing commands
// so that the same shape can be drawn at any place and scale.
class Path {
  public:
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 p);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 p);
    // Arc of the ellipse around centre from angle `from` to angle `to` (radians, either
    // direction). An open contour is continued to the arc's start with a line; otherwise the
    // arc starts a new contour.
    Path& arc(Vec2 centre, Vec2 radii, float from, float to);
    Path& close();
    // Ends the current contour without closing it, so the next arc starts afresh.
    Path& endContour();
    Path& append(const Path& other);

    static Path rect(float x, float y, float w, float h);
    static Path roundedRect(float x, float y, float w, float h, float radius);
    static Path circle(Vec2 centre, float radius);
    static Path ellipse(Vec2 centre, Vec2 radii);
    static Path polygon(const std::vector<Vec2>& points);
    static Path line(Vec2 from, Vec2 to);
    static Path star(Vec2 centre, float outer, float inner, int points, float rotation);

    // Adds the contours to the current path of `cr`, in its current user space.
    void trace(cairo_t* cr) const;

  private:
    enum class Op { Move, Line, Quad, Cubic, Arc, Close };
    struct Command {
        Op op;
        Vec2 p0, p1, p2;  // points; for arcs: centre, radii, (from, to)
    };

    std::vector<Command> commands_;
    bool contourOpen_ = false;
};

}  // namespace assetgen
