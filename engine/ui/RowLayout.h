#pragma once
// Keeps the shown ones of `items` side by side, `spacing` canvas units apart, the row centred
// on its parent's middle: a row of buttons stays centred when one of them is hidden or shown.
// Only the items' horizontal offsets change; each keeps its own size and height. Items may sit
// under different parents that share one rectangle (screens that each bring a button).
//   {"type": "RowLayout", "items": ["Canvas/Panel/Home", "Canvas/Panel/Next"], "spacing": 20}
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RowLayout : public Component {
  public:
    std::vector<Weak<RectTransform>> items;
    float spacing = 20.f;

    static void Describe(TypeBuilder<RowLayout>& t);

  protected:
    void LateUpdate() override;

  private:
    std::vector<bool> shown_;  // which items were laid out last
};

}  // namespace engine
