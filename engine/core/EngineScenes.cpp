// The engine's scenes: finding them in the build table, reading them (at once or beside the
// frames) and switching to them.
#include <chrono>
#include <future>

#include "engine/core/EngineParts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/Threads.h"

namespace engine {

bool Engine::LoadScene(int buildIndex) {
    const SceneEntry* entry = parts_->project.FindScene(buildIndex);
    if (!entry) {
        Log::ErrorLine("Scene with build index ", buildIndex, " is not in the build table");
        return false;
    }
    pendingScene_ = PendingScene{entry, nullptr};
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    const SceneEntry* entry = parts_->project.FindScene(name);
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
        load->error_ = DataError("build table", "", "no such scene");
        load->progress_ = 1.f;
        load->done_ = true;
        Log::Error("Asynchronous load of a scene that is not in the build table");
        return load;
    }
    const auto file = parts_->assets.DataDir() / entry->file;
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
    if (dynamic_cast<const VirtualClock*>(parts_->clock.get()))
        load.data_.wait();
    // A deferred read counts as finished: taking its data reads it.
    return load.data_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    return StartAsync(parts_->project.FindScene(buildIndex));
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(std::string_view name) {
    return StartAsync(parts_->project.FindScene(name));
}

std::optional<DataError> Engine::LoadSceneNow(int buildIndex) {
    const SceneEntry* entry = parts_->project.FindScene(buildIndex);
    if (!entry) {
        DataError e("build table", "", "no scene with build index " + std::to_string(buildIndex));
        Log::Error(e.what());
        return e;
    }
    try {
        return BuildAndSwitch(*entry,
                              ReadJsonFile(parts_->assets.DataDir() / entry->file, entry->file));
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot load scene ", entry->name, ": ", e.what());
        return e;
    }
}

std::optional<DataError> Engine::BuildAndSwitch(const SceneEntry& entry, const Json& data) {
    EachSystem([this, &entry](System& s) { s.SceneLoading(*this, entry.index); });
    SceneBuilder builder(*this, entry.file);
    try {
        builder.BuildScene(data);
    } catch (const DataError& e) {
        Log::ErrorLine("Cannot load scene ", entry.name, ": ", e.what());
        return e;
    }
    std::vector<Weak<Object>> doomed;
    for (const auto& o : world_)
        if (!o->persistent_ && !o->parent_)
            doomed.emplace_back(o.get());
    for (auto& handle : doomed)
        if (Object* o = handle.Get())
            DestroyNow(*o);
    ProcessDestroys();
    parts_->lifecycle.Compact();

    activeScene_ = entry.index;
    activeSceneName_ = entry.name;
    const std::vector<Object*> roots = builder.Roots();
    Attach(builder.TakeObjects(), roots, entry.index);
    builder.PrepareShownAssets();
    // What only the old scene used goes with it; what both use was held by the new one first.
    parts_->assets.ReleaseUnused();
    EachSystem([this](System& s) { s.SceneLoaded(*this); });
    parts_->profile->Checkpoint();
    return std::nullopt;
}

// The scene asked for during the frame, once its data is there.
void Engine::SwitchToPendingScene() {
    if (!pendingScene_)
        return;
    PendingScene pending = *pendingScene_;
    if (!pending.load) {
        pendingScene_.reset();
        try {
            BuildAndSwitch(
                *pending.entry,
                ReadJsonFile(parts_->assets.DataDir() / pending.entry->file, pending.entry->file));
        } catch (const DataError& e) {
            Log::ErrorLine("Cannot load scene ", pending.entry->name, ": ", e.what());
        }
    } else if (!pending.load->SwitchHeld() && ReadFinished(*pending.load)) {
        pendingScene_.reset();
        try {
            const Json data = pending.load->data_.get();
            pending.load->progress_ = 0.9f;
            pending.load->error_ = BuildAndSwitch(*pending.entry, data);
        } catch (const DataError& e) {
            Log::ErrorLine("Cannot load scene ", pending.entry->name, ": ", e.what());
            pending.load->error_ = e;
        }
        pending.load->progress_ = 1.f;
        pending.load->done_ = true;
    }
}

}  // namespace engine
