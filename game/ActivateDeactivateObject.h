#pragma once
// A one-shot switch zone: the first wheel that enters it switches an object on or off (a bridge
// raised, a gate dropped, an explosive set off). Later contacts change nothing.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class ActivateDeactivateObject : public engine::Component {
  public:
    engine::Weak<engine::Object> obj;
    // True switches `obj` on, false switches it off.
    bool activate = true;

    static void Describe(engine::TypeBuilder<ActivateDeactivateObject>& t) {
        t.Field("obj", &ActivateDeactivateObject::obj);
        t.Field("activate", &ActivateDeactivateObject::activate);
    }

    bool Triggered() const { return triggered; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Touched(const engine::Object& other);

    bool triggered = false;
};

}  // namespace game
