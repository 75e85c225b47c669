/*
 * Sets the angle anew on each update, overriding any turn picked up since.
 */
#include "game/rotation.h"

#include "engine/core/Object.h"

namespace game {

void rotation::Update() {
    GetObject().SetRotation(zrot);
}

}  // namespace game
