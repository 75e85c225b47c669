// The engine's world: making, finding, instantiating and destroying objects.
#include <algorithm>

#include "engine/core/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneBuilder.h"

namespace engine {

// The new object takes the last slot of the world and remembers its index, which EraseFromWorld
// later uses to find it without a search.
Object& Engine::CreateObject(std::string name, Object* parent) {
    world_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& object = *world_.back();
    object.worldIndex_ = world_.size() - 1;
    object.attached_ = true;
    object.scene_ = activeScene_;
    if (parent)
        object.SetParent(parent, false);
    else
        OnHierarchyChanged(object);
    return object;
}

// A plain name matches the first active object at any depth. A path such as "A/B/C" is split at
// its first slash: each parentless "A" is asked for its child "B/C", and a root without an active
// match does not end the search, since several roots may share a name. Among duplicates the winner
// can change after a destroy, because EraseFromWorld reorders the world.
Object* Engine::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : world_)
            if (o->activeInHierarchy_ && o->name_ == nameOrPath)
                return o.get();
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& o : world_) {
        if (o->parent_ || o->name_ != rootName)
            continue;
        Object* found = o->FindChild(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy_)
            return found;
    }
    return nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : world_)
        if (o->activeInHierarchy_ && o->tag_ == tag)
            return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : world_)
        if (o->activeInHierarchy_ && o->tag_ == tag)
            out.push_back(o.get());
    return out;
}

// Returns the first match in world order, or null. Destroyed components can still sit in an
// object's list, so they are skipped before the test sees them.
Component* Engine::FindComponent(ComponentTest test, bool includeInactive) const {
    for (const auto& o : world_) {
        if (!includeInactive && !o->activeInHierarchy_)
            continue;
        for (const auto& c : o->components_)
            if (!c->IsDestroyed() && test(*c))
                return c.get();
    }
    return nullptr;
}

std::vector<Component*> Engine::FindComponents(ComponentTest test, bool includeInactive) const {
    std::vector<Component*> out;
    for (const auto& o : world_) {
        if (!includeInactive && !o->activeInHierarchy_)
            continue;
        for (const auto& c : o->components_)
            if (!c->IsDestroyed() && test(*c))
                out.push_back(c.get());
    }
    return out;
}

Object* Engine::Instantiate(const std::shared_ptr<Prefab>& prefab, Vec2 position, float rotation,
                            Object* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no prefab given");
        return nullptr;
    }
    // Built objects join the world only through Attach below, so bad data ends in null with
    // nothing attached.
    SceneBuilder builder(*this, prefab->File());
    Object* root = nullptr;
    try {
        root = &builder.BuildPrefab(prefab);
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot instantiate ", prefab->File(), ": ", e.what());
        return nullptr;
    }
    // No roots are passed, so Attach does not report the hierarchy change; that waits until the
    // parent and pose are set.
    Attach(builder.TakeObjects(), {}, parent ? parent->scene_ : activeScene_);
    if (parent) {
        // Linked by hand so that the pose is right before the instance wakes.
        root->persistent_ = parent->persistent_;
        root->parent_ = parent;
        parent->children_.push_back(root);
    }
    root->SetPositionAndRotation(position, rotation);
    OnHierarchyChanged(*root);
    builder.PrepareShownAssets();
    return root;
}

// Only marks and queues; the object stays in the world until ProcessDestroys. The whole subtree is
// marked but just its top is queued, so a later Destroy on a descendant returns early. A child
// queued before its parent is harmless too, as the queue holds weak handles.
void Engine::Destroy(Object& object) {
    if (object.destroyPending_)
        return;
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    for (Object* o : subtree)
        o->destroyPending_ = true;
    parts_->destroyObjects.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_)
        return;
    component.destroyPending_ = true;
    parts_->destroyComponents.emplace_back(&component);
}

bool Engine::DestroysPending() const {
    return !parts_->destroyObjects.empty() || !parts_->destroyComponents.empty();
}

// Works from the root because a scene switch picks parentless objects without this mark and
// destroys them with everything below.
void Engine::DontDestroyOnLoad(Object& object) {
    std::vector<Object*> subtree;
    object.Root()->CollectSubtree(subtree);
    for (Object* o : subtree) {
        o->persistent_ = true;
        o->scene_ = -1;
    }
}

// Takes ownership of the objects. The roots are reported only after every object has its slot, so
// the whole batch is in the world by then.
void Engine::Attach(std::vector<std::unique_ptr<Object>> objects, const std::vector<Object*>& roots,
                    int scene) {
    for (auto& o : objects) {
        o->attached_ = true;
        o->scene_ = scene;
        o->worldIndex_ = world_.size();
        world_.push_back(std::move(o));
    }
    for (Object* root : roots)
        OnHierarchyChanged(*root);
}

// Tears down every component of the subtree before any of its objects leaves the world. Weak
// handles are checked again at each stage, in case teardown removed some of the objects.
void Engine::DestroyNow(Object& object) {
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Weak<Object>> alive(subtree.begin(), subtree.end());
    // Scene switches come here without Destroy, so the marks are set here as well; a Destroy call
    // on these objects during teardown then queues nothing.
    for (Object* o : subtree)
        o->destroyPending_ = true;
    for (auto& handle : alive)
        if (Object* o = handle.Get())
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                parts_->lifecycle.TearDown(*o->components_[i]);
    if (Object* o = alive.front().Get())
        o->DetachFromParent();
    // Parents first: erasing an object lets go of its children, which must still be there.
    for (auto& handle : alive)
        if (Object* o = handle.Get())
            EraseFromWorld(*o);
}

// Removes in constant time by filling the gap with the last object: with five objects, erasing
// index 1 moves the one at 4 into slot 1 and updates its index.
void Engine::EraseFromWorld(Object& object) {
    if (!object.attached_)
        return;
    const std::size_t index = object.worldIndex_;
    std::unique_ptr<Object> doomed = std::move(world_[index]);
    // For the last slot there is nothing to move, and its pointer is already empty, so it must not
    // be dereferenced.
    if (index + 1 != world_.size()) {
        world_[index] = std::move(world_.back());
        world_[index]->worldIndex_ = index;
    }
    world_.pop_back();
    for (Object* child : doomed->children_)
        child->parent_ = nullptr;
}

// Repeats until both queues are empty, so destroys requested during teardown are finished in the
// same call.
void Engine::ProcessDestroys() {
    Parts& p = *parts_;
    while (!p.destroyComponents.empty() || !p.destroyObjects.empty()) {
        // The queue is moved out first because teardown may add to it, which would invalidate a
        // loop over the live vector.
        auto components = std::move(p.destroyComponents);
        p.destroyComponents.clear();
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c)
                continue;
            p.lifecycle.TearDown(*c);
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const auto& o) { return o.get() == c; }),
                       list.end());
        }
        auto objects = std::move(p.destroyObjects);
        p.destroyObjects.clear();
        for (auto& handle : objects)
            if (Object* o = handle.Get())
                DestroyNow(*o);
    }
}

}  // namespace engine
