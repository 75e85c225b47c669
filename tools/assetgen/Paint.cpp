/*
 * Turns gradients into a colour per point. The factories check the stops, store the geometry and
 * sample the stops into table_ once; colorAt then reduces a point to a position between 0 and 1
 * and reads the nearest entry. A solid paint returns its colour without touching the table.
 */
#include "tools/assetgen/Paint.h"

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

// stopColorAt reads the front and back stops, which is undefined on an empty vector.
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
    // Must follow the move into stops_, which it samples.
    p.buildTable();
    return p;
}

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
    p.buildTable();
    return p;
}

constexpr int kTableSize = 1024;

void Paint::buildTable() {
    table_.resize(kTableSize);
    for (int i = 0; i < kTableSize; ++i) {
        // Dividing by kTableSize - 1 makes the last entry exactly t = 1.
        table_[i] = stopColorAt(static_cast<float>(i) / (kTableSize - 1));
    }
}

Color Paint::colorAt(Vec2 point) const {
    float t = 0.0f;
    switch (kind_) {
        case Kind::Solid:
            return color_;
        case Kind::Linear: {
            Vec2 axis = to_ - from_;
            float len2 = dot(axis, axis);
            // Projects the point on the axis: from (0, 0) to (0, 10), point (3, 5) gives 50 / 100
            // = 0.5. Coincident ends give 0, the first entry.
            t = len2 > 0.0f ? dot(point - from_, axis) / len2 : 0.0f;
            break;
        }
        case Kind::Radial:
            t = length(point - from_) / radius_;
            break;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    return table_[static_cast<int>(t * (kTableSize - 1) + 0.5f)];
}

Color Paint::stopColorAt(float t) const {
    if (t <= stops_.front().offset) {
        return stops_.front().color;
    }
    // Takes the first stop at or beyond t, so stops must be in ascending offset order.
    for (std::size_t i = 1; i < stops_.size(); ++i) {
        const ColorStop& lo = stops_[i - 1];
        const ColorStop& hi = stops_[i];
        if (t <= hi.offset) {
            float span = hi.offset - lo.offset;
            float u = span > 0.0f ? (t - lo.offset) / span : 1.0f;
            // Interpolate premultiplied so that fading to a transparent stop keeps its hue.
            float a = lo.color.a + (hi.color.a - lo.color.a) * u;
            // Avoids dividing by a zero alpha below.
            if (a <= 0.0f) {
                return {hi.color.r, hi.color.g, hi.color.b, 0.0f};
            }
            auto channel = [&](float x, float y) {
                return (x * lo.color.a + (y * hi.color.a - x * lo.color.a) * u) / a;
            };
            return {channel(lo.color.r, hi.color.r), channel(lo.color.g, hi.color.g),
                    channel(lo.color.b, hi.color.b), a};
        }
    }
    return stops_.back().color;
}

}  // namespace assetgen
