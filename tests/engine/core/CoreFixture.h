#pragma once
// A small engine for core tests: a build table of test scenes under tests/engine/core/data,
// a profile in memory, a virtual clock of 1/50 s frames, and components that record their
// callbacks in one shared journal.
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

// Every callback of every Recorder, as "name:Callback", in the order they ran.
std::vector<std::string>& Journal();

class Recorder : public engine::Component {
  public:
    std::string label;
    int counter = 0;
    engine::Weak<engine::Object> partner;

    static void Describe(engine::TypeBuilder<Recorder>& t);
    void Bump() { ++counter; }
    void Add(int amount) { counter += amount; }

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what);
};

// Counts its updates; used for the frame order and the routines.
class Ticker : public engine::Component {
  public:
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;

  protected:
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

// Sets an environment variable (null: unsets it) while alive.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

engine::ProjectSettings TestProject();
std::unique_ptr<engine::Engine> MakeEngine(double frameSeconds = 0.02);
// Lines of the journal that start with `prefix`.
std::vector<std::string> JournalOf(const std::string& prefix);

}  // namespace coretest
