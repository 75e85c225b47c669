/*
 * Builds an engine from a project description written in code, so no project file is read, and
 * ":memory:" keeps one test's saved values from another's.
 */
#include "AppFixture.h"
#include "engine/core/ProjectSettings.h"

namespace apptest {

std::unique_ptr<engine::Engine> HeadlessEngine(const std::string& name) {
    const engine::Json project = {{"scenes", {{{"name", "A"}, {"file", "a.json"}}}}};
    engine::EngineOptions options;
    options.headless = true;
    options.profilePath = ":memory:";
    return std::make_unique<engine::Engine>(engine::ProjectSettings::FromJson(project, name),
                                            std::move(options));
}

}  // namespace apptest
