/*
 * Passes the entry of a "tire" object on to the current PlayerBody, and does nothing when there is
 * none.
 */
#include "game/Target.h"

#include "engine/physics/Collider2D.h"
#include "game/PlayerBody.h"

namespace game {

void Target::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetObject().CompareTag("tire"))
        return;
    if (PlayerBody* rider = PlayerBody::_playerbody.Get())
        rider->Finish();
}

}  // namespace game
