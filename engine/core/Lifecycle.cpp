/*
 * Decides when a component gets its callbacks and which update lists it is in. Changes of
 * hierarchy, enabled flag or destruction end in Refresh, which compares the wanted state with
 * live_ and acts only on a difference. A component enabled for the first time waits in
 * pendingStart_ until FlushStarts, and only then joins the dispatch lists. Removal leaves null
 * slots, so that loops in progress keep their positions, and Compact closes them later.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {

void Lifecycle::HierarchyChanged(Object& object) {
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    // A separate first pass, parents before children, so that callbacks in the second pass find
    // the whole subtree's active flags up to date.
    for (Object* o : subtree)
        o->UpdateHierarchyState();
    for (Object* o : subtree) {
        // Callbacks may add components; index rather than iterate.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (o->activeInHierarchy_) {
                if (!c.awake_ && !c.destroyPending_) {
                    // Set before the call, so that a change made inside Awake cannot wake the
                    // component twice.
                    c.awake_ = true;
                    c.Awake();
                }
            } else {
                scheduler_.StopOwnedBy(c);
            }
            Refresh(c);
        }
    }
}

void Lifecycle::ComponentAdded(Component& c) {
    if (c.object_->activeInHierarchy_ && !c.awake_) {
        c.awake_ = true;
        c.Awake();
    }
    Refresh(c);
}

void Lifecycle::EnabledChanged(Component& c) {
    Refresh(c);
}

void Lifecycle::Refresh(Component& c) {
    const bool want = c.enabled_ && c.awake_ && !c.destroyPending_ && c.object_->activeInHierarchy_;
    if (want == c.live_)
        return;
    // Stored before the callbacks, so that a nested Refresh compares against the new state.
    c.live_ = want;
    if (want) {
        c.OnEnable();
        // OnEnable may have switched the component off again; the nested call has then done the
        // removal.
        if (!c.live_)
            return;
        if (c.started_) {
            AddToLists(c);
        } else if (c.startIndex_ == SIZE_MAX) {
            // SIZE_MAX means not queued. A component switched off and on before its start keeps
            // its one slot.
            c.startIndex_ = pendingStart_.size();
            pendingStart_.push_back(&c);
        }
    } else {
        RemoveFromLists(c);
        c.OnDisable();
    }
}

void Lifecycle::FlushStarts() {
    // The size is read anew each round, so components enabled by a Start are started in this same
    // flush.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c)
            continue;  // torn down before it could start
        c->startIndex_ = SIZE_MAX;
        if (!c->live_ || c->started_)
            continue;
        c->started_ = true;
        c->Start();
        if (c->live_)
            AddToLists(*c);
    }
    pendingStart_.clear();
}

void Lifecycle::AddToLists(Component& c) {
    for (int k = 0; k < Component::kDispatchLists; ++k) {
        if (c.dispatchIndex_[k] != SIZE_MAX || c.LeavesEmpty(Component::Callback(k)))
            continue;
        c.dispatchIndex_[k] = lists_[k].size();
        lists_[k].push_back(&c);
    }
}

void Lifecycle::RemoveFromLists(Component& c) {
    for (int k = 0; k < Component::kDispatchLists; ++k)
        RemoveFromList(c, k);
}

void Lifecycle::RemoveFromList(Component& c, int list) {
    if (c.dispatchIndex_[list] == SIZE_MAX)
        return;
    lists_[list][c.dispatchIndex_[list]] = nullptr;
    c.dispatchIndex_[list] = SIZE_MAX;
    ++gaps_[list];
}

void Lifecycle::Compact() {
    for (int k = 0; k < Component::kDispatchLists; ++k) {
        if (gaps_[k] == 0)
            continue;
        std::vector<Component*>& list = lists_[k];
        std::erase(list, nullptr);
        // Erasing shifts the later entries: in [A, null, B], B moves from 2 to 1. This must not
        // run inside a Dispatch, whose index and end would no longer fit.
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->dispatchIndex_[k] = i;
        gaps_[k] = 0;
    }
}

void Lifecycle::TearDown(Component& c) {
    // Makes Refresh want the component off, so OnDisable comes before OnDestroy. A component that
    // never woke gets no OnDestroy.
    c.destroyPending_ = true;
    Refresh(c);
    if (c.startIndex_ != SIZE_MAX) {
        pendingStart_[c.startIndex_] = nullptr;
        c.startIndex_ = SIZE_MAX;
    }
    scheduler_.StopOwnedBy(c);
    scheduler_.CancelCalls(c, nullptr);
    if (c.awake_) {
        c.awake_ = false;
        c.OnDestroy();
    }
}

}  // namespace engine
