#pragma once
// Arrow buttons for a strip wider than the screen (a chapter's level buttons): each press
// slides `panel` one `step` to the side, no further than `minX` and `maxX`.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {
class RectTransform;
}

namespace bikeflow {

class PanelSlider : public engine::Component {
  public:
    engine::Weak<engine::RectTransform> panel;
    float step = 300.f;
    float minX = 0.f;
    float maxX = 0.f;

    static void Describe(engine::TypeBuilder<PanelSlider>& t);

    // Brings the buttons to the left of the view into it, and those to the right.
    void slideLeft();
    void slideRight();

  private:
    void Slide(float by);
};

}  // namespace bikeflow
