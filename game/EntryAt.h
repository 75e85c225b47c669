#pragma once
// Per-vehicle and per-level arrays come from scene data and may be shorter than a stored index
// suggests; every lookup goes through here so none reads past the end.
#include <vector>

#include "engine/core/Weak.h"

namespace game {

// The entry's target, or null when `index` is outside the list or the entry is empty.
template <class T>
T* EntryAt(const std::vector<engine::Weak<T>>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[index].Get()
                                                                       : nullptr;
}

}  // namespace game
