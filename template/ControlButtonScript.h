#pragma once
// An on-screen control of the bicycle: pressing it holds the control its `action` names and
// lifting the finger lets go; a finger sliding off keeps holding. The arrow key of the same
// control (right drive, left brake, up lean back, down lean forward) works it too. The bicycle is
// looked up by its tag at every press and release, so a model swapped in is the one driven.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/PointerHandler.h"

namespace bikeflow {

enum class myAction { leanBack = 0, LeanForward = 1, Brake = 2, Accelerate = 3 };

class ControlButtonScript : public engine::Component, public engine::PointerHandler {
  public:
    myAction action = myAction::leanBack;

    static void Describe(engine::TypeBuilder<ControlButtonScript>& t);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

  protected:
    // A replay is driven by what was recorded: its controls are not shown.
    void Start() override;
    void Update() override;

  private:
    void Hold(bool held) const;
};

}  // namespace bikeflow
