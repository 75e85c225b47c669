#pragma once
// What an engine holds besides its world and systems. Only the engine's own source files
// include this; everyone else reaches these through Engine's accessors.
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "engine/core/WorkerPool.h"

namespace engine {

struct Engine::Parts {
    Parts(ProjectSettings project, const EngineOptions& options);

    ProjectSettings project;
    Registry registry;
    Assets assets;
    Application app;
    Random random;
    std::unique_ptr<ProfileStore> profile;
    std::unique_ptr<Clock> clock;
    Time time;
    FrameTimes frameTimes;
    Scheduler scheduler;
    Lifecycle lifecycle{scheduler};
    std::unique_ptr<WorkerPool> workers;  // made when first asked for
    std::vector<Weak<Object>> destroyObjects;
    std::vector<Weak<Component>> destroyComponents;
};

}  // namespace engine
