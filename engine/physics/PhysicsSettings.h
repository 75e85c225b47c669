#pragma once
// World settings, from the project file's "physics" section:
//   "physics": {"gravity": [0, -9.81], "velocityIterations": 8, "positionIterations": 3}
#include "engine/core/ProjectSettings.h"
#include "engine/core/Vec2.h"

namespace engine {

struct PhysicsSettings {
    Vec2 gravity{0.f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;

    // Missing keys keep their defaults; a bad value throws DataError naming it.
    static PhysicsSettings FromProject(const ProjectSettings& project);
};

}  // namespace engine
