/*
 * Finds pickups sunk into the ground of a level. CheckLayout converts the ground line to world
 * points once, then asks that Surface for the height at three places across each pickup's box. A
 * box bottom below the height found is reported through the load context. Places beyond the ends
 * of the ground are not judged, and a pickup without a box is passed over.
 */
#include "game/LevelLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Metres.h"

namespace game {
namespace {

// The ground's surface in world space.
class Surface {
  public:
    explicit Surface(const Ground& ground) {
        const engine::Object& owner = ground.GetObject();
        for (const engine::Vec2 p : ground.surface)
            points_.push_back(owner.TransformPoint(p));
        // Points sharing an x still count as ordered, so a vertical step keeps the quick lookup.
        ordered_ = std::is_sorted(points_.begin(), points_.end(),
                                  [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; });
    }

    // Height at world x; false where the ground does not reach. Where the line doubles back
    // (an overhang), the upper surface is the one driven on.
    bool HeightAt(float x, float& height) const {
        if (points_.size() < 2)
            return false;
        std::size_t from = 1;
        std::size_t to = points_.size();
        // Ground laid out left to right, as levels are, is looked up; only other lines are
        // searched end to end.
        if (ordered_) {
            const auto after = std::upper_bound(points_.begin(), points_.end(), x,
                                                [](float v, engine::Vec2 p) { return v < p.x; });
            // The segment tested ends at the first point right of x. With points at x 0, 10 and
            // 20, x = 12 gives from = 2 and to = 3. For x = -5 the index 0 is raised to 1, and the
            // range test below rejects that segment; x = 25 leaves the loop empty.
            from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(after - points_.begin(), 1));
            to = std::min(from + 1, points_.size());
        }
        bool found = false;
        for (std::size_t i = from; i < to; ++i) {
            const engine::Vec2 a = points_[i - 1];
            const engine::Vec2 b = points_[i];
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
                continue;
            // A vertical segment has no width to divide by, so its higher end counts. From (10, 2)
            // to (20, 4), x = 15 gives 2 + 2 * 5 / 10 = 3.
            const float y =
                a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            height = found ? std::max(height, y) : y;
            found = true;
        }
        return found;
    }

  private:
    std::vector<engine::Vec2> points_;
    bool ordered_ = false;
};

}  // namespace

void LevelLayout::CheckLayout(const engine::LoadContext& ctx, const std::string& at) const {
    const std::string level = "level '" + GetObject().Path() + "': ";
    if (!ground)
        ctx.Fail(at, level + "needs a ground line");
    if (!pickups)
        return;
    const Surface surface(*ground);
    float height = 0.f;
    for (const engine::Object* pickup : pickups->Children()) {
        const auto* box = pickup->GetComponent<engine::BoxCollider2D>();
        if (!box)
            continue;
        const engine::Vec2 centre = pickup->TransformPoint(box->offset);
        const engine::Vec2 half = box->size * 0.5f * pickup->LossyScale().x;
        const float bottom = centre.y - half.y;
        // A box 2 wide centred at x 5 is tested at 4, 5 and 6. A bottom exactly on the surface
        // passes.
        for (const float x : {centre.x - half.x, centre.x, centre.x + half.x})
            if (surface.HeightAt(x, height) && bottom < height)
                ctx.Fail(at, level + "pickup '" + pickup->Path() + "' at (" + Metres(centre.x) +
                                 ", " + Metres(centre.y) + ") lies inside the ground (surface at " +
                                 Metres(height) + ")");
    }
}

}  // namespace game
