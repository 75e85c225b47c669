#include "engine/ui/RowLayout.h"

#include "engine/core/Object.h"

namespace engine {

void RowLayout::Describe(TypeBuilder<RowLayout>& t) {
    t.Field("items", &RowLayout::items);
    t.Field("spacing", &RowLayout::spacing, kAnyLength);
}

void RowLayout::LateUpdate() {
    std::vector<bool> shown(items.size());
    float width = 0.f;
    int count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RectTransform* item = items[i].Get();
        shown[i] = item && item->GetObject().ActiveInHierarchy();
        if (shown[i]) {
            width += item->size.x;
            ++count;
        }
    }
    if (shown == shown_)
        return;
    shown_ = shown;
    float x = -(width + spacing * static_cast<float>(count > 0 ? count - 1 : 0)) / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!shown[i])
            continue;
        RectTransform& item = *items[i];
        // The offset moves the pivot; the item's left edge lands at x.
        item.offset.x = x + item.size.x * item.pivot.x;
        x += item.size.x + spacing;
    }
}

}  // namespace engine
