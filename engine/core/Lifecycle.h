#pragma once
// The callbacks of components as their objects come and go: creation (Awake) when the object is
// first active, enable and disable as it and the component are switched, start before the first
// update, the lists of per-step and per-frame updates, and the teardown of a destroyed one.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Object;
class Scheduler;

class Lifecycle {
  public:
    explicit Lifecycle(Scheduler& scheduler) : scheduler_(scheduler) {}
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    // The object, or a parent, became active or inactive: wakes what is now active, and enables
    // or disables every component below it. Its routines stop when it goes inactive.
    void HierarchyChanged(Object& object);
    void ComponentAdded(Component& component);
    void EnabledChanged(Component& component);

    // Starts every component enabled since the last call and not started yet.
    void FlushStarts();
    // Calls `call` on every component in the list of `callback`, dropping those whose type
    // leaves it empty. Callbacks may add and remove components: those added wait for the next
    // round.
    template <class Call>
    void Dispatch(Component::Callback callback, Call call);
    // Disables the component, forgets its start, stops its routines and delayed calls, and
    // gives it its destroy callback.
    void TearDown(Component& component);
    // Closes the gaps removals left in the lists.
    void Compact();

  private:
    void Refresh(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void RemoveFromList(Component& c, int list);

    Scheduler& scheduler_;
    // One list per callback in Component::kDispatchLists: only the components that may do
    // something in it.
    std::vector<Component*> lists_[Component::kDispatchLists];
    std::size_t gaps_[Component::kDispatchLists] = {};
    std::vector<Component*> pendingStart_;
};

template <class Call>
void Lifecycle::Dispatch(Component::Callback callback, Call call) {
    // By index and up to the size at the start: callbacks may add and remove components.
    std::vector<Component*>& list = lists_[callback];
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c)
            continue;
        call(*c);
        if (c->LeavesEmpty(callback))
            RemoveFromList(*c, callback);
    }
}

}  // namespace engine
