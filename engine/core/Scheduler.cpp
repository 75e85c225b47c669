/*
 * Resumes suspended routines and makes delayed calls when they fall due. Start takes over a
 * coroutine's handle, Schedule turns the wait stored in its promise into a due time, and Run
 * resumes what is due and schedules it again or finishes it. While Run is going through the lists,
 * entries are only flagged and not erased, because it works by index; it removes them at the end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Accumulated frame times carry rounding; a wait that is due within this margin is due.
constexpr double kDueSlack = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
    // Finish clears the handle it destroys, so only frames that are still suspended are destroyed
    // here.
    for (auto& e : routines_)
        if (e.handle)
            e.handle.destroy();
}

RoutineId Scheduler::Start(Component& owner, Routine routine, const Time& now) {
    Routine::Handle handle = routine.Release();
    if (!handle)
        return 0;
    // The body has already run up to its first wait, so a routine that never waited is finished by
    // now and gets the id 0, with no entry.
    if (handle.done()) {
        if (handle.promise().error) {
            try {
                std::rethrow_exception(handle.promise().error);
            } catch (const std::exception& ex) {
                Log::ErrorLine("A routine of ", owner.TypeName(), " failed: ", ex.what());
            }
        }
        handle.destroy();
        return 0;
    }
    Entry e{nextId_++, &owner, handle, WaitKind::NextFrame, 0.0};
    Schedule(e, now);
    routines_.push_back(e);
    return e.id;
}

// The unit of due depends on the kind: seconds of game time, seconds of real time, or a frame
// number. A Wait(2) met at time 12.5 is due at 14.5; a NextFrame in frame 10 is due at 11. The
// wait counts from the current time, not from the previous due time.
void Scheduler::Schedule(Entry& e, const Time& now) {
    const auto& promise = e.handle.promise();
    e.kind = promise.waitKind;
    switch (e.kind) {
        case WaitKind::GameTime:
            e.due = now.time + promise.waitSeconds;
            break;
        case WaitKind::RealTime:
            e.due = now.realtimeSinceStartup + promise.waitSeconds;
            break;
        case WaitKind::NextFrame:
            e.due = static_cast<double>(now.frameCount + 1);
            break;
    }
}

bool Scheduler::Due(const Entry& e, const Time& now) {
    switch (e.kind) {
        case WaitKind::GameTime:
            return now.time + kDueSlack >= e.due;
        case WaitKind::RealTime:
            return now.realtimeSinceStartup + kDueSlack >= e.due;
        case WaitKind::NextFrame:
            // Frame numbers are whole, so they need no slack.
            return static_cast<double>(now.frameCount) >= e.due;
    }
    return false;
}

void Scheduler::Finish(Entry& e) {
    if (e.handle) {
        if (e.handle.done() && e.handle.promise().error) {
            try {
                std::rethrow_exception(e.handle.promise().error);
            } catch (const std::exception& ex) {
                Log::ErrorLine("A routine of ", e.owner->TypeName(), " failed: ", ex.what());
            }
        }
        e.handle.destroy();
    }
    e.handle = nullptr;
    e.stopped = true;
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : routines_) {
        if (e.id != id || e.stopped)
            continue;
        e.stopped = true;
        // A coroutine may be destroyed only while suspended. One that stops itself is just
        // flagged, and Run finishes it once resume returns.
        if (!e.running)
            Finish(e);
    }
}

void Scheduler::StopOwnedBy(const Component& owner) {
    for (auto& e : routines_) {
        if (e.owner != &owner || e.stopped)
            continue;
        e.stopped = true;
        if (!e.running)
            Finish(e);
    }
    if (!running_)
        std::erase_if(routines_, [](const Entry& e) { return e.stopped && !e.running; });
}

void Scheduler::AddCall(Component& owner, const OperationInfo& op, double at, double repeat) {
    calls_.push_back({&owner, &op, at, repeat});
}

void Scheduler::CancelCalls(const Component& owner, const std::string* operation) {
    for (auto& c : calls_)
        if (c.owner == &owner && (!operation || c.op->name == *operation))
            c.cancelled = true;
    if (!running_)
        std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool Scheduler::HasCall(const Component& owner, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &owner && c.op->name == operation;
    });
}

void Scheduler::Run(const Time& now) {
    running_ = true;
    // Fixed before the loop, so a routine started during this pass is first looked at in the next
    // one.
    const std::size_t routineCount = routines_.size();
    for (std::size_t i = 0; i < routineCount; ++i) {
        if (routines_[i].stopped || !Due(routines_[i], now))
            continue;
        routines_[i].running = true;
        Routine::Handle handle = routines_[i].handle;
        // Does not throw for a failing body: the promise stores the exception, and Finish logs it.
        handle.resume();
        // The vector may have grown while the routine ran; index again.
        Entry& e = routines_[i];
        e.running = false;
        if (e.stopped || handle.done())
            Finish(e);
        else
            Schedule(e, now);
    }
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || now.time + kDueSlack < calls_[i].due)
            continue;
        // Copied, and its entry updated before the call, because the operation may add calls and
        // move the vector. It also sees the new state: inside a one-shot call, HasCall no longer
        // counts that call.
        Call call = calls_[i];
        if (call.repeat > 0.0)
            calls_[i].due += call.repeat;
        else
            calls_[i].cancelled = true;
        // Operations without a parameter ignore the 0; one that takes an int receives it.
        call.op->call(*call.owner, 0);
    }
    running_ = false;
    std::erase_if(routines_, [](const Entry& e) { return e.stopped; });
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

std::size_t Scheduler::RoutineCount() const {
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const Entry& e) { return !e.stopped; });
}

}  // namespace engine
