#pragma once
// The host engine: the world of objects and components, their lifecycle, the frame loop, time,
// routines, scenes and the services every component may call on.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace engine {

class Prefab;
class ProfileStore;
class SceneLoad;

struct EngineOptions {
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
    const ProjectSettings& Project() const { return project_; }
    Registry& GetRegistry() { return registry_; }
    Assets& GetAssets() { return assets_; }
    Application& App() { return app_; }
    Random& Rng() { return random_; }
    ProfileStore& Profile() { return *profile_; }
    // Puts `store` in the profile's place and hands back the one it replaces: a replay plays on
    // a copy, so that nothing it does reaches the player's progress.
    std::unique_ptr<ProfileStore> ReplaceProfile(std::unique_ptr<ProfileStore> store);
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale < 0.f ? 0.f : scale; }
    Scheduler& GetScheduler() { return scheduler_; }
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

    // --- objects
    // A new, active object in the active scene (or under `parent`).
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // An active object by name, or by path from a top-level object ("Canvas/Pause").
    Object* Find(std::string_view nameOrPath) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    // Builds a prefab instance now, in the active scene; null (and logged) when its data is bad.
    Object* Instantiate(const std::shared_ptr<Prefab>& prefab, Vec2 position, float rotation,
                        Object* parent = nullptr);
    // Destroyed at the end of the frame, with their children.
    void Destroy(Object& object);
    void Destroy(Component& component);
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
    FrameTimes& Frames() { return frameTimes_; }
    const FrameTimes& Frames() const { return frameTimes_; }
    // Runs frames until the program is asked to quit.
    void Run();

    // Called by objects and components; not for game code.
    void OnHierarchyChanged(Object& object);
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Component& component);

  private:
    struct PendingScene {
        const SceneEntry* entry;
        std::shared_ptr<SceneLoad> load;
    };

    void Attach(std::vector<std::unique_ptr<Object>> objects, const std::vector<Object*>& roots,
                int scene);
    void Activate(Object& root);
    void Refresh(Component& c);
    void FlushStarts();
    void AddToDispatch(Component& c);
    void RemoveFromDispatch(Component& c);
    void RemoveFromDispatch(Component& c, int list);
    void CompactDispatch();
    // Calls `callback` on every component in its list, dropping those whose type leaves it
    // empty.
    template <class Call>
    void Dispatch(Component::Callback callback, Call call);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void TearDown(Component& c);
    void EraseFromWorld(Object& object);
    void SwitchScene(const SceneEntry& entry, const Json& data);
    std::shared_ptr<SceneLoad> StartAsync(const SceneEntry* entry);
    bool ReadFinished(SceneLoad& load) const;
    std::optional<DataError> BuildAndSwitch(const SceneEntry& entry, const Json& data);

    ProjectSettings project_;
    Registry registry_;
    Assets assets_;
    Application app_;
    Random random_;
    std::unique_ptr<ProfileStore> profile_;
    std::unique_ptr<Clock> clock_;
    bool headless_;
    Time time_;
    FrameTimes frameTimes_;
    double fixedAccumulator_ = 0.0;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<System>> systems_;
    // By SystemTypeId: the system GetSystem found for that type.
    mutable std::vector<System*> foundSystems_;

    std::vector<std::unique_ptr<Object>> world_;
    // One list per callback in Component::kDispatchLists: only the components that may do
    // something in it.
    std::vector<Component*> dispatch_[Component::kDispatchLists];
    std::size_t dispatchHoles_[Component::kDispatchLists] = {};
    std::vector<Component*> pendingStart_;
    std::vector<Weak<Object>> destroyObjects_;
    std::vector<Weak<Component>> destroyComponents_;

    int activeScene_ = -1;
    std::string activeSceneName_;
    std::optional<PendingScene> pendingScene_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    for (const auto& o : world_) {
        if (!includeInactive && !o->ActiveInHierarchy())
            continue;
        if (auto* t = o->GetComponent<T>())
            return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& o : world_) {
        if (!includeInactive && !o->ActiveInHierarchy())
            continue;
        for (T* t : o->GetComponents<T>())
            out.push_back(t);
    }
    return out;
}

}  // namespace engine
