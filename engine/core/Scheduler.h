#pragma once
// Runs deferred routines and delayed calls when their time comes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct OperationInfo;
struct Time;

class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    RoutineId Start(Component& owner, Routine routine, const Time& now);
    void Stop(RoutineId id);
    void StopOwnedBy(const Component& owner);

    void AddCall(Component& owner, const OperationInfo& op, double at, double repeat);
    void CancelCalls(const Component& owner, const std::string* operation);
    bool HasCall(const Component& owner, const std::string& operation) const;

    // Resumes every routine and runs every call whose time has come.
    void Run(const Time& now);
    std::size_t RoutineCount() const;

  private:
    struct Entry {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        WaitKind kind;
        double due;  // game or real seconds; frame number for NextFrame
        bool running = false;
        bool stopped = false;
    };
    struct Call {
        Component* owner;
        const OperationInfo* op;
        double due;
        double repeat;  // 0 = once
        bool cancelled = false;
    };

    void Schedule(Entry& e, const Time& now);
    static bool Due(const Entry& e, const Time& now);
    void Finish(Entry& e);

    std::vector<Entry> routines_;
    std::vector<Call> calls_;
    RoutineId nextId_ = 1;
    bool running_ = false;
};

}  // namespace engine
