#pragma once
// The gap to the ghost, under the race clock: green "-0.42" while ahead of it, red "+1.20" while
// behind, "0.00" while level; hidden while there is no ghost.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Text.h"

namespace bikeflow {

class GhostGap : public engine::Component {
  public:
    engine::Weak<engine::Text> text;

    static void Describe(engine::TypeBuilder<GhostGap>& t) { t.Field("text", &GhostGap::text); }

  protected:
    void Update() override;
};

}  // namespace bikeflow
