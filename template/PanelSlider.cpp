/*
 * Slides the strip by adding a signed step to its horizontal offset and limiting the sum.
 */
#include "template/PanelSlider.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace bikeflow {

void PanelSlider::Describe(engine::TypeBuilder<PanelSlider>& t) {
    t.Field("panel", &PanelSlider::panel);
    t.Field("step", &PanelSlider::step);
    t.Field("minX", &PanelSlider::minX);
    t.Field("maxX", &PanelSlider::maxX);
    t.Operation("slideLeft", &PanelSlider::slideLeft);
    t.Operation("slideRight", &PanelSlider::slideRight);
}

void PanelSlider::slideLeft() {
    Slide(step);
}

void PanelSlider::slideRight() {
    Slide(-step);
}

// With minX at -500 and a step of 300, sliding right from -300 gives -600, held at -500. If minX
// is above maxX, the result is maxX.
void PanelSlider::Slide(float by) {
    if (engine::RectTransform* strip = panel.Get())
        strip->offset.x = std::min(std::max(strip->offset.x + by, minX), maxX);
}

}  // namespace bikeflow
