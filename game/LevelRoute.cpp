/*
 * Checks, by world x alone, that a level's two end points exist and stand in driving order.
 */
#include "game/LevelRoute.h"

#include "engine/core/LoadContext.h"
#include "game/Metres.h"

namespace game {

void LevelRoute::CheckRoute(const engine::LoadContext& ctx, const std::string& at) const {
    const std::string level = "level '" + GetObject().Path() + "': ";
    if (!start || !finish)
        ctx.Fail(at, level + "needs a start point and a finish point");
    const float from = start->Position().x;
    const float to = finish->Position().x;
    // The comparison is strict, so a finish at the same x as the start fails too.
    if (!FinishAhead(from, to))
        ctx.Fail(at, level + "its finish '" + finish->Path() + "' (x " + Metres(to) +
                         ") lies before its start '" + start->Path() + "' (x " + Metres(from) +
                         ")");
}

}  // namespace game
