#pragma once
// Deferred routines as C++20 coroutines. A component starts one with StartRoutine(Run()), where
// Run is a member returning Routine that suspends with `co_await Wait(2)` (game time),
// `co_await WaitRealtime(1)` (real time) or `co_await NextFrame()`. The body runs at once up to
// its first wait; the engine resumes it in the frame whose time has come.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/StdCompat.h"

namespace engine {

using RoutineId = std::uint64_t;

enum class WaitKind { NextFrame, GameTime, RealTime };

class Routine {
  public:
    struct promise_type {
        WaitKind waitKind = WaitKind::NextFrame;
        double waitSeconds = 0.0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    // Hands the coroutine to its new owner (the engine's scheduler).
    Handle Release() { return std::exchange(handle_, nullptr); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = kind;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once `seconds` of game time have passed (never while the time scale is 0).
inline detail::WaitAwaiter Wait(double seconds) {
    return {WaitKind::GameTime, seconds};
}
// Resumes once `seconds` of real time have passed, whatever the time scale.
inline detail::WaitAwaiter WaitRealtime(double seconds) {
    return {WaitKind::RealTime, seconds};
}
// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0.0};
}

}  // namespace engine
