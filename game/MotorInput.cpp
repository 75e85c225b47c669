/*
 * Routes keyboard and on-screen controls through the same operations to a single motor. Start
 * picks that motor from the level controller's bike list, and Update turns key changes into calls.
 * The choice is made once, so currentVehicle has to be settled before Start runs; a later change
 * is not followed. Without a motor the operations do nothing.
 */
#include "game/MotorInput.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "game/MotorController.h"

namespace game {

// An operation is known by the string given here. "DoForWard" has a capital W, unlike the motor's
// "DoForward", so the two names are not interchangeable.
void MotorInput::Describe(engine::TypeBuilder<MotorInput>& t) {
    t.Operation("DoAccelerate", &MotorInput::DoAccelerate);
    t.Operation("StopAccelerate", &MotorInput::StopAccelerate);
    t.Operation("DoBrake", &MotorInput::DoBrake);
    t.Operation("StopBrake", &MotorInput::StopBrake);
    t.Operation("DoForWard", &MotorInput::DoForWard);
    t.Operation("StopForWard", &MotorInput::StopForWard);
    t.Operation("DoBack", &MotorInput::DoBack);
    t.Operation("StopBack", &MotorInput::StopBack);
    t.Operation("Jump", &MotorInput::Jump);
}

void MotorInput::Start() {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        engine::Log::ErrorLine("MotorInput on '", GetObject().Path(),
                               "': no level controller, the controls drive nothing");
        return;
    }
    const int vehicle = manager->currentVehicle;
    // The range is tested before the list is indexed: with 3 entries, vehicles 0 to 2 go on to the
    // motor test, while -1 and 3 are logged. An empty entry counts as missing too.
    if (vehicle < 0 || vehicle >= static_cast<int>(manager->bike.size()) ||
        !manager->bike[vehicle]) {
        engine::Log::ErrorLine("MotorInput on '", GetObject().Path(), "': vehicle ", vehicle,
                               " has no motor in the level controller's bike list (",
                               manager->bike.size(), " entries)");
        return;
    }
    _motor = manager->bike[vehicle];
}

void MotorInput::Update() {
    const auto* input = GetEngine().GetSystem<engine::Input>();
    if (!input)
        return;
    using engine::Key;
    // Only the change of a key is passed on; the motor's flag holds the state in between. Keys and
    // on-screen controls share that flag, so the latest press or release wins.
    if (input->GetKeyDown(Key::Right))
        DoAccelerate();
    if (input->GetKeyUp(Key::Right))
        StopAccelerate();
    if (input->GetKeyDown(Key::Left))
        DoBrake();
    if (input->GetKeyUp(Key::Left))
        StopBrake();
    // Down leans the rider forward and Up leans back.
    if (input->GetKeyDown(Key::Down))
        DoForWard();
    if (input->GetKeyUp(Key::Down))
        StopForWard();
    if (input->GetKeyDown(Key::Up))
        DoBack();
    if (input->GetKeyUp(Key::Up))
        StopBack();
    // A jump has no release: one press gives one push.
    if (input->GetKeyDown(Key::Space))
        Jump();
}

// The reference is weak and tested on each call, because it is empty when Start found no motor and
// becomes empty if the motor is destroyed.
void MotorInput::DoAccelerate() {
    if (_motor)
        _motor->DoAccelerate();
}
void MotorInput::StopAccelerate() {
    if (_motor)
        _motor->StopAccelerate();
}
void MotorInput::DoBrake() {
    if (_motor)
        _motor->DoBrake();
}
void MotorInput::StopBrake() {
    if (_motor)
        _motor->StopBrake();
}
void MotorInput::DoForWard() {
    if (_motor)
        _motor->DoForward();
}
void MotorInput::StopForWard() {
    if (_motor)
        _motor->StopForward();
}
void MotorInput::DoBack() {
    if (_motor)
        _motor->DoBack();
}
void MotorInput::StopBack() {
    if (_motor)
        _motor->StopBack();
}
void MotorInput::Jump() {
    if (_motor)
        _motor->Jump();
}

}  // namespace game
