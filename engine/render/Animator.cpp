/*
 * Plays a controller's state machine on its object. Update or FixedUpdate, chosen by
 * animatePhysics, calls Advance, which moves the state's clock, checks the transitions and then
 * applies the pose, so a newly entered state shows in the same frame. CheckTransitions and Apply
 * index the states directly and rely on Rebind and Restart having set a controller and a valid
 * state.
 */
#include "engine/render/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ColorTarget.h"

namespace engine {

void Animator::Awake() {
    Rebind();
}

void Animator::Update() {
    if (!animatePhysics)
        Advance(unscaledTime ? GetTime().unscaledDeltaTime : GetTime().deltaTime);
}

void Animator::FixedUpdate() {
    if (animatePhysics)
        Advance(GetTime().fixedDeltaTime);
}

void Animator::SetBool(std::string_view name, bool value) {
    const auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::ErrorLine(GetObject().Path(), ": the animator has no parameter '", name, "'");
        return;
    }
    it->second = value;
}

// An unknown name reads as false, without the log line SetBool writes.
bool Animator::GetBool(std::string_view name) const {
    const auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

std::string Animator::CurrentState() const {
    return bound_ && state_ >= 0 ? bound_->states[static_cast<std::size_t>(state_)].name : "";
}

void Animator::Restart() {
    if (!bound_)
        return;
    // A copy, so SetBool changes this animator only and not the shared controller.
    parameters_ = bound_->parameters;
    Enter(bound_->defaultState);
    Apply();
}

void Animator::Rebind() {
    bound_ = controller.get();
    colorTarget_ = nullptr;
    // The first colour target in component order wins.
    for (const auto& component : GetObject().Components())
        if (auto* target = dynamic_cast<ColorTarget*>(component.get()); target && !colorTarget_)
            colorTarget_ = target;
    state_ = -1;
    if (!bound_)
        return;
    Restart();
}

void Animator::Advance(float seconds) {
    // A swapped controller is noticed here, and its state and parameters start from their
    // defaults.
    if (controller.get() != bound_)
        Rebind();
    if (!bound_)
        return;
    stateTime_ += seconds * speed;
    CheckTransitions();
    Apply();
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.f;
}

void Animator::CheckTransitions() {
    const AnimationClip& clip = bound_->states[static_cast<std::size_t>(state_)].clip;
    const float length = clip.Length();
    // The clock is not wrapped for looping clips, so the share grows past 1: 5 s into a 2 s clip
    // is 2.5. A clip without length counts as fully played.
    const float played = length > 0.f ? stateTime_ / length : 1.f;
    // List order is priority: the first transition that holds is taken, and at most one per call.
    for (const AnimatorTransition& t : bound_->transitions) {
        // A transition into the state already playing would restart it every frame.
        if ((t.from >= 0 && t.from != state_) || t.to == state_)
            continue;
        if (t.exitTime && played < *t.exitTime)
            continue;
        bool holds = true;
        for (const auto& [name, wanted] : t.conditions)
            holds = holds && GetBool(name) == wanted;
        if (holds) {
            Enter(t.to);
            return;
        }
    }
}

void Animator::Apply() {
    const AnimationPose pose =
        bound_->states[static_cast<std::size_t>(state_)].clip.Sample(stateTime_);
    Object& object = GetObject();
    if (pose.position)
        object.SetLocalPosition(*pose.position);
    if (pose.rotation)
        object.SetLocalRotation(*pose.rotation);
    if (pose.scale)
        object.SetLocalScale(*pose.scale);
    if (pose.color && colorTarget_)
        colorTarget_->SetColor(*pose.color);
}

}  // namespace engine
