/*
 * Builds gradient descriptions as plain values and turns them into cairo sources on demand. The
 * factories check and store the geometry and stops; no cairo object exists until a paint is set on
 * a context, and each call makes a fresh pattern.
 */
#include "tools/assetgen/Paint.h"

#include <stdexcept>

namespace assetgen {

namespace {

void requireStops(const std::vector<ColorStop>& stops) {
    if (stops.empty()) {
        throw std::invalid_argument("gradient paint needs at least one colour stop");
    }
}

}  // namespace

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<ColorStop> stops) {
    requireStops(stops);
    Paint p;
    p.kind_ = Kind::Linear;
    p.from_ = from;
    p.to_ = to;
    p.stops_ = std::move(stops);
    return p;
}

// Both ends share x = 0, so the colour varies with y alone and the gradient suits a shape at any
// x.
Paint Paint::vertical(float top, float bottom, std::vector<ColorStop> stops) {
    return linear({0.0f, top}, {0.0f, bottom}, std::move(stops));
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<ColorStop> stops) {
    requireStops(stops);
    Paint p;
    p.kind_ = Kind::Radial;
    p.from_ = centre;
    p.radius_ = radius;
    p.stops_ = std::move(stops);
    return p;
}

void Paint::setSource(cairo_t* cr) const {
    if (kind_ == Kind::Solid) {
        cairo_set_source_rgba(cr, color_.r, color_.g, color_.b, color_.a);
        return;
    }
    cairo_pattern_t* pattern =
        kind_ == Kind::Linear
            ? cairo_pattern_create_linear(from_.x, from_.y, to_.x, to_.y)
            : cairo_pattern_create_radial(from_.x, from_.y, 0.0, from_.x, from_.y, radius_);
    auto add = [pattern](float offset, Color color) {
        cairo_pattern_add_color_stop_rgba(pattern, offset, color.r, color.g, color.b, color.a);
    };
    // Cairo mixes neighbouring stops in straight colour, so a fade into a transparent stop would
    // drift towards that stop's unseen colour: there it takes the colour of the stop it fades
    // from, on each side.
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        const ColorStop& stop = stops_[i];
        // A lone transparent stop has no neighbour to borrow a colour from, so it goes in as it
        // is.
        if (stop.color.a > 0.0f || stops_.size() == 1) {
            add(stop.offset, stop.color);
            continue;
        }
        // Red at 0, clear at 0.5 and blue at 1 become four stops: red, clear red and clear blue
        // both at 0.5, then blue. Cairo keeps stops of equal offset in the order they were added,
        // so the left side must come first.
        if (i > 0) {
            add(stop.offset, stops_[i - 1].color.withAlpha(0.0f));
        }
        if (i + 1 < stops_.size()) {
            add(stop.offset, stops_[i + 1].color.withAlpha(0.0f));
        }
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern; this drops ours.
    cairo_pattern_destroy(pattern);
}

}  // namespace assetgen
