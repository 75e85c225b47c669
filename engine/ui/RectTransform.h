#pragma once
// Where a UI element sits inside its parent's rectangle, in canvas units (y up, origin at the
// parent's lower-left corner). The anchors pick a box inside the parent as fractions of its
// size; `size` is added to that box's size, and `offset` moves the pivot away from the point
// of the anchor box that the pivot names. With both anchors equal, `size` is simply the size.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100.f, 100.f};
    Vec2 offset;

    static void Describe(TypeBuilder<RectTransform>& t);

    // This element's rectangle inside `parent`; `scale` (the object's local scale) grows it
    // about its pivot.
    UiRect Place(const UiRect& parent, Vec2 scale = {1.f, 1.f}) const;

  protected:
    // Whatever changes under a canvas, the UI lays out anew.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
