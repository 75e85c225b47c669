#pragma once
// A field of a physics component that game code may write at any time as plainly as the value
// it holds (`body.drag = 2.f`, `hinge.motorSpeed += 10.f`, `joint.connectedBody = rb`). A write
// that changes the value tells the physics system, which takes it before the next step; nothing
// looks for changes. Scene data reads and writes it as the value it holds.
#include <type_traits>
#include <utility>

#include "engine/physics/PhysicsHandle.h"

namespace engine {

template <class T, class Record>
class PhysicsField {
  public:
    using ValueType = T;

    // `handle` is the component's own.
    PhysicsField(PhysicsHandle<Record>* handle, T value)
        : value_(std::move(value)), handle_(handle) {}
    PhysicsField(const PhysicsField&) = delete;
    PhysicsField& operator=(const PhysicsField&) = delete;

    PhysicsField& operator=(T value) {
        if (!Same(value, value_)) {
            value_ = std::move(value);
            handle_->Changed();
        }
        return *this;
    }
    PhysicsField& operator+=(T step) requires std::is_arithmetic_v<T> {
        return *this = value_ + step;
    }
    PhysicsField& operator-=(T step) requires std::is_arithmetic_v<T> {
        return *this = value_ - step;
    }

    operator const T&() const { return value_; }
    const T& Value() const { return value_; }

    // A reference field (a Weak handle) reads as the reference it holds.
    auto Get() const requires requires(const T& t) { t.Get(); }
    { return value_.Get(); }
    auto operator->() const requires requires(const T& t) { t.Get(); }
    { return value_.Get(); }
    explicit operator bool() const requires requires(const T& t) { t.Get(); }
    { return value_.Get() != nullptr; }

  private:
    static bool Same(const T& a, const T& b) {
        if constexpr (requires { a.Get(); })
            return a.Get() == b.Get();
        else
            return a == b;
    }

    T value_;
    PhysicsHandle<Record>* handle_;
};

}  // namespace engine
