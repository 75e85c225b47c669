#pragma once
// The --report file: what a run did, as JSON, written when the program ends.
#include <filesystem>

#include "engine/core/ProjectSettings.h"

namespace engine {
class Engine;
}

namespace app {

engine::Json BuildRunReport(engine::Engine& engine);
// False, with the reason logged, when the file cannot be written.
bool WriteRunReport(engine::Engine& engine, const std::filesystem::path& file);

}  // namespace app
