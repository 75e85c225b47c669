/*
 * On contact, finds out whether the touched object belongs to the current vehicle and, if so, has
 * the rider's PlayerBody carry out the wreck.
 */
#include "game/WrecksOnTouch.h"

#include "engine/physics/Collision2D.h"
#include "game/BrokenBike.h"
#include "game/GameManager.h"
#include "game/PlayerBody.h"

namespace game {

void WrecksOnTouch::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const GameManager* manager = GameManager::instance.Get();
    engine::Object* vehicle = manager ? manager->vehicleObj.Get() : nullptr;
    PlayerBody* rider = PlayerBody::_playerbody.Get();
    if (!vehicle || !rider || !collision.object)
        return;
    const engine::Object* part = collision.object;
    // The contact may name an object nested below the vehicle, so climb its parents; running out
    // of them means something else was touched.
    while (part && part != vehicle)
        part = part->Parent();
    if (!part)
        return;
    // The wreck takes the pose of the crash sensor's parent, the vehicle body.
    if (auto* sensor = vehicle->GetComponentInChildren<BrokenBike>())
        rider->BrokenBike(sensor->GetObject());
}

}  // namespace game
