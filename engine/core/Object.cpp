/*
 * Keeps an object's place in the hierarchy and converts between local and world space by walking
 * the parent chain. Only local values are stored; world position, rotation and scale are computed
 * on each request, and setters for world values convert to local ones first. Every transform
 * change goes through Touched, which raises the version of the object and its descendants. Changes
 * of parent, active flag or components reach the engine only once the object is attached.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Registry.h"
#include "engine/core/StdCompat.h"

namespace engine {

namespace {

// The same arithmetic as Vec2::Rotated, so cached and fresh turns give the same bits.
template <class Turn>
Vec2 Turned(Vec2 v, Turn& turn, float degrees) {
    // Compares bits rather than values, so -0 and +0 count as different angles and a NaN still
    // matches itself. The default Turn, bits 0 with cosine 1 and sine 0, is already right for +0
    // degrees.
    const auto bits = BitCast<std::uint32_t>(degrees);
    if (bits != turn.degreesBits) {
        const float r = degrees * kDegToRad;
        turn = {bits, std::cos(r), std::sin(r)};
    }
    return {turn.c * v.x - turn.s * v.y, turn.s * v.x + turn.c * v.y};
}

}  // namespace

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetTag(std::string_view tag) {
    if (!engine_->Project().HasTag(tag)) {
        Log::ErrorLine("Tag '", tag, "' is not listed in the project file (object ", Path(), ")");
        return;
    }
    tag_ = std::string(tag);
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    // While the object is not attached only the flag is recorded, and no callbacks run.
    if (attached_)
        engine_->OnHierarchyChanged(*this);
}

void Object::UpdateHierarchyState() {
    // Reads the parent's stored flag instead of climbing, so parents must be updated before their
    // children.
    activeInHierarchy_ = attached_ && activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
}

// Lists each object before its descendants, the order UpdateHierarchyState relies on.
void Object::CollectSubtree(std::vector<Object*>& out) {
    out.push_back(this);
    for (Object* child : children_)
        child->CollectSubtree(out);
}

// Descendants count as changed too, since their world pose moves with this one. The cost grows
// with the size of the subtree.
void Object::Touched() {
    ++transformVersion_;
    for (Object* child : children_)
        child->Touched();
}

void Object::SetLocalPosition(Vec2 p) {
    localPosition_ = p;
    Touched();
}

void Object::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touched();
}

void Object::SetLocalScale(Vec2 s) {
    localScale_ = s;
    Touched();
}

Vec2 Object::TransformPoint(Vec2 local) const {
    Vec2 p = local;
    // Each level scales, then turns, then shifts. With scale (2,2), rotation 90 and position
    // (5,0), the point (1,0) becomes (2,0), then (0,2), then (5,2), up to rounding.
    for (const Object* o = this; o; o = o->parent_)
        p = o->localPosition_ + Turned(p.Scaled(o->localScale_), o->toParent_, o->localRotation_);
    return p;
}

Vec2 Object::InverseTransformPoint(Vec2 world) const {
    // Recursion undoes the outermost parent first, then each level reverses shift, turn and scale:
    // (5,2) from the example above goes to (0,2), (2,0) and (1,0). An axis scaled to zero cannot
    // be undone and yields 0.
    const Vec2 local = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec2 unrotated = Turned(local - localPosition_, fromParent_, -localRotation_);
    return {localScale_.x != 0.f ? unrotated.x / localScale_.x : 0.f,
            localScale_.y != 0.f ? unrotated.y / localScale_.y : 0.f};
}

Vec2 Object::Position() const {
    // The local position is already in the parent's space, so the object's own rotation and scale
    // play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

float Object::Rotation() const {
    // A plain sum that is not wrapped: 200 under 200 gives 400.
    float r = 0.f;
    for (const Object* o = this; o; o = o->parent_)
        r += o->localRotation_;
    return r;
}

// Multiplies the scales axis by axis and leaves rotation out, so it is not exact for an object
// turned under a parent scaled unevenly.
Vec2 Object::LossyScale() const {
    Vec2 s{1.f, 1.f};
    for (const Object* o = this; o; o = o->parent_)
        s = s.Scaled(o->localScale_);
    return s;
}

void Object::SetPosition(Vec2 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Object::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->Rotation() : worldDegrees);
}

void Object::SetPositionAndRotation(Vec2 world, float worldDegrees) {
    // Sets both fields directly, so that the version rises once and not twice.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
    Touched();
}

void Object::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_)
        return;
    // Refuses the object itself or a descendant as parent. A cycle would keep every climb of the
    // parent chain from ending.
    for (Object* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::ErrorLine("Cannot parent ", Path(), " under its own descendant");
            return;
        }
    // The world pose must be read before the link changes, because it is computed through the old
    // parents.
    const Vec2 worldPos = Position();
    const float worldRot = Rotation();
    const Vec2 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        persistent_ = parent->persistent_;
        scene_ = parent->scene_;
    }
    if (keepWorld) {
        const Vec2 parentScale = parent ? parent->LossyScale() : Vec2{1.f, 1.f};
        // A world scale of 2 under a parent of scale 4 becomes 0.5. Where the parent's scale is 0
        // no local value could restore it, so the world scale is stored undivided.
        localScale_ = {parentScale.x != 0.f ? worldScale.x / parentScale.x : worldScale.x,
                       parentScale.y != 0.f ? worldScale.y / parentScale.y : worldScale.y};
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? worldRot - parent->Rotation() : worldRot;
    }
    Touched();
    if (attached_)
        engine_->OnHierarchyChanged(*this);
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* child : children_) {
        if (child->name_ != first)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name. If the first "Panel" has no "Button", the search goes on to
        // the next "Panel".
        if (Object* found = child->FindChild(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
    // The reference outlives the move below, which hands over the pointer and leaves the component
    // where it is.
    Component& c = *component;
    c.object_ = this;
    if (!c.type_)
        c.type_ = engine_->GetRegistry().Find(std::type_index(typeid(c)));
    components_.push_back(std::move(component));
    if (attached_)
        engine_->OnComponentAdded(c);
    return c;
}

}  // namespace engine
