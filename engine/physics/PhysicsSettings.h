#pragma once
// World settings, from the project file's "physics" section:
//   "physics": {"gravity": [0, -9.81], "velocityIterations": 8, "positionIterations": 3,
//               "continuousPhysics": true}
#include "engine/core/ProjectSettings.h"
#include "engine/core/Vec2.h"

namespace engine {

struct PhysicsSettings {
    Vec2 gravity{0.f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // Sweeps moving bodies against static ones so fast, thin ones cannot pass through them. A
    // game whose bodies never move more than their own size in a step may turn it off: it is a
    // large part of each step's cost.
    bool continuousPhysics = true;

    // Missing keys keep their defaults; a bad value throws DataError naming it.
    static PhysicsSettings FromProject(const ProjectSettings& project);
};

}  // namespace engine
