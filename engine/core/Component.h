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
struct Collision2D;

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
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Engine;
    friend class Object;
    friend class Registry;
    friend class SceneBuilder;

    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    std::size_t startIndex_ = SIZE_MAX;  // place in the engine's list of starts to come
    bool destroyPending_ = false;
    std::size_t dispatchIndex_ = SIZE_MAX;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
}  // namespace engine
