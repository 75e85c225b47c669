/*
 * Gives the same surface points to whichever of the two components the object has.
 */
#include "game/Ground.h"

#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/TerrainStrip.h"

namespace game {

void Ground::Awake() {
    if (auto* strip = GetComponent<engine::TerrainStrip>())
        strip->surface = surface;
    if (auto* line = GetComponent<engine::EdgeCollider2D>()) {
        line->points = surface;
        // Only a collider already in the simulation is reshaped after its points change.
        if (line->IsSimulated())
            line->Reshape();
    }
}

}  // namespace game
