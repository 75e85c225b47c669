#include "game/FinishBrake.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "game/GameManager.h"

namespace game {

// Creation comes when the finish switches the brake on, before its joint is made.
void FinishBrake::Awake() {
    auto* joint = GetComponent<engine::SpringJoint2D>();
    const GameManager* manager = GameManager::instance.Get();
    engine::Object* vehicle = manager ? manager->vehicleObj.Get() : nullptr;
    auto* body = vehicle ? vehicle->GetComponent<engine::Rigidbody2D>() : nullptr;
    if (!joint || !body) {
        engine::Log::ErrorLine("FinishBrake on '", GetObject().Path(),
                               "': no spring joint beside it or no vehicle in play");
        return;
    }
    joint->connectedBody = body;
}

}  // namespace game
