#pragma once
// An object of a scene: name, tag, active flag, a transform in a parent/child hierarchy, and
// the components that give it behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"

namespace engine {

class Component;
class Engine;

class Object final : public Trackable {
  public:
    Object(Engine& engine, std::string name);
    ~Object() override;

    Engine& GetEngine() const { return *engine_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    // Tags must be listed in the project file; an unknown tag is logged and ignored.
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Active itself, and active in the hierarchy when it and every parent are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- transform: rotation is about z in degrees, counter-clockwise ---
    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 s);
    Vec2 Position() const;
    float Rotation() const;
    Vec2 LossyScale() const;
    void SetPosition(Vec2 world);
    void SetRotation(float worldDegrees);
    void SetPositionAndRotation(Vec2 world, float worldDegrees);
    // Local point → world point, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
    // Counts every change to this transform, so a system mirroring it (a physics body) can
    // tell whether game code moved it.
    std::uint32_t TransformVersion() const { return transformVersion_; }

    Object* Parent() const { return parent_; }
    // Keeps the world pose when `keepWorld` is set, else keeps the local values.
    void SetParent(Object* parent, bool keepWorld = true);
    const std::vector<Object*>& Children() const { return children_; }
    Object* Root();
    // A descendant by slash-separated path of names ("Panel/Button").
    Object* FindChild(std::string_view path) const;
    // Slash-separated names from the root down to this object.
    std::string Path() const;

    // --- components ---
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Adds a component made elsewhere (scene loading); it wakes when the object is active.
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool IsDestroyed() const { return destroyPending_; }

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Component;
    friend class SceneBuilder;

    void UpdateHierarchyState();
    void CollectSubtree(std::vector<Object*>& out);
    void DetachFromParent();
    void Touched();

    // Cosine and sine for turning by some number of degrees, kept for as long as they are asked
    // for the same degrees: world/local conversions climb the parent chain many times a step,
    // and most parents keep their rotation from one step to the next.
    struct Turn {
        std::uint32_t degreesBits = 0;  // of +0 degrees
        float c = 1.f;
        float s = 0.f;
    };

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool attached_ = false;  // part of the engine's world (false while a scene is being built)
    bool destroyPending_ = false;
    bool persistent_ = false;
    int scene_ = -1;  // build index of the scene it belongs to; -1 when persistent
    std::size_t worldIndex_ = 0;

    Vec2 localPosition_;
    float localRotation_ = 0.f;
    Vec2 localScale_{1.f, 1.f};
    std::uint32_t transformVersion_ = 0;
    mutable Turn toParent_;    // by localRotation_
    mutable Turn fromParent_;  // by -localRotation_

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed())
            out.push_back(t);
    return out;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && attached_)
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (Object* child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>())
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_ && attached_)
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Object* child : children_)
        for (T* t : child->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

}  // namespace engine
