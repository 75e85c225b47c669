#include "engine/ui/RowLayout.h"

#include "engine/core/Object.h"

namespace engine {

void RowLayout::Describe(TypeBuilder<RowLayout>& t) {
    t.Field("items", &RowLayout::items);
    t.Field("spacing", &RowLayout::spacing, kAnyLength);
}

// Runs every frame, so it looks first and allocates nothing unless the row changed.
void RowLayout::LateUpdate() {
    bool changed = shown_.size() != items.size();
    shown_.resize(items.size());
    float width = 0.f;
    int count = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RectTransform* item = items[i].Get();
        const bool shown = item && item->GetObject().ActiveInHierarchy();
        changed = changed || shown != shown_[i];
        shown_[i] = shown;
        if (shown) {
            width += item->size.x;
            ++count;
        }
    }
    if (!changed)
        return;
    float x = -(width + spacing * static_cast<float>(count > 0 ? count - 1 : 0)) / 2;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!shown_[i])
            continue;
        RectTransform& item = *items[i];
        // The offset moves the pivot; the item's left edge lands at x.
        item.offset.x = x + item.size.x * item.pivot.x;
        x += item.size.x + spacing;
    }
}

}  // namespace engine
