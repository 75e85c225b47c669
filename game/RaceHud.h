#pragma once
// The run clock and the ghost on the level's HUD, at the progress bar: the clock running from
// "Go", the gap to the ghost in seconds (green "-0.42" while ahead of it, red "+1.20" while
// behind, "0.00" while level) and the ghost's own marker along the bar. Without a ghost the gap
// and the marker are hidden. It sits on the progress bar, beside its UIManager.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class RaceHud : public engine::Component {
  public:
    engine::Weak<engine::Text> clock;
    engine::Weak<engine::Text> gap;
    engine::Weak<engine::RectTransform> ghostMarker;

    static void Describe(engine::TypeBuilder<RaceHud>& t) {
        t.Field("clock", &RaceHud::clock);
        t.Field("gap", &RaceHud::gap);
        t.Field("ghostMarker", &RaceHud::ghostMarker);
    }

  protected:
    void Update() override;
};

}  // namespace game
