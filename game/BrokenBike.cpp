/*
 * Hands this object to the shared rider when ground or a box is touched; without a rider the
 * contact is ignored.
 */
#include "game/BrokenBike.h"

#include "engine/physics/Collider2D.h"
#include "game/PlayerBody.h"

namespace game {

void BrokenBike::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Object& hit = other.GetObject();
    if (!hit.CompareTag("ground") && !hit.CompareTag("box"))
        return;
    if (PlayerBody* rider = PlayerBody::_playerbody.Get())
        rider->BrokenBike(GetObject());
}

}  // namespace game
