#pragma once
// Plays an AnimatorController on its object: the current state's clip drives the object's local
// position, rotation and scale and the colour of a ColorTarget component beside it. Bool
// parameters drive the transitions, checked once per frame after the clip advances. An animated
// body (a swinging bridge) advances with the physics steps instead, so the physics sees it at
// the same pose in every step whatever the frame rate.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class ColorTarget;

class Animator : public Component {
  public:
    std::shared_ptr<AnimatorController> controller;
    float speed = 1.f;
    // Run on real time (menus that animate while the game is paused).
    bool unscaledTime = false;
    // Advance once per physics step rather than once per frame.
    bool animatePhysics = false;

    static void Describe(TypeBuilder<Animator>& t) {
        t.Field("controller", &Animator::controller);
        t.Field("speed", &Animator::speed);
        t.Field("unscaledTime", &Animator::unscaledTime);
        t.Field("animatePhysics", &Animator::animatePhysics);
        t.Operation("Restart", &Animator::Restart);
        t.Operation("Rebind", &Animator::Rebind);
    }

    // Unknown parameter names are logged, not added.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // The current state's name; empty without a controller.
    std::string CurrentState() const;
    float StateTime() const { return stateTime_; }

    // Back to the default state at its first frame, parameters at their defaults.
    void Restart();
    // Looks up the colour target again and resets parameters (after the object's components
    // or the controller changed).
    void Rebind();
    // Advances by `seconds` and applies the pose; Update calls it with the frame's time, or
    // FixedUpdate with the step's.
    void Advance(float seconds);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    void Enter(int state);
    void Apply();
    void CheckTransitions();

    const AnimatorController* bound_ = nullptr;
    std::map<std::string, bool, std::less<>> parameters_;
    ColorTarget* colorTarget_ = nullptr;
    int state_ = -1;
    float stateTime_ = 0.f;
};

}  // namespace engine
