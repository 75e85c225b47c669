#pragma once
// A physics component's link to the physics system: the system it joined when first enabled,
// and its record there while it is in the world. Only the system sets the record.
namespace engine {

class Physics2D;

template <class Record>
struct PhysicsHandle {
    Physics2D* physics = nullptr;
    Record* record = nullptr;

    bool InWorld() const { return record != nullptr; }
    // One of the component's fields was written: the system takes it before the next step (or
    // when the component comes into the world).
    void Changed();
};

}  // namespace engine
