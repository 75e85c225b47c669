/*
 * Turns presses of an on-screen button, or of its arrow key, into start and stop calls on the
 * bicycle. Pointer events and the key polling in Update all end in Hold, which picks the pair of
 * calls by `action`. No held state is kept here, so finger and key are not told apart: letting go
 * of either one releases the control.
 */
#include "template/ControlButtonScript.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "replay/ReplayMode.h"
#include "template/BikeController.h"
#include "template/Scene.h"

namespace bikeflow {
namespace {

engine::Key KeyFor(myAction action) {
    switch (action) {
        case myAction::leanBack:
            return engine::Key::Up;
        case myAction::LeanForward:
            return engine::Key::Down;
        case myAction::Brake:
            return engine::Key::Left;
        case myAction::Accelerate:
            break;
    }
    // Accelerate leaves the switch to reach this return, which also gives a value outside the four
    // names a key.
    return engine::Key::Right;
}

}  // namespace

void ControlButtonScript::Describe(engine::TypeBuilder<ControlButtonScript>& t) {
    t.Enum("action", &ControlButtonScript::action,
           {{"leanBack", myAction::leanBack},
            {"LeanForward", myAction::LeanForward},
            {"Brake", myAction::Brake},
            {"Accelerate", myAction::Accelerate}});
}

void ControlButtonScript::Start() {
    // Inactive, the button gives a replay no input of its own.
    if (replay::ReplayMode::playing)
        GetObject().SetActive(false);
}

void ControlButtonScript::OnPointerDown(const engine::PointerEvent&) {
    Hold(true);
}

void ControlButtonScript::OnPointerUp(const engine::PointerEvent&) {
    Hold(false);
}

void ControlButtonScript::Update() {
    const auto* input = GetEngine().GetSystem<engine::Input>();
    if (!input)
        return;
    const engine::Key key = KeyFor(action);
    // Press comes before release, so a key reported as both in one frame ends up released.
    if (input->GetKeyDown(key))
        Hold(true);
    if (input->GetKeyUp(key))
        Hold(false);
}

void ControlButtonScript::Hold(bool held) const {
    BikeController* bike = FindTagged<BikeController>(GetEngine(), "bikebody");
    // Without a tagged bicycle the press is dropped, not kept for later.
    if (!bike)
        return;
    switch (action) {
        case myAction::leanBack:
            held ? bike->doLeanBack() : bike->stopLeanBack();
            break;
        case myAction::LeanForward:
            held ? bike->doLeanForward() : bike->stopLeanForward();
            break;
        case myAction::Brake:
            held ? bike->doBrake() : bike->stopBrake();
            break;
        case myAction::Accelerate:
            held ? bike->doAccelerate() : bike->stopAccelerate();
            break;
    }
}

}  // namespace bikeflow
