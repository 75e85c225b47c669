/*
 * Answers height queries on a ground line by interpolating between neighbouring points; the
 * constructor notes once whether x never falls, and that decides how HeightAt searches.
 */
#include "game/GroundSurface.h"

#include <algorithm>

namespace game {

GroundSurface::GroundSurface(std::vector<engine::Vec2> points) : points_(std::move(points)) {
    ordered_ = std::is_sorted(points_.begin(), points_.end(),
                              [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
}

std::optional<float> GroundSurface::HeightAt(float x) const {
    if (points_.size() < 2)
        return std::nullopt;
    std::size_t from = 1;
    std::size_t to = points_.size();
    // Ground laid out left to right, as levels are, is looked up; only other lines are
    // searched end to end.
    if (ordered_) {
        const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                            [](float v, engine::Vec2 p) { return v < p.x; });
        // With points at x 0, 10 and 20, x 12 gives index 2, so only the segment from 10 to 20 is
        // tried. The floor of 1 keeps points_[i - 1] valid when x lies before the first point.
        from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - points_.begin(), 1));
        to = std::min(from + 1, points_.size());
    }
    std::optional<float> height;
    for (std::size_t i = from; i < to; ++i) {
        const engine::Vec2 a = points_[i - 1];
        const engine::Vec2 b = points_[i];
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            continue;
        // A vertical segment would divide by zero, so its higher end is taken.
        const float y =
            a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        height = height ? std::max(*height, y) : y;
    }
    return height;
}

std::optional<float> GroundSurface::Under(engine::Vec2 centre, engine::Vec2 half) const {
    const float bottom = centre.y - half.y;
    // Returns the first hit from left to right, not the highest; a box resting exactly on the
    // surface counts as clear.
    for (const float x : {centre.x - half.x, centre.x, centre.x + half.x})
        if (const auto height = HeightAt(x); height && bottom < *height)
            return height;
    return std::nullopt;
}

}  // namespace game
