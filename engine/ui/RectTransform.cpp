/*
 * Turns anchors, pivot, size and offset into a rectangle, and reports enabling and disabling to
 * the UI system.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("size", &RectTransform::size);
    t.Field("offset", &RectTransform::offset);
}

UiRect RectTransform::Place(const UiRect& parent, Vec2 scale) const {
    const Vec2 low{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    const Vec2 high{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    // Scale affects the extent but not the pivot point, so growth spreads from the pivot. By
    // default, in an 800 wide parent, x is 350 at scale 1 and 300 at scale 2.
    const Vec2 extent = (high - low + size).Scaled(scale);
    const Vec2 pivotAt = low + (high - low).Scaled(pivot) + offset;
    return {pivotAt.x - pivot.x * extent.x, pivotAt.y - pivot.y * extent.y, extent.x, extent.y};
}

void RectTransform::OnEnable() {
    UiSystem::MarkChanged(GetEngine());
}

void RectTransform::OnDisable() {
    UiSystem::MarkChanged(GetEngine());
}

}  // namespace engine
