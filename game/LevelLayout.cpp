#include "game/LevelLayout.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/LoadContext.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {
namespace {

std::string Metres(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

bool LevelLayout::GroundHeightAt(float x, float& height) const {
    const engine::EdgeCollider2D* line = ground.Get();
    if (!line)
        return false;
    const engine::Object& owner = line->GetObject();
    bool found = false;
    for (std::size_t i = 1; i < line->points.size(); ++i) {
        const engine::Vec2 a = owner.TransformPoint(line->points[i - 1] + line->offset);
        const engine::Vec2 b = owner.TransformPoint(line->points[i] + line->offset);
        if (x < std::min(a.x, b.x) || x > std::max(a.x, b.x))
            continue;
        const float y =
            a.x == b.x ? std::max(a.y, b.y) : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        // Where the line doubles back (an overhang), the upper surface is the one driven on.
        height = found ? std::max(height, y) : y;
        found = true;
    }
    return found;
}

void LevelLayout::CheckLayout(const engine::LoadContext& ctx, const std::string& at) const {
    const std::string level = "level '" + GetObject().Path() + "': ";
    if (!start || !finish || !ground)
        ctx.Fail(at, level + "needs a start point, a finish point and a ground line");
    const engine::Vec2 from = start->Position();
    const engine::Vec2 to = finish->Position();
    if (to.x <= from.x)
        ctx.Fail(at, level + "its finish '" + finish->Path() + "' (x " + Metres(to.x) +
                         ") lies before its start '" + start->Path() + "' (x " + Metres(from.x) +
                         ")");
    float height = 0.f;
    if (!GroundHeightAt(from.x, height) || from.y <= height)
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
            if (GroundHeightAt(x, height) && bottom < height)
                ctx.Fail(at, level + "pickup '" + pickup->Path() + "' at (" + Metres(centre.x) +
                                 ", " + Metres(centre.y) + ") lies inside the ground (surface at " +
                                 Metres(height) + ")");
    }
}

}  // namespace game
