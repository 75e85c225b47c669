/*
 * Turns arrow keys, space and named operations into calls on one vehicle's motor. Start picks that
 * motor from the level controller's list, and Update polls the keyboard once a frame and goes
 * through the same methods that Describe exposes, so both routes end in the same flags on the
 * motor. Nothing here applies physics: the motor reads the flags in its own step. Until Start has
 * found a motor, each control is silently ignored.
 */
#include "game/MotorInput.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/GameManager.h"
#include "game/MotorController.h"

namespace game {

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

// Needs GameManager::instance and its bike list to be filled already, since the lookup happens
// once and is not retried. Either failure logs the object's path and leaves _motor empty.
void MotorInput::Start() {
    GameManager* manager = GameManager::instance.Get();
    if (!manager) {
        engine::Log::ErrorLine("MotorInput on '", GetObject().Path(),
                               "': no level controller, the controls drive nothing");
        return;
    }
    const int vehicle = manager->currentVehicle;
    // The range tests come before the indexing, so a vehicle of -1, or of 3 in a list of 3, never
    // reaches bike[vehicle]. An entry that is in range but empty is refused too.
    if (vehicle < 0 || vehicle >= static_cast<int>(manager->bike.size()) ||
        !manager->bike[vehicle]) {
        engine::Log::ErrorLine("MotorInput on '", GetObject().Path(), "': vehicle ", vehicle,
                               " has no motor in the level controller's bike list (",
                               manager->bike.size(), " entries)");
        return;
    }
    _motor = manager->bike[vehicle];
}

namespace {

// The keys of the held controls: what a key's press starts and its release ends.
struct KeyControl {
    engine::Key key;
    void (MotorInput::*press)();
    void (MotorInput::*release)();
};
// Up leans back and Down leans forward.
constexpr KeyControl kKeyControls[] = {
    {engine::Key::Right, &MotorInput::DoAccelerate, &MotorInput::StopAccelerate},
    {engine::Key::Left, &MotorInput::DoBrake, &MotorInput::StopBrake},
    {engine::Key::Down, &MotorInput::DoForWard, &MotorInput::StopForWard},
    {engine::Key::Up, &MotorInput::DoBack, &MotorInput::StopBack},
};

}  // namespace

void MotorInput::Update() {
    const auto* input = GetEngine().GetSystem<engine::Input>();
    if (!input)
        return;
    // A key already held when the level came up (pressed while it loaded) counts as pressed now.
    const bool first = std::exchange(firstUpdate_, false);
    // Press is handled before release, so a key tapped within one frame sets the flag and then
    // clears it. In the opposite order the control would stay held with no key down.
    for (const KeyControl& control : kKeyControls) {
        if (input->GetKeyDown(control.key) || (first && input->GetKey(control.key)))
            (this->*control.press)();
        if (input->GetKeyUp(control.key))
            (this->*control.release)();
    }
    // A jump has no release: it leaves a request that waits for the next physics step, so a press
    // in a frame without one is not lost.
    if (input->GetKeyDown(engine::Key::Space))
        Jump();
}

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
