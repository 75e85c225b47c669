/*
 * Records shapes as drawing commands and turns them into polylines on demand. The builder methods
 * append to commands_ and keep contourOpen_ in step, which decides whether a call continues a
 * contour or begins one with a Move. The ready-made shapes are composed from those same methods.
 * flatten replays the list with a pen position, and each Move opens a new polyline, so every
 * contour has to begin with one.
 */
#include "tools/assetgen/Path.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Vec2 arcPoint(Vec2 centre, Vec2 radii, float angle) {
    return {centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)};
}

// The count grows with the square root of the length, so a curve four times as long gets about
// twice the segments: 90 pixels at tolerance 0.25 give 12, and 360 give 23.
int segmentsFor(float lengthInPixels, float tolerance) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(lengthInPixels / tolerance) * 0.6f)), 2,
                      256);
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
    commands_.push_back({Op::Move, p, {}, {}});
    contourOpen_ = true;
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    // Without an open contour the point becomes its start, which lets polygon call lineTo for
    // every corner. After close, drawing does not resume from the closed contour's start.
    if (!contourOpen_) {
        return moveTo(p);
    }
    commands_.push_back({Op::Line, p, {}, {}});
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 p) {
    // With no current point to start from, the curve begins at its control point.
    if (!contourOpen_) {
        moveTo(control);
    }
    commands_.push_back({Op::Quad, control, p, {}});
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 p) {
    if (!contourOpen_) {
        moveTo(control1);
    }
    commands_.push_back({Op::Cubic, control1, control2, p});
    return *this;
}

Path& Path::arc(Vec2 centre, Vec2 radii, float from, float to) {
    Vec2 start = arcPoint(centre, radii, from);
    if (contourOpen_) {
        lineTo(start);
    } else {
        moveTo(start);
    }
    commands_.push_back({Op::Arc, centre, radii, {from, to}});
    return *this;
}

Path& Path::close() {
    // Does nothing without an open contour, so closing twice or closing an empty path adds no
    // command.
    if (contourOpen_) {
        commands_.push_back({Op::Close, {}, {}, {}});
        contourOpen_ = false;
    }
    return *this;
}

Path& Path::endContour() {
    contourOpen_ = false;
    return *this;
}

Path& Path::append(const Path& other) {
    // An open contour here is closed first, even if the other path is empty. The open state is
    // then taken from the other path, so later calls continue its last contour.
    close();
    commands_.insert(commands_.end(), other.commands_.begin(), other.commands_.end());
    contourOpen_ = other.contourOpen_;
    return *this;
}

Path Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
    // Limits the radius to half the shorter side: a 40 by 20 box with radius 16 gets 10.
    float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.0f) {
        return rect(x, y, w, h);
    }
    Path p;
    // The corners run top right, bottom right, bottom left, top left. Each arc joins the previous
    // one with a line, which forms the straight sides, and close adds the top; another order would
    // cross the box.
    p.arc({x + w - r, y + r}, {r, r}, -kPi * 0.5f, 0.0f);
    p.arc({x + w - r, y + h - r}, {r, r}, 0.0f, kPi * 0.5f);
    p.arc({x + r, y + h - r}, {r, r}, kPi * 0.5f, kPi);
    p.arc({x + r, y + r}, {r, r}, kPi, kPi * 1.5f);
    return p.close();
}

Path Path::circle(Vec2 centre, float radius) {
    return ellipse(centre, {radius, radius});
}

Path Path::ellipse(Vec2 centre, Vec2 radii) {
    Path p;
    p.arc(centre, radii, 0.0f, 2.0f * kPi);
    return p.close();
}

Path Path::polygon(const std::vector<Vec2>& points) {
    Path p;
    for (Vec2 point : points) {
        p.lineTo(point);
    }
    return p.close();
}

Path Path::line(Vec2 from, Vec2 to) {
    Path p;
    p.moveTo(from).lineTo(to);
    return p;
}

Path Path::star(Vec2 centre, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between outer and inner, 36 degrees apart for five points. With y
        // pointing down, the quarter turn back puts the first tip at the top.
        float angle =
            rotation - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(centre + polar(i % 2 == 0 ? outer : inner, angle));
    }
    return polygon(corners);
}

std::vector<Polyline> Path::flatten(const Affine& transform, float tolerance) const {
    std::vector<Polyline> out;
    float scale = transform.scaleFactor();
    Vec2 pen;
    auto emit = [&](Vec2 local) { out.back().points.push_back(transform.apply(local)); };
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move:
                out.push_back({});
                emit(cmd.p0);
                // The pen stays in untransformed coordinates, because the curves are interpolated
                // there and mapped point by point in emit.
                pen = cmd.p0;
                break;
            case Op::Line:
                emit(cmd.p0);
                pen = cmd.p0;
                break;
            case Op::Quad: {
                float len = (length(cmd.p0 - pen) + length(cmd.p1 - cmd.p0)) * scale;
                int n = segmentsFor(len, tolerance);
                // Starts at 1 because the previous command already emitted the start point.
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(n);
                    // Repeated interpolation evaluates the curve at t; the last step lands on the
                    // end point.
                    emit(lerp(lerp(pen, cmd.p0, t), lerp(cmd.p0, cmd.p1, t), t));
                }
                pen = cmd.p1;
                break;
            }
            case Op::Cubic: {
                float len =
                    (length(cmd.p0 - pen) + length(cmd.p1 - cmd.p0) + length(cmd.p2 - cmd.p1)) *
                    scale;
                int n = segmentsFor(len, tolerance);
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / static_cast<float>(n);
                    Vec2 a = lerp(pen, cmd.p0, t), b = lerp(cmd.p0, cmd.p1, t),
                         c = lerp(cmd.p1, cmd.p2, t);
                    emit(lerp(lerp(a, b, t), lerp(b, c, t), t));
                }
                pen = cmd.p2;
                break;
            }
            case Op::Arc: {
                float from = cmd.p2.x, to = cmd.p2.y;
                float radius = std::max(cmd.p1.x, cmd.p1.y) * scale;
                // Largest step whose chord stays within tolerance of the arc.
                float step = radius > tolerance
                                 ? 2.0f * std::acos(std::max(0.0f, 1.0f - tolerance / radius))
                                 : kPi * 0.5f;
                // Radius 50 at tolerance 0.25 gives a step of about 0.2 radians, so a full circle
                // takes 32 segments. The absolute value allows backward arcs, and an empty sweep
                // still emits one point.
                int n =
                    std::clamp(static_cast<int>(std::ceil(std::fabs(to - from) / step)), 1, 1024);
                for (int i = 1; i <= n; ++i) {
                    float angle =
                        from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
                    emit(arcPoint(cmd.p0, cmd.p1, angle));
                }
                pen = arcPoint(cmd.p0, cmd.p1, to);
                break;
            }
            case Op::Close:
                // Only marks the polyline; the first point is not repeated.
                out.back().closed = true;
                break;
        }
    }
    return out;
}

}  // namespace assetgen
