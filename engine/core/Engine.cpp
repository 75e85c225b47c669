/*
 * Owns the objects and systems and drives them one frame at a time. A component's state passes
 * through Refresh, which delivers enable and disable; a newly enabled component waits in the start
 * list until FlushStarts, then joins the dispatch lists that Dispatch walks. Destroy requests and
 * scene switches are only queued, and Frame carries them out at its end, when no dispatch is
 * running. World, start and dispatch entries are each mirrored by an index stored in the object or
 * component, so list and index must change together.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/Threads.h"

namespace engine {

// Members are initialised in the order the header declares them. project_ comes first, so app_ can
// read its settings from the member after the parameter has been moved from.
Engine::Engine(ProjectSettings project, EngineOptions options)
    : project_(std::move(project)),
      assets_(options.assetDir, options.dataDir),
      app_(project_.Setting("packageId").value_or(""), project_.SettingTexts(), options.headless),
      random_(options.seed ? *options.seed : std::random_device{}()),
      headless_(options.headless) {
    profile_ = ProfileStore::Open(options.profilePath.empty() ? ProfileStore::kInMemory
                                                              : options.profilePath);
    // A clock given in the options wins even when headless. Otherwise headless runs get a virtual
    // clock, which also makes ReadFinished wait for scene data.
    clock_ = options.clock ? std::move(options.clock)
             : headless_   ? std::unique_ptr<Clock>(new VirtualClock(project_.headlessFrameSeconds))
                           : std::unique_ptr<Clock>(new SteadyClock());
    time_.fixedDeltaTime = project_.fixedStep;
    app_.SetQualityLevelCount(static_cast<int>(project_.qualityLevels.size()));
    app_.SetQualityLevel(project_.defaultQualityLevel);
    // A data fault must not escape the loader: it becomes a null prefab, with the reason handed
    // back through `why`.
    assets_.AddLoader<Prefab>([](const std::filesystem::path& file, std::string& why) {
        try {
            const std::string shown = "prefab " + file.filename().string();
            return std::make_shared<Prefab>(ReadJsonFile(file, shown), file.filename().string());
        } catch (const DataError& e) {
            why = e.what();
            return std::shared_ptr<Prefab>();
        }
    });
}

// Tears objects down through the usual path so OnDisable and OnDestroy still run, and empties the
// world while the systems still exist for those callbacks to use. The cached system pointers are
// cleared before the systems they point to.
Engine::~Engine() {
    std::vector<Object*> roots;
    for (const auto& o : world_)
        if (!o->parent_)
            roots.push_back(o.get());
    std::vector<Weak<Object>> handles(roots.begin(), roots.end());
    for (auto& h : handles)
        if (Object* o = h.Get())
            DestroyNow(*o);
    ProcessDestroys();
    world_.clear();
    foundSystems_.clear();
    systems_.clear();
}

std::unique_ptr<ProfileStore> Engine::ReplaceProfile(std::unique_ptr<ProfileStore> store) {
    std::swap(profile_, store);
    return store;
}

void Engine::AddSystem(std::unique_ptr<System> system) {
    systems_.push_back(std::move(system));
}

// --- objects ---------------------------------------------------------------------------------

Object& Engine::CreateObject(std::string name, Object* parent) {
    world_.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object& object = *world_.back();
    // EraseFromWorld finds the object by this index, so it must equal its place in world_.
    object.worldIndex_ = world_.size() - 1;
    object.attached_ = true;
    object.scene_ = activeScene_;
    if (parent)
        object.SetParent(parent, false);
    else
        OnHierarchyChanged(object);
    return object;
}

// For "Canvas/Pause", each top-level "Canvas" is asked for its child "Pause" until an active one
// turns up, so a namesake without that child does not end the search. A plain name matches at any
// depth. Because EraseFromWorld reorders world_, the first match need not be the oldest object.
Object* Engine::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : world_)
            if (o->activeInHierarchy_ && o->name_ == nameOrPath)
                return o.get();
        return nullptr;
    }
    const std::string_view rootName = nameOrPath.substr(0, slash);
    for (const auto& o : world_) {
        if (o->parent_ || o->name_ != rootName)
            continue;
        Object* found = o->FindChild(nameOrPath.substr(slash + 1));
        if (found && found->activeInHierarchy_)
            return found;
    }
    return nullptr;
}

Object* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : world_)
        if (o->activeInHierarchy_ && o->tag_ == tag)
            return o.get();
    return nullptr;
}

std::vector<Object*> Engine::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (const auto& o : world_)
        if (o->activeInHierarchy_ && o->tag_ == tag)
            out.push_back(o.get());
    return out;
}

// The instance joins the world silently, then gets its parent and pose, and only then wakes, so
// Awake sees the final position. If building fails, nothing has been attached yet and the world is
// unchanged.
Object* Engine::Instantiate(const std::shared_ptr<Prefab>& prefab, Vec2 position, float rotation,
                            Object* parent) {
    if (!prefab) {
        Log::Error("Instantiate: no prefab given");
        return nullptr;
    }
    SceneBuilder builder(*this, prefab->File());
    Object* root = nullptr;
    try {
        root = &builder.BuildPrefab(prefab);
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot instantiate ", prefab->File(), ": ", e.what());
        return nullptr;
    }
    // The empty root list keeps Attach from waking the instance; the OnHierarchyChanged call below
    // does that.
    Attach(builder.TakeObjects(), {}, parent ? parent->scene_ : activeScene_);
    if (parent) {
        // Linked by hand so that the pose is right before the instance wakes.
        root->persistent_ = parent->persistent_;
        root->parent_ = parent;
        parent->children_.push_back(root);
    }
    root->SetPositionAndRotation(position, rotation);
    OnHierarchyChanged(*root);
    builder.PrepareShownAssets();
    return root;
}

// Marks the whole subtree but queues just its top, since DestroyNow collects the children again. A
// repeated request is ignored. The components themselves are not marked, so they keep receiving
// callbacks until ProcessDestroys.
void Engine::Destroy(Object& object) {
    if (object.destroyPending_)
        return;
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    for (Object* o : subtree)
        o->destroyPending_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
    if (component.destroyPending_)
        return;
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

// Works from the top-level object because BuildAndSwitch checks persistence on objects without a
// parent. Scene -1 means belonging to no scene.
void Engine::DontDestroyOnLoad(Object& object) {
    std::vector<Object*> subtree;
    object.Root()->CollectSubtree(subtree);
    for (Object* o : subtree) {
        o->persistent_ = true;
        o->scene_ = -1;
    }
}

// Takes ownership of the objects. All of them enter the world before the first root wakes, so an
// Awake can already find the others. With no roots given, the caller must call OnHierarchyChanged
// itself.
void Engine::Attach(std::vector<std::unique_ptr<Object>> objects, const std::vector<Object*>& roots,
                    int scene) {
    for (auto& o : objects) {
        o->attached_ = true;
        o->scene_ = scene;
        o->worldIndex_ = world_.size();
        world_.push_back(std::move(o));
    }
    for (Object* root : roots)
        OnHierarchyChanged(*root);
}

// --- lifecycle -------------------------------------------------------------------------------

void Engine::OnHierarchyChanged(Object& object) {
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    for (Object* o : subtree)
        o->UpdateHierarchyState();
    for (Object* o : subtree) {
        // Callbacks may add components; index rather than iterate.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            // The reference is to the component, not to its slot in the vector, so it stays valid
            // if a callback adds components and the vector grows.
            Component& c = *o->components_[i];
            if (o->activeInHierarchy_) {
                if (!c.awake_ && !c.destroyPending_) {
                    // Set before the call, so if Awake changes the hierarchy and leads back here,
                    // it does not run twice.
                    c.awake_ = true;
                    c.Awake();
                }
            } else {
                scheduler_.StopOwnedBy(c);
            }
            Refresh(c);
        }
    }
}

// On an inactive object the component stays asleep until OnHierarchyChanged finds the object
// active.
void Engine::OnComponentAdded(Component& c) {
    if (c.object_->activeInHierarchy_ && !c.awake_) {
        c.awake_ = true;
        c.Awake();
    }
    Refresh(c);
}

void Engine::OnEnabledChanged(Component& c) {
    Refresh(c);
}

// The one place where live_ changes. It compares the wanted state with the delivered one, so
// enable and disable callbacks strictly alternate however often it is called.
void Engine::Refresh(Component& c) {
    const bool want = c.enabled_ && c.awake_ && !c.destroyPending_ && c.object_->activeInHierarchy_;
    if (want == c.live_)
        return;
    // Stored before the callback so that a nested Refresh compares against the new state.
    c.live_ = want;
    if (want) {
        c.OnEnable();
        // OnEnable may have switched the component off again. The nested Refresh has then already
        // delivered OnDisable, and queuing it here would be wrong.
        if (!c.live_)
            return;
        if (c.started_) {
            // A component that is disabled and enabled again before its start still holds its
            // place in the list and is not queued twice.
            AddToDispatch(c);
        } else if (c.startIndex_ == SIZE_MAX) {
            c.startIndex_ = pendingStart_.size();
            pendingStart_.push_back(&c);
        }
    } else {
        RemoveFromDispatch(c);
        c.OnDisable();
    }
}

// The size is read anew on each pass, so components enabled by a Start are started in this same
// flush.
void Engine::FlushStarts() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c)
            continue;  // torn down before it could start
        // Given up even if the component is now disabled, so that Refresh can queue it again when
        // it is next enabled.
        c->startIndex_ = SIZE_MAX;
        if (!c->live_ || c->started_)
            continue;
        c->started_ = true;
        c->Start();
        // Start may have disabled the component. If it was disabled and enabled again, Refresh has
        // already added it, and AddToDispatch skips lists it is in.
        if (c->live_)
            AddToDispatch(*c);
    }
    pendingStart_.clear();
}

void Engine::AddToDispatch(Component& c) {
    for (int k = 0; k < Component::kDispatchLists; ++k) {
        // The list number doubles as a Callback value, which holds because the per-step and
        // per-frame callbacks are the first three in the enum.
        if (c.dispatchIndex_[k] != SIZE_MAX || c.LeavesEmpty(Component::Callback(k)))
            continue;
        c.dispatchIndex_[k] = dispatch_[k].size();
        dispatch_[k].push_back(&c);
    }
}

void Engine::RemoveFromDispatch(Component& c) {
    for (int k = 0; k < Component::kDispatchLists; ++k)
        RemoveFromDispatch(c, k);
}

// Leaves a null in the slot instead of erasing it, so a running Dispatch keeps its place and the
// other stored indices stay right.
void Engine::RemoveFromDispatch(Component& c, int list) {
    if (c.dispatchIndex_[list] == SIZE_MAX)
        return;
    dispatch_[list][c.dispatchIndex_[list]] = nullptr;
    c.dispatchIndex_[list] = SIZE_MAX;
    ++dispatchHoles_[list];
}

// Closes the holes and renumbers what is left: [A, null, B] becomes [A, B] and B's index drops
// from 2 to 1. Must not run inside Dispatch, whose loop relies on fixed positions and size.
void Engine::CompactDispatch() {
    for (int k = 0; k < Component::kDispatchLists; ++k) {
        if (dispatchHoles_[k] == 0)
            continue;
        std::vector<Component*>& list = dispatch_[k];
        std::erase(list, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i]->dispatchIndex_[k] = i;
        dispatchHoles_[k] = 0;
    }
}

template <class Call>
void Engine::Dispatch(Component::Callback callback, Call call) {
    // By index and up to the size at the start: callbacks may add and remove components.
    std::vector<Component*>& list = dispatch_[callback];
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Component* c = list[i];
        if (!c)
            continue;
        // The component outlives its own callback, because Destroy only queues. If the empty base
        // version ran, it has set the flag tested next, and the component leaves this list.
        call(*c);
        if (c->LeavesEmpty(callback))
            RemoveFromDispatch(*c, callback);
    }
}

// Setting destroyPending_ first makes Refresh want the component off, so a live one gets OnDisable
// before OnDestroy. One that never woke gets neither.
void Engine::TearDown(Component& c) {
    c.destroyPending_ = true;
    Refresh(c);
    if (c.startIndex_ != SIZE_MAX) {
        // The list holds plain pointers; without this, FlushStarts would reach a component that
        // has been freed.
        pendingStart_[c.startIndex_] = nullptr;
        c.startIndex_ = SIZE_MAX;
    }
    scheduler_.StopOwnedBy(c);
    scheduler_.CancelCalls(c, nullptr);
    if (c.awake_) {
        c.awake_ = false;
        c.OnDestroy();
    }
}

// Every component in the subtree is torn down before any object is freed, so an OnDestroy can
// still reach its parent, children and siblings.
void Engine::DestroyNow(Object& object) {
    std::vector<Object*> subtree;
    object.CollectSubtree(subtree);
    std::vector<Weak<Object>> alive(subtree.begin(), subtree.end());
    for (Object* o : subtree)
        o->destroyPending_ = true;
    for (auto& handle : alive)
        if (Object* o = handle.Get())
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                TearDown(*o->components_[i]);
    if (Object* o = alive.front().Get())
        o->DetachFromParent();
    // Parents first: erasing an object lets go of its children, which must still be there.
    for (auto& handle : alive)
        if (Object* o = handle.Get())
            EraseFromWorld(*o);
}

// Fills the gap with the last object, so removal costs the same at any world size: erasing index 1
// of 5 moves the object at 4 to 1. `doomed` keeps the object alive until its children are unlinked
// and the world is consistent again.
void Engine::EraseFromWorld(Object& object) {
    if (!object.attached_)
        return;
    const std::size_t index = object.worldIndex_;
    std::unique_ptr<Object> doomed = std::move(world_[index]);
    if (index + 1 != world_.size()) {
        world_[index] = std::move(world_.back());
        world_[index]->worldIndex_ = index;
    }
    world_.pop_back();
    for (Object* child : doomed->children_)
        child->parent_ = nullptr;
}

void Engine::ProcessDestroys() {
    // OnDisable and OnDestroy may ask for more destruction. Each round works on a moved-out batch
    // while new requests collect in the emptied queues, and the loop goes on until both stay
    // empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& handle : components) {
            Component* c = handle.Get();
            if (!c)
                continue;
            TearDown(*c);
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& handle : objects)
            if (Object* o = handle.Get())
                DestroyNow(*o);
    }
}

// --- scenes ----------------------------------------------------------------------------------

bool Engine::LoadScene(int buildIndex) {
    const SceneEntry* entry = project_.FindScene(buildIndex);
    if (!entry) {
        Log::ErrorLine("Scene with build index ", buildIndex, " is not in the build table");
        return false;
    }
    pendingScene_ = PendingScene{entry, nullptr};
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    const SceneEntry* entry = project_.FindScene(name);
    if (!entry) {
        Log::ErrorLine("Scene '", name, "' is not in the build table");
        return false;
    }
    pendingScene_ = PendingScene{entry, nullptr};
    return true;
}

std::shared_ptr<SceneLoad> Engine::StartAsync(const SceneEntry* entry) {
    auto load = std::make_shared<SceneLoad>();
    if (!entry) {
        // The caller still gets a load object, already done and carrying the error, so code that
        // waits on it does not hang.
        load->error_ = DataError("build table", "", "no such scene");
        load->progress_ = 1.f;
        load->done_ = true;
        Log::Error("Asynchronous load of a scene that is not in the build table");
        return load;
    }
    // The reading task gets its own copies of the path and name and does not touch the engine. A
    // DataError thrown there is kept in the future and rethrown by get() in Frame.
    const auto file = assets_.DataDir() / entry->file;
    const std::string shown = entry->file;
    // Without threads the data is read where the switch waits for it, at the end of a frame.
    load->data_ = std::async(kCanStartThreads ? std::launch::async : std::launch::deferred,
                             [file, shown] { return ReadJsonFile(file, shown); });
    pendingScene_ = PendingScene{entry, load};
    return load;
}

bool Engine::ReadFinished(SceneLoad& load) const {
    // On a virtual clock the switch must not depend on how fast the reading thread was, so a
    // run replays the same frames: the frame that asked waits for the data at its end.
    if (dynamic_cast<const VirtualClock*>(clock_.get()))
        load.data_.wait();
    // A deferred read counts as finished: taking its data reads it.
    return load.data_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    return StartAsync(project_.FindScene(buildIndex));
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    return StartAsync(project_.FindScene(name));
}

// Destroys the old scene before it returns and compacts the dispatch lists, so it must not be
// called from a component callback. The catch handles faults in reading the file; BuildAndSwitch
// logs and returns its own.
std::optional<DataError> Engine::LoadSceneNow(int buildIndex) {
    const SceneEntry* entry = project_.FindScene(buildIndex);
    if (!entry) {
        DataError e("build table", "", "no scene with build index " + std::to_string(buildIndex));
        Log::Error(e.what());
        return e;
    }
    try {
        return BuildAndSwitch(*entry, ReadJsonFile(assets_.DataDir() / entry->file, entry->file));
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot load scene ", entry->name, ": ", e.what());
        return e;
    }
}

std::optional<DataError> Engine::BuildAndSwitch(const SceneEntry& entry, const Json& data) {
    for (auto& s : systems_)
        s->SceneLoading(*this, entry.index);
    // The new scene is built completely before anything old is destroyed, so bad data leaves the
    // current scene running. Systems have by then been told SceneLoading, with no SceneLoaded to
    // follow.
    SceneBuilder builder(*this, entry.file);
    try {
        builder.BuildScene(data);
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot load scene ", entry.name, ": ", e.what());
        return e;
    }
    // Top-level objects are enough, since DestroyNow takes their children along. Weak handles
    // cover objects that vanish during the loop.
    std::vector<Weak<Object>> doomed;
    for (const auto& o : world_)
        if (!o->persistent_ && !o->parent_)
            doomed.emplace_back(o.get());
    for (auto& handle : doomed)
        if (Object* o = handle.Get())
            DestroyNow(*o);
    ProcessDestroys();
    CompactDispatch();

    // Set before Attach, so that objects created by an Awake belong to the new scene.
    activeScene_ = entry.index;
    activeSceneName_ = entry.name;
    const std::vector<Object*> roots = builder.Roots();
    Attach(builder.TakeObjects(), roots, entry.index);
    builder.PrepareShownAssets();
    // What only the old scene used goes with it; what both use was held by the new one first.
    assets_.ReleaseUnused();
    for (auto& s : systems_)
        s->SceneLoaded(*this);
    profile_->Checkpoint();
    return std::nullopt;
}

// --- the frame -------------------------------------------------------------------------------

void Engine::Frame() {
    frameTimes_.BeginFrame();
    const double now = clock_->Now();
    // Clamped so that a clock stepping back cannot give negative time.
    const double unscaled = std::max(0.0, now - time_.realtimeSinceStartup);
    time_.realtimeSinceStartup = now;
    time_.unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap applies before the scale: with a limit of 0.1 s and a scale of 0.5, a stall of 0.5 s
    // advances game time by 0.05 s.
    time_.deltaTime =
        static_cast<float>(std::min<double>(unscaled, project_.maxDeltaTime)) * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& s : systems_)
        s->BeginFrame(*this);
    FlushStarts();

    const float frameDelta = time_.deltaTime;
    fixedAccumulator_ += frameDelta;
    int steps = 0;
    constexpr double kStepSlack = 1e-7;
    // Steps use up the accumulated time and the rest carries over: a 0.05 s frame with 0.02 s
    // steps runs two and keeps 0.01 s. The slack lets a step run when rounding leaves the sum just
    // short.
    while (fixedAccumulator_ + kStepSlack >= time_.fixedDeltaTime &&
           steps < project_.maxStepsPerFrame) {
        time_.inFixedStep = true;
        // Components read the step length as deltaTime during fixed steps; the frame's own value
        // is put back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        // Repeated in each step so that what the previous step created is started before its first
        // FixedUpdate.
        FlushStarts();
        for (auto& s : systems_)
            s->BeforeFixedStep(*this);
        Dispatch(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        for (auto& s : systems_)
            s->FixedStep(*this);
        fixedAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
    }
    // A frame that fell too far behind drops the backlog instead of spiralling.
    if (steps == project_.maxStepsPerFrame)
        fixedAccumulator_ = std::min<double>(fixedAccumulator_, time_.fixedDeltaTime);
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;

    FlushStarts();
    Dispatch(Component::kUpdate, [](Component& c) { c.Update(); });
    scheduler_.Run(time_);
    // Routines and delayed calls may have created components, which must start before LateUpdate.
    FlushStarts();
    Dispatch(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });

    for (auto& s : systems_)
        s->Render(*this);

    ProcessDestroys();
    if (pendingScene_) {
        PendingScene pending = *pendingScene_;
        if (!pending.load) {
            // Cleared before the switch, so that a LoadScene call from the new scene's Awake is
            // kept for the next frame.
            pendingScene_.reset();
            try {
                BuildAndSwitch(*pending.entry, ReadJsonFile(assets_.DataDir() / pending.entry->file,
                                                            pending.entry->file));
            } catch (const DataError& e) {
                Log::ErrorLine("Cannot load scene ", pending.entry->name, ": ", e.what());
            }
        } else if (!pending.load->SwitchHeld() && ReadFinished(*pending.load)) {
            // Reached once the switch is not held and the data is ready; until then the request
            // stays pending and is tried again each frame.
            pendingScene_.reset();
            try {
                const Json data = pending.load->data_.get();
                pending.load->progress_ = 0.9f;
                pending.load->error_ = BuildAndSwitch(*pending.entry, data);
            } catch (const DataError& e) {
                Log::ErrorLine("Cannot load scene ", pending.entry->name, ": ", e.what());
                pending.load->error_ = e;
            }
            // Set on failure too, so done means finished and error_ tells whether it worked.
            pending.load->progress_ = 1.f;
            pending.load->done_ = true;
        }
    }
    CompactDispatch();
    for (auto& s : systems_)
        s->EndFrame(*this);

    ++time_.frameCount;
    frameTimes_.EndFrame();
    // A limit of 60 asks the clock for frames of 1/60 s; zero or less passes 0.0.
    const int fps = app_.LimitedFrameRate();
    clock_->EndFrame(fps > 0 ? 1.0 / fps : 0.0);
}

// Quit is checked between frames, so the frame in which it is requested still runs to its end.
void Engine::Run() {
    while (!app_.QuitRequested())
        Frame();
}

}  // namespace engine
