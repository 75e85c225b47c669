#pragma once
// The base of every component. The engine calls its callbacks in this order: creation (Awake)
// when the object is first active, enable, start before the first update, then per physics
// step, per frame and late updates while enabled and active, disable, and destroy.
#include <cstdint>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {

class Engine;
class Object;
class TypeInfo;
struct Time;
class Collider2D;
class Collision2D;

class Component : public Trackable {
  public:
    Component() = default;
    ~Component() override;

    Object& GetObject() const { return *object_; }
    Engine& GetEngine() const;
    const Time& GetTime() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enable callbacks delivered and not yet matched by a disable.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroyed() const { return destroyPending_; }

    // The registry's description of this component's type; null for unregistered types.
    const TypeInfo* Type() const { return type_; }
    std::string_view TypeName() const;

    template <class T>
    T* GetComponent() const;

    // The callbacks the engine and the physics call over and over. The base versions are empty
    // and note that they ran, so callers stop calling what a component's type leaves empty; an
    // override must therefore not call the base version.
    enum Callback : std::uint8_t {
        kFixedUpdate,
        kUpdate,
        kLateUpdate,
        kTriggerEnter,
        kTriggerStay,
        kTriggerExit,
        kCollisionEnter,
        kCollisionStay,
        kCollisionExit,
    };
    // True once this component's type is known to leave `callback` empty.
    bool LeavesEmpty(Callback callback) const { return (emptyCallbacks_ >> callback) & 1u; }

    // --- deferred routines: stopped when this component is destroyed or its object deactivated
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // --- delayed calls of a bindable operation of this component, by name, in game time
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // --- contact callbacks, delivered by the physics system after each step
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { MarkEmpty(kTriggerEnter); }
    virtual void OnTriggerStay2D(Collider2D& /*other*/) { MarkEmpty(kTriggerStay); }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { MarkEmpty(kTriggerExit); }
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {
        MarkEmpty(kCollisionEnter);
    }
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) { MarkEmpty(kCollisionStay); }
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { MarkEmpty(kCollisionExit); }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { MarkEmpty(kFixedUpdate); }
    virtual void Update() { MarkEmpty(kUpdate); }
    virtual void LateUpdate() { MarkEmpty(kLateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Object;
    friend class Registry;
    friend class SceneBuilder;

    // The per-step and per-frame lists, in the order of the Callback values.
    static constexpr int kDispatchLists = 3;

    void MarkEmpty(Callback callback) { emptyCallbacks_ |= std::uint16_t(1u << callback); }

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    std::size_t startIndex_ = SIZE_MAX;  // place in the engine's list of starts to come
    bool destroyPending_ = false;
    std::uint16_t emptyCallbacks_ = 0;
    std::size_t dispatchIndex_[kDispatchLists] = {SIZE_MAX, SIZE_MAX, SIZE_MAX};
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
}  // namespace engine
