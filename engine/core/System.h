#pragma once
// A service that plugs into the frame: physics, rendering, audio, input. The engine calls these
// hooks at fixed points of every frame; a system knows the engine, never the other way round.
#include <atomic>
#include <cstddef>

namespace engine {

class Engine;

class System {
  public:
    virtual ~System() = default;
    // Input and outside-service events, before any update.
    virtual void BeginFrame(Engine&) {}
    // At the start of each physics step, before its per-step updates: what feeds the step (a
    // replay's controls) goes in here, or is read off as it reaches the step.
    virtual void BeforeFixedStep(Engine&) {}
    // After the per-step updates of each physics step.
    virtual void FixedStep(Engine&) {}
    // After late updates: draw the world, then the UI.
    virtual void Render(Engine&) {}
    // After destroys and any scene switch.
    virtual void EndFrame(Engine&) {}
    // The scene of build index `buildIndex` is about to be built in place of the current one;
    // none of its objects exist yet.
    virtual void SceneLoading(Engine&, int /*buildIndex*/) {}
    // A new scene became active (its objects are awake).
    virtual void SceneLoaded(Engine&) {}
};

// A small number for each system type that is looked up, so that engines can remember lookups.
inline std::size_t NextSystemTypeId() {
    static std::atomic<std::size_t> next{0};
    return next++;
}
template <class S>
std::size_t SystemTypeId() {
    static const std::size_t id = NextSystemTypeId();
    return id;
}

}  // namespace engine
