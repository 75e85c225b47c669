/*
 * Links a component to its object's engine. Routines and delayed calls are not kept here: they go
 * to the engine's scheduler with this component as owner, which is how they are later found and
 * cancelled. Most calls reach the engine through object_, so they need a component that already
 * sits on an object.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

const Time& Component::GetTime() const {
    return object_->GetEngine().GetTime();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Before the object is attached only the flag changes, and the engine is not told.
    if (object_ && object_->attached_)
        GetEngine().OnEnabledChanged(*this);
}

std::string_view Component::TypeName() const {
    return type_ ? std::string_view(type_->Name()) : std::string_view("(unregistered component)");
}

RoutineId Component::StartRoutine(Routine routine) {
    // Tests the object's activity and a pending destroy but not enabled_, so a disabled component
    // on an active object can still start routines. A refusal returns 0.
    if (!object_ || !object_->ActiveInHierarchy() || destroyPending_) {
        Log::ErrorLine("Routine of ", TypeName(), " not started: object ",
                       object_ ? object_->Path() : std::string("(none)"), " is inactive");
        return 0;
    }
    return GetEngine().GetScheduler().Start(*this, std::move(routine), GetTime());
}

void Component::StopRoutine(RoutineId id) {
    GetEngine().GetScheduler().Stop(id);
}

void Component::StopAllRoutines() {
    GetEngine().GetScheduler().StopOwnedBy(*this);
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
    InvokeRepeating(operation, delaySeconds, 0.f);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
    // The name is looked up now rather than when the call falls due, so a wrong one is logged at
    // once.
    const OperationInfo* op = type_ ? type_->FindOperation(operation) : nullptr;
    if (!op) {
        Log::ErrorLine("Invoke: ", TypeName(), " has no operation '", operation, "'");
        return;
    }
    // The scheduler takes an absolute time: a delay of 2.5 asked for at 10 is due at 12.5.
    GetEngine().GetScheduler().AddCall(*this, *op, GetTime().time + delaySeconds, repeatSeconds);
}

void Component::CancelInvoke() {
    // No name cancels this component's calls to every operation; the overload below passes one to
    // narrow it.
    GetEngine().GetScheduler().CancelCalls(*this, nullptr);
}

void Component::CancelInvoke(std::string_view operation) {
    const std::string name(operation);
    GetEngine().GetScheduler().CancelCalls(*this, &name);
}

bool Component::IsInvoking(std::string_view operation) const {
    return GetEngine().GetScheduler().HasCall(*this, std::string(operation));
}

}  // namespace engine
