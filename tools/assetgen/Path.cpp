/*
 * Records outlines as a list of commands and replays them into a cairo context. The drawing
 * methods append commands and share one flag that tells whether a contour is open; the ready-made
 * shapes are built from those same methods. Because drawing without an open contour first adds a
 * move, each contour in the list begins with one, and the replay relies on that.
 */
#include "tools/assetgen/Path.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

Vec2 arcPoint(Vec2 centre, Vec2 radii, float angle) {
    return {centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle)};
}

}  // namespace

Path& Path::moveTo(Vec2 p) {
    commands_.push_back({Op::Move, p, {}, {}});
    contourOpen_ = true;
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    if (!contourOpen_) {
        return moveTo(p);
    }
    commands_.push_back({Op::Line, p, {}, {}});
    return *this;
}

// With no open contour the control point doubles as the start of the curve; cubicTo does the same
// with its first one.
Path& Path::quadTo(Vec2 control, Vec2 p) {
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

// Does nothing without an open contour, so closing twice or closing an empty path adds no command.
Path& Path::close() {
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

// Closes this path's open contour first, even if the other path is empty, and then takes over the
// other's open state, so drawing can go on from where its last contour stopped.
Path& Path::append(const Path& other) {
    close();
    commands_.insert(commands_.end(), other.commands_.begin(), other.commands_.end());
    contourOpen_ = other.contourOpen_;
    return *this;
}

Path Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
    // Half the shorter side is the limit, or opposite corners would overlap: a 100 by 20 box with
    // radius 15 gets 10, which makes its short ends half circles.
    float r = std::min({radius, w * 0.5f, h * 0.5f});
    if (r <= 0.0f) {
        return rect(x, y, w, h);
    }
    Path p;
    // With y down, -kPi / 2 points up, so the corners run clockwise on screen from the top right.
    // The straight sides come from arc(), which joins each start to the previous end with a line.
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
        // The first point becomes a move because no contour is open yet; an empty list gives an
        // empty path.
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
    // Outer and inner corners alternate, starting straight up when rotation is 0: 5 points give 10
    // corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        float angle =
            rotation - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(centre + polar(i % 2 == 0 ? outer : inner, angle));
    }
    return polygon(corners);
}

void Path::trace(cairo_t* cr) const {
    // Tracks the end of the last segment, which a quadratic needs as its start when it is turned
    // into a cubic.
    Vec2 pen;
    for (const Command& cmd : commands_) {
        switch (cmd.op) {
            case Op::Move:
                cairo_move_to(cr, cmd.p0.x, cmd.p0.y);
                pen = cmd.p0;
                break;
            case Op::Line:
                cairo_line_to(cr, cmd.p0.x, cmd.p0.y);
                pen = cmd.p0;
                break;
            case Op::Quad: {
                // The same curve as a cubic: each control point two thirds of the way from an
                // end towards the quadratic's one.
                Vec2 c1 = pen + (cmd.p0 - pen) * (2.0f / 3.0f);
                Vec2 c2 = cmd.p1 + (cmd.p0 - cmd.p1) * (2.0f / 3.0f);
                cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, cmd.p1.x, cmd.p1.y);
                pen = cmd.p1;
                break;
            }
            case Op::Cubic:
                cairo_curve_to(cr, cmd.p0.x, cmd.p0.y, cmd.p1.x, cmd.p1.y, cmd.p2.x, cmd.p2.y);
                pen = cmd.p2;
                break;
            case Op::Arc: {
                Vec2 centre = cmd.p0, radii = cmd.p1;
                float from = cmd.p2.x, to = cmd.p2.y;
                pen = arcPoint(centre, radii, to);
                if (radii.x == 0.0f || radii.y == 0.0f) {
                    // A flat ellipse is a line, and a unit circle cannot be squashed onto it.
                    cairo_line_to(cr, pen.x, pen.y);
                    break;
                }
                // A unit circle in a space stretched to the radii: cairo draws circular arcs.
                cairo_matrix_t user;
                cairo_get_matrix(cr, &user);
                cairo_translate(cr, centre.x, centre.y);
                cairo_scale(cr, radii.x, radii.y);
                // cairo_arc adds full turns to an end angle that lies below the start, so an arc
                // from kPi to 0 would sweep the opposite half; the negative form runs backwards
                // instead.
                if (to >= from) {
                    cairo_arc(cr, 0.0, 0.0, 1.0, from, to);
                } else {
                    cairo_arc_negative(cr, 0.0, 0.0, 1.0, from, to);
                }
                // Cairo transforms points as they are added, so the arc keeps its shape, and a
                // later stroke gets a pen that is not stretched by the radii.
                cairo_set_matrix(cr, &user);
                break;
            }
            case Op::Close:
                // The pen may stay stale here, as the next command, if there is one, is a move
                // that sets it.
                cairo_close_path(cr);
                break;
        }
    }
}

}  // namespace assetgen
