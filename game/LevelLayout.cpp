#include "game/LevelLayout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {
namespace {

std::string Metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// The ground's surface in world space.
class Surface {
  public:
    explicit Surface(const engine::EdgeCollider2D& line) {
        const engine::Object& owner = line.GetObject();
        for (const engine::Vec2 p : line.points)
            points_.push_back(owner.TransformPoint(p + line.offset));
    }

    // Height at world x; false where the ground does not reach. Where the line doubles back
    // (an overhang), the upper surface is the one driven on.
    bool HeightAt(float x, float& height) const {
        bool found = false;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const engine::Vec2 a = points_[i - 1];
            const engine::Vec2 b = points_[i];
            if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
                continue;
            const float y =
                a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
            height = found ? std::max(height, y) : y;
            found = true;
        }
        return found;
    }

  private:
    std::vector<engine::Vec2> points_;
};

}  // namespace

void LevelLayout::CheckLayout(const engine::LoadContext& ctx, const std::string& at) const {
    const std::string level = "level '" + GetObject().Path() + "': ";
    if (!start || !finish || !ground)
        ctx.Fail(at, level + "needs a start point, a finish point and a ground line");
    const Surface surface(*ground);
    const engine::Vec2 from = start->Position();
    const engine::Vec2 to = finish->Position();
    if (to.x <= from.x)
        ctx.Fail(at, level + "its finish '" + finish->Path() + "' (x " + Metres(to.x) +
                         ") lies before its start '" + start->Path() + "' (x " + Metres(from.x) +
                         ")");
    float height = 0.f;
    if (!surface.HeightAt(from.x, height) || from.y <= height)
        ctx.Fail(at, level + "its start '" + start->Path() + "' is not above the ground");
    if (!pickups)
        return;
    for (const engine::Object* pickup : pickups->Children()) {
        const auto* box = pickup->GetComponent<engine::BoxCollider2D>();
        if (!box)
            continue;
        const engine::Vec2 centre = pickup->TransformPoint(box->offset);
        const engine::Vec2 half = box->size * 0.5f * pickup->LossyScale().x;
        const float bottom = centre.y - half.y;
        for (const float x : {centre.x - half.x, centre.x, centre.x + half.x})
            if (surface.HeightAt(x, height) && bottom < height)
                ctx.Fail(at, level + "pickup '" + pickup->Path() + "' at (" + Metres(centre.x) +
                                 ", " + Metres(centre.y) + ") lies inside the ground (surface at " +
                                 Metres(height) + ")");
    }
}

}  // namespace game
