/*
 * Checks a built level's pickups against its ground: the ground's points go into a GroundSurface,
 * which is then asked about each pickup's box. The first pickup found inside is reported through
 * the load context.
 */
#include "game/LevelLayout.h"

#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/GroundSurface.h"
#include "game/Metres.h"

namespace game {

void LevelLayout::CheckLayout(const engine::LoadContext& ctx, const std::string& at) const {
    const std::string level = "level '" + GetObject().Path() + "': ";
    // The code below uses ground unchecked, so it counts on Fail not returning.
    if (!ground)
        ctx.Fail(at, level + "needs a ground line");
    if (!pickups)
        return;
    std::vector<engine::Vec2> points;
    const engine::Object& owner = ground->GetObject();
    // Surface points are local to the ground's object; pickups are compared in world space.
    for (const engine::Vec2 p : ground->surface)
        points.push_back(owner.TransformPoint(p));
    const GroundSurface surface(std::move(points));
    for (const engine::Object* pickup : pickups->Children()) {
        const auto* box = pickup->GetComponent<engine::BoxCollider2D>();
        // A child without a box has no extent to test and is passed over.
        if (!box)
            continue;
        const engine::Vec2 centre = pickup->TransformPoint(box->offset);
        const engine::Vec2 half = box->size * 0.5f * pickup->LossyScale().x;
        if (const auto height = surface.Under(centre, half))
            ctx.Fail(at, level + "pickup '" + pickup->Path() + "' at (" + Metres(centre.x) + ", " +
                             Metres(centre.y) + ") lies inside the ground (surface at " +
                             Metres(*height) + ")");
    }
}

}  // namespace game
