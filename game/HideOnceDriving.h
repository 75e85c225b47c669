#pragma once
// A driving hint that goes as soon as the player gives gas to the vehicle in play.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class HideOnceDriving : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<HideOnceDriving>&) {}

  protected:
    void Update() override;
};

}  // namespace game
