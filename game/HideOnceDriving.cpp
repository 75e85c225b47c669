/*
 * Switches its own object off once the current vehicle's accelerate flag is set; without a manager
 * or motor it stays shown.
 */
#include "game/HideOnceDriving.h"

#include "game/EntryAt.h"
#include "game/GameManager.h"
#include "game/MotorController.h"

namespace game {

void HideOnceDriving::Update() {
    const GameManager* manager = GameManager::instance.Get();
    const MotorController* motor =
        manager ? EntryAt(manager->bike, manager->currentVehicle) : nullptr;
    if (motor && motor->accelerate)
        GetObject().SetActive(false);
}

}  // namespace game
