/*
 * Builds the world settings by starting from the defaults and overwriting only the keys present in
 * the project's "physics" section. Each read carries its JSON path, so that an error can point at
 * the value at fault.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace engine {

PhysicsSettings PhysicsSettings::FromProject(const ProjectSettings& project) {
    PhysicsSettings s;
    const auto it = project.sections.find("physics");
    if (it == project.sections.end())
        return s;
    LoadContext ctx;
    ctx.file = "project file";
    const Json& j = *it;
    if (!j.is_object())
        ctx.Fail("/physics", "expected an object, got " + JsonTypeName(j));
    if (j.contains("gravity"))
        FieldCodec<Vec2>::Read(j["gravity"], s.gravity, ctx, "/physics/gravity");
    if (j.contains("continuousPhysics"))
        FieldCodec<bool>::Read(j["continuousPhysics"], s.continuousPhysics, ctx,
                               "/physics/continuousPhysics");
    // Pairs each key with the member it fills, so both counts share one read and one range check.
    const std::pair<const char*, int*> iterations[] = {
        {"velocityIterations", &s.velocityIterations},
        {"positionIterations", &s.positionIterations}};
    for (const auto& [key, out] : iterations) {
        if (!j.contains(key))
            continue;
        const std::string at = std::string("/physics/") + key;
        FieldCodec<int>::Read(j[key], *out, ctx, at);
        // Both ends are allowed: 1 and 100 pass, while 0 and 101 fail under a path such as
        // /physics/velocityIterations.
        if (*out < 1 || *out > 100)
            ctx.Fail(at, "expected 1 to 100 iterations, got " + std::to_string(*out));
    }
    return s;
}

}  // namespace engine
