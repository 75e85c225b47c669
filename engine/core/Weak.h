#pragma once
// Weak handles for references that may outlive what they point at: a static single instance, a
// persistent object pointing into a scene. A handle reads as empty once its target is destroyed.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Trackable;

namespace detail {
// Shared between a target and its handles; the target clears it when it goes away.
struct LifeToken {
    Trackable* target;
    std::uint32_t refs;
};
}  // namespace detail

// Base of everything a Weak<T> can point at (objects and components).
class Trackable {
  public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    detail::LifeToken* Token() const;

  private:
    mutable detail::LifeToken* token_ = nullptr;
};

template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { Reset(target); }
    Weak(const Weak& o) : token_(o.token_) { Retain(); }
    Weak(Weak&& o) noexcept : token_(std::exchange(o.token_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& o) {
        Reset(o.Get());
    }
    ~Weak() { Release(); }

    Weak& operator=(const Weak& o) {
        if (this != &o) {
            Release();
            token_ = o.token_;
            Retain();
        }
        return *this;
    }
    Weak& operator=(Weak&& o) noexcept {
        if (this != &o) {
            Release();
            token_ = std::exchange(o.token_, nullptr);
        }
        return *this;
    }
    Weak& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* Get() const { return token_ && token_->target ? static_cast<T*>(token_->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset(T* target = nullptr) {
        Release();
        if (target) {
            token_ = static_cast<const Trackable*>(target)->Token();
            Retain();
        }
    }

  private:
    void Retain() {
        if (token_)
            ++token_->refs;
    }
    void Release() {
        if (token_ && --token_->refs == 0)
            delete token_;
        token_ = nullptr;
    }

    detail::LifeToken* token_ = nullptr;
};

}  // namespace engine
