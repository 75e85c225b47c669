#include "engine/core/Engine.h"

#include <random>

#include "engine/core/EngineParts.h"
#include "engine/core/Prefab.h"

namespace engine {

EngineOptions::EngineOptions() = default;
EngineOptions::~EngineOptions() = default;
EngineOptions::EngineOptions(EngineOptions&&) noexcept = default;
EngineOptions& EngineOptions::operator=(EngineOptions&&) noexcept = default;

Engine::Parts::Parts(ProjectSettings settings, const EngineOptions& options)
    : project(std::move(settings)),
      assets(options.assetDir, options.dataDir),
      app(project.Setting("packageId").value_or(""), project.SettingTexts(), options.headless),
      random(options.seed ? *options.seed : std::random_device{}()) {}

Engine::Engine(ProjectSettings project, EngineOptions options)
    : parts_(std::make_unique<Parts>(std::move(project), options)), headless_(options.headless) {
    Parts& p = *parts_;
    p.profile = ProfileStore::Open(options.profilePath.empty() ? ProfileStore::kInMemory
                                                               : options.profilePath);
    p.clock = options.clock ? std::move(options.clock)
              : headless_ ? std::unique_ptr<Clock>(new VirtualClock(p.project.headlessFrameSeconds))
                          : std::unique_ptr<Clock>(new SteadyClock());
    p.time.fixedDeltaTime = p.project.fixedStep;
    p.app.SetQualityLevelCount(static_cast<int>(p.project.qualityLevels.size()));
    p.app.SetQualityLevel(p.project.defaultQualityLevel);
    p.assets.AddLoader<Prefab>([](const std::filesystem::path& file, std::string& why) {
        try {
            const std::string shown = "prefab " + file.filename().string();
            return std::make_shared<Prefab>(ReadJsonFile(file, shown), file.filename().string());
        } catch (const DataError& e) {
            why = e.what();
            return std::shared_ptr<Prefab>();
        }
    });
}

Engine::~Engine() {
    std::vector<Object*> roots;
    for (const auto& o : world_)
        if (!o->Parent())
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

const ProjectSettings& Engine::Project() const {
    return parts_->project;
}

Registry& Engine::GetRegistry() {
    return parts_->registry;
}

Assets& Engine::GetAssets() {
    return parts_->assets;
}

Application& Engine::App() {
    return parts_->app;
}

Random& Engine::Rng() {
    return parts_->random;
}

ProfileStore& Engine::Profile() {
    return *parts_->profile;
}

std::unique_ptr<ProfileStore> Engine::ReplaceProfile(std::unique_ptr<ProfileStore> store) {
    std::swap(parts_->profile, store);
    return store;
}

const Time& Engine::GetTime() const {
    return parts_->time;
}

void Engine::SetTimeScale(float scale) {
    parts_->time.timeScale = scale < 0.f ? 0.f : scale;
}

Scheduler& Engine::GetScheduler() {
    return parts_->scheduler;
}

WorkerPool& Engine::Workers() {
    if (!parts_->workers)
        parts_->workers = std::make_unique<WorkerPool>();
    return *parts_->workers;
}

FrameTimes& Engine::Frames() {
    return parts_->frameTimes;
}

const FrameTimes& Engine::Frames() const {
    return parts_->frameTimes;
}

void Engine::AddSystem(std::unique_ptr<System> system) {
    systems_.push_back(std::move(system));
}

void Engine::OnHierarchyChanged(Object& object) {
    parts_->lifecycle.HierarchyChanged(object);
}

void Engine::OnComponentAdded(Component& component) {
    parts_->lifecycle.ComponentAdded(component);
}

void Engine::OnEnabledChanged(Component& component) {
    parts_->lifecycle.EnabledChanged(component);
}

}  // namespace engine
