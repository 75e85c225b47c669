#pragma once

#include <vector>

#include "tools/assetgen/Geometry.h"

namespace assetgen {

struct Polyline {
    std::vector<Vec2> points;
    bool closed = false;
};

// A shape outline made of contours of lines, curves and elliptic arcs. Curves stay curves until
// the shape is drawn, so they are flattened finely enough for whatever scale they are drawn at.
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

    bool empty() const { return commands_.empty(); }
    // Contours mapped by `transform` and flattened so that no curve strays more than
    // `tolerance` (in the mapped units) from its polyline.
    std::vector<Polyline> flatten(const Affine& transform, float tolerance) const;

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
