/*
 * Turns a level document into one line of ground points running left to right. The constructor
 * works out the drawn curve's slopes, places a span for the start, the finish and each piece, then
 * walks the spans by x, easing along the curve up to each and laying its own ground. The points
 * end up in surface_, which the height queries read; ravines_ lets them treat a gap apart from the
 * ground. DrawnAt needs only drawn_ and slopes_, so those are filled first.
 */
#include "game/LevelLine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "game/LevelDocument.h"

namespace game {
namespace {

constexpr float kShortestStep = 0.25f;
// Points closer than this along x are one point.
constexpr float kSameX = 1e-3f;

float Smoothstep(float t) {
    return t * t * (3.f - 2.f * t);
}

}  // namespace

LevelLine::LevelLine(const LevelDocument& level, const SetPieceCatalog& catalog)
    : drawn_(level.ground) {
    // Catmull-Rom's tangents for points unevenly spaced: each the slope between its neighbours.
    const std::size_t n = drawn_.size();
    slopes_.resize(n, 0.f);
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        // An end point stands in for its missing neighbour. Points (0, 0), (10, 2), (30, 2) give
        // slopes 0.2, 0.067 and 0. Each x must be greater than the last, or this divides by zero.
        const engine::Vec2 a = drawn_[i > 0 ? i - 1 : i];
        const engine::Vec2 b = drawn_[i + 1 < n ? i + 1 : i];
        slopes_[i] = (b.y - a.y) / (b.x - a.x);
    }

    // The pad's origin is set back so that its StartAt falls on the level's start: start 20 and
    // StartAt 5 put it at 15.
    const float padFrom = level.start - catalog.StartAt();
    const auto& startGround = catalog.StartGround();
    spans_.push_back({Span::kStart,
                      padFrom + startGround.front().x,
                      padFrom + catalog.StartPad(),
                      {padFrom, DrawnAt(level.start)}});
    const float finishFrom = level.finish - catalog.FinishAt();
    const auto& finishGround = catalog.FinishGround();
    spans_.push_back({Span::kFinish,
                      finishFrom + finishGround.front().x,
                      finishFrom + finishGround.back().x,
                      {finishFrom, DrawnAt(level.finish)}});
    std::vector<const PieceSize*> sizes(level.pieces.size(), nullptr);
    for (std::size_t i = 0; i < level.pieces.size(); ++i) {
        const LevelDocument::Piece& p = level.pieces[i];
        const PieceKind* kind = catalog.Kind(p.kind);
        // An unknown kind or size stays null: its span has no length and lays nothing.
        sizes[i] = kind ? kind->Size(p.size) : nullptr;
        const float length = sizes[i] ? sizes[i]->length : 0.f;
        spans_.push_back({static_cast<int>(i), p.x, p.x + length, {p.x, DrawnAt(p.x)}});
    }

    std::vector<std::size_t> order(spans_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices, not spans_, whose order is relied on later (the finish is spans_[1]). Being
    // stable, it lets the piece listed first win when two start at the same x.
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return spans_[a].from < spans_[b].from;
    });
    // The level begins at its start: what stands before it lays nothing, and it ends with its
    // finish.
    bool started = false;
    for (const std::size_t k : order) {
        Span& span = spans_[k];
        if (!started && span.piece != Span::kStart)
            continue;
        // A span starting right where the last one ended still passes, thanks to kSameX. The
        // finish can be skipped here too.
        if (started && span.from < points_.back().x - kSameX)
            continue;
        const std::vector<engine::Vec2>* ground = nullptr;
        if (span.piece == Span::kStart)
            ground = &startGround;
        else if (span.piece == Span::kFinish)
            ground = &finishGround;
        else if (sizes[span.piece])
            ground = &sizes[span.piece]->ground;
        if (!ground || ground->empty())
            continue;
        // The easing already ends on the piece's first point, so Lay drops that one as a
        // duplicate.
        if (started)
            LayEased(points_.back(), span.origin + ground->front());
        Lay(*ground, span.origin);
        span.laid = started = true;
        if (span.piece > Span::kStart) {
            for (const Ravine& r : sizes[span.piece]->ravines)
                ravines_.push_back({span.origin + r.from, span.origin + r.to});
        }
        if (span.piece == Span::kFinish)
            break;
    }
    // Without its finish the line goes on along the drawn curve a little, to be seen.
    if (started && !spans_[1].laid) {
        const float last = drawn_.empty() ? points_.back().x : drawn_.back().x;
        const float to = std::max(points_.back().x, last) + 50.f;
        LayEased(points_.back(), {to, DrawnAt(to)});
    }
    surface_ = GroundSurface(std::move(points_));
}

// Adds each end's offset to the drawn curve with weights that sum to 1, so both ends are met
// exactly. If the line ends 2 below the curve and the target lies on it, halfway it is 1 below.
void LevelLine::LayEased(engine::Vec2 from, engine::Vec2 to) {
    if (to.x <= from.x + kSameX)
        return;
    // How far the ends stand off the drawn curve, eased away in between.
    const float offFrom = from.y - DrawnAt(from.x);
    const float offTo = to.y - DrawnAt(to.x);
    const auto height = [&](float x) {
        const float s = Smoothstep((x - from.x) / (to.x - from.x));
        return DrawnAt(x) + offFrom * (1.f - s) + offTo * s;
    };
    // Halves each stretch until the curve lies within the tolerance of its chord.
    const std::function<void(engine::Vec2, engine::Vec2)> split = [&](engine::Vec2 a,
                                                                      engine::Vec2 b) {
        const float width = b.x - a.x;
        bool straight = width <= kLongestStep;
        // Three samples, because a curve that crosses its chord in the middle would look straight
        // from the midpoint alone.
        for (const float t : {0.25f, 0.5f, 0.75f}) {
            if (!straight || width <= kShortestStep)
                break;
            const float x = a.x + width * t;
            straight = std::fabs(height(x) - (a.y + (b.y - a.y) * t)) <= kTolerance;
        }
        // The shortest step ends the recursion even where the curve still bends. Only b is added,
        // since a is already in the line; going left half first keeps the points in order.
        if (straight || width <= kShortestStep) {
            points_.push_back(b);
            return;
        }
        const float mid = a.x + width / 2.f;
        const engine::Vec2 m{mid, height(mid)};
        split(a, m);
        split(m, b);
    };
    split(from, to);
}

void LevelLine::Lay(const std::vector<engine::Vec2>& ground, engine::Vec2 origin) {
    for (const engine::Vec2 p : ground) {
        const engine::Vec2 at = origin + p;
        // Drops any point that does not move forward, so x rises strictly along the line.
        if (!points_.empty() && at.x <= points_.back().x + kSameX)
            continue;
        points_.push_back(at);
    }
}

const LevelLine::Span* LevelLine::SpanOfPiece(int piece) const {
    for (const Span& s : spans_)
        if (s.piece == piece)
            return &s;
    return nullptr;
}

float LevelLine::DrawnAt(float x) const {
    if (drawn_.empty())
        return 0.f;
    if (x <= drawn_.front().x)
        return drawn_.front().y;
    if (x >= drawn_.back().x)
        return drawn_.back().y;
    // x lies strictly between the first and last points here, so both i and i + 1 are valid.
    const auto after = std::upper_bound(drawn_.begin(), drawn_.end(), x,
                                        [](float v, engine::Vec2 p) { return v < p.x; });
    const std::size_t i = static_cast<std::size_t>(after - drawn_.begin()) - 1;
    const engine::Vec2 a = drawn_[i];
    const engine::Vec2 b = drawn_[i + 1];
    const float h = b.x - a.x;
    const float t = (x - a.x) / h;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Cubic Hermite between a and b; h scales the slopes because t runs from 0 to 1. With flat
    // slopes, heights 0 and 2 give 1 at t = 0.5.
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * slopes_[i] +
           (-2 * t3 + 3 * t2) * b.y + (t3 - t2) * h * slopes_[i + 1];
}

float LevelLine::DrivenAt(float x) const {
    // Ravines come first, as the ground would give their depth. From (10, 4) to (20, 2), x = 15
    // gives 3.
    for (const Ravine& r : ravines_)
        if (x >= r.from.x && x <= r.to.x)
            return r.from.y + (r.to.y - r.from.y) * (x - r.from.x) / (r.to.x - r.from.x);
    if (const auto y = GroundAt(x))
        return *y;
    const auto& points = Points();
    if (points.empty())
        return 0.f;
    return x < points.front().x ? points.front().y : points.back().y;
}

float LevelLine::OnGround(float x, int away) const {
    for (const Ravine& r : ravines_)
        if (x >= r.from.x - 1.f && x <= r.to.x + 1.f)
            return away < 0 ? r.from.x - 2.f : r.to.x + 2.f;
    return x;
}

}  // namespace game
