#pragma once
// The root of a UI tree. Its children are laid out in canvas units: the reference resolution
// scaled to the output so that a layout made for 1280x720 keeps its proportions on any screen.
// With MatchWidthOrHeight, `match` picks what is kept: 0 the width, 1 the height, in between a
// geometric blend. With Expand the canvas is the reference resolution grown along one side to
// the screen's shape: the whole layout fits at its own proportions, and what is anchored to an
// edge stays at that edge (a phone held sideways gets room at the sides, a tall window room at
// the top and bottom).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280.f, 720.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0.5f;
    // Canvases draw by this order, then in hierarchy order; a higher one draws on top.
    int sortOrder = 0;

    static void Describe(TypeBuilder<Canvas>& t);

    // Output pixels per canvas unit for an output of `width` x `height` pixels.
    float ScaleFor(int width, int height) const;
    // The canvas's own rectangle in canvas units.
    UiRect RectFor(int width, int height) const;

  protected:
    // Whatever changes under a canvas, the UI lays out anew.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
