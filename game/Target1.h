#pragma once
// A marker zone: a wheel entering it reveals the next marker, which the scene keeps hidden at
// zero scale until then.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Target1 : public engine::Component {
  public:
    engine::Weak<engine::Object> nextp;

    static void Describe(engine::TypeBuilder<Target1>& t) { t.Field("nextp", &Target1::nextp); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
