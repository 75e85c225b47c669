#pragma once
// The host engine: the world of objects and components, their lifecycle, the frame loop, time,
// routines, scenes and the services every component may call on. This header names the
// services without defining them, so a change to one rebuilds only the files that use it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"

namespace engine {

class Application;
class Assets;
class Clock;
class Component;
class DataError;
class FrameTimes;
class Object;
class Prefab;
class ProfileStore;
class Random;
class Registry;
class SceneLoad;
class Scheduler;
class WorkerPool;
struct ProjectSettings;
struct SceneEntry;
struct Time;

struct EngineOptions {
    EngineOptions();
    ~EngineOptions();
    EngineOptions(EngineOptions&&) noexcept;
    EngineOptions& operator=(EngineOptions&&) noexcept;

    std::filesystem::path dataDir;
    std::filesystem::path assetDir;
    bool headless = false;
    std::optional<std::uint64_t> seed;
    // The profile's file; empty or ":memory:" keeps the profile in memory.
    std::filesystem::path profilePath;
    // Null: a virtual clock when headless, the steady clock otherwise.
    std::unique_ptr<Clock> clock;
};

class Engine {
  public:
    Engine(ProjectSettings project, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- services
    const ProjectSettings& Project() const;
    Registry& GetRegistry();
    Assets& GetAssets();
    Application& App();
    Random& Rng();
    ProfileStore& Profile();
    // Puts `store` in the profile's place and hands back the one it replaces: a replay plays on
    // a copy, so that nothing it does reaches the player's progress.
    std::unique_ptr<ProfileStore> ReplaceProfile(std::unique_ptr<ProfileStore> store);
    const Time& GetTime() const;
    void SetTimeScale(float scale);
    Scheduler& GetScheduler();
    // Threads for work beside the frame, started when first asked for.
    WorkerPool& Workers();
    bool Headless() const { return headless_; }

    void AddSystem(std::unique_ptr<System> system);
    template <class S>
    S* GetSystem() const {
        // Game code asks several times a frame. Systems are only ever added, so what was found
        // stays found; a miss is looked up again next time.
        const std::size_t id = SystemTypeId<S>();
        if (id < foundSystems_.size() && foundSystems_[id])
            return static_cast<S*>(foundSystems_[id]);
        for (const auto& s : systems_)
            if (auto* typed = dynamic_cast<S*>(s.get())) {
                if (id >= foundSystems_.size())
                    foundSystems_.resize(id + 1, nullptr);
                foundSystems_[id] = typed;
                return typed;
            }
        return nullptr;
    }
    // The system of that type, added (last, made with no arguments) when there is none yet:
    // for what an engine keeps for the whole run, such as the record of the latest level run.
    template <class S>
    S& GetOrAddSystem() {
        if (S* found = GetSystem<S>())
            return *found;
        auto added = std::make_unique<S>();
        S& system = *added;
        AddSystem(std::move(added));
        return system;
    }

    // --- objects
    // A new, active object in the active scene (or under `parent`).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // An active object by name, or by path from a top-level object ("Canvas/Pause").
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    // The first component of type T on an object in the world (active ones only, unless
    // `includeInactive`).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindComponent(&IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : FindComponents(&IsA<T>, includeInactive))
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    // Builds a prefab instance now, in the active scene; null (and logged) when its data is bad.
    Object* Instantiate(const std::shared_ptr<Prefab>& prefab, Vec2 position, float rotation,
                        Object* parent = nullptr);
    // Destroyed at the end of the frame, with their children.
    void Destroy(Object& object);
    void Destroy(Component& component);
    // Whether destroys are waiting for the end of the frame.
    bool DestroysPending() const;
    // The object's top-level object and everything under it survive scene loads.
    void DontDestroyOnLoad(Object& object);
    std::size_t ObjectCount() const { return world_.size(); }

    // --- scenes
    // Switches at the end of this frame; false when the build table has no such scene.
    bool LoadScene(int buildIndex);
    bool LoadScene(std::string_view name);
    // The current scene keeps running while the new one is read; it switches at the end of
    // the first frame after the data is ready. On a virtual clock (headless runs, tests) that
    // is always the end of the frame that asked, so runs repeat exactly.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // Loads and activates a scene at once (start-up, tests). On bad data the current scene
    // stays and the error is logged and returned.
    std::optional<DataError> LoadSceneNow(int buildIndex);
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    int ActiveSceneIndex() const { return activeScene_; }

    // --- the frame
    void Frame();
    // How long the frames take.
    FrameTimes& Frames();
    const FrameTimes& Frames() const;
    // Runs frames until the program is asked to quit.
    void Run();

    // Called by objects and components; not for game code.
    void OnHierarchyChanged(Object& object);
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component);

  private:
    struct Parts;
    struct PendingScene {
        const SceneEntry* entry;
        std::shared_ptr<SceneLoad> load;
    };
    using ComponentTest = bool (*)(const Component&);

    template <class T>
    static bool IsA(const Component& c) {
        return dynamic_cast<const T*>(&c) != nullptr;
    }
    // Calls `hook` on every system in order; systems a hook adds take their turn too.
    template <class Hook>
    void EachSystem(Hook hook) {
        for (std::size_t i = 0; i < systems_.size(); ++i)
            hook(*systems_[i]);
    }
    Component* FindComponent(ComponentTest test, bool includeInactive) const;
    std::vector<Component*> FindComponents(ComponentTest test, bool includeInactive) const;

    void Attach(std::vector<std::unique_ptr<Object>> objects, const std::vector<Object*>& roots,
                int scene);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void EraseFromWorld(Object& object);
    std::shared_ptr<SceneLoad> StartAsync(const SceneEntry* entry);
    bool ReadFinished(SceneLoad& load) const;
    std::optional<DataError> BuildAndSwitch(const SceneEntry& entry, const nlohmann::json& data);
    void SwitchToPendingScene();
    void RunFixedSteps();

    std::unique_ptr<Parts> parts_;
    bool headless_;
    double fixedAccumulator_ = 0.0;
    std::vector<std::unique_ptr<System>> systems_;
    // By SystemTypeId: the system GetSystem found for that type.
    mutable std::vector<System*> foundSystems_;

    std::vector<std::unique_ptr<Object>> world_;
    int activeScene_ = -1;
    std::string activeSceneName_;
    std::optional<PendingScene> pendingScene_;
};

}  // namespace engine
