/*
 * Builds the table of quality levels: built-in defaults first, then the project's overrides laid
 * over them entry by entry. An entry changes only the settings it names, and a mistake in one ends
 * the reading through ctx.Fail with the JSON path of the place.
 */
#include "engine/render/Quality.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/LoadContext.h"

namespace engine {

std::vector<QualityLevel> ReadQualityLevels(const Json& renderSection, int levelCount,
                                            const std::string& file) {
    const QualityLevel defaults[] = {
        {false, 0.3f, 1, false}, {true, 0.6f, 2, false}, {true, 1.f, 3, true}};
    std::vector<QualityLevel> levels;
    // There is at least one level even for a count of zero, which Renderer relies on when it
    // clamps its index. A count of 5 takes defaults 0, 1, 2, 2, 2.
    for (int i = 0; i < std::max(levelCount, 1); ++i)
        levels.push_back(defaults[std::min(i, 2)]);
    if (!renderSection.is_object() || !renderSection.contains("quality"))
        return levels;

    LoadContext ctx;
    ctx.file = file;
    const Json& list = renderSection["quality"];
    if (!list.is_array())
        ctx.Fail("/render/quality", "expected an array with one entry per quality level");
    // Entries past the last level are neither read nor checked, and levels without an entry keep
    // their defaults.
    for (std::size_t i = 0; i < list.size() && i < levels.size(); ++i) {
        const std::string at = "/render/quality/" + std::to_string(i);
        const Json& entry = list[i];
        if (!entry.is_object())
            ctx.Fail(at, "expected an object");
        QualityLevel& level = levels[i];
        for (const auto& [key, value] : entry.items()) {
            const std::string place = at + "/" + key;
            if (key == "linearFiltering")
                FieldCodec<bool>::Read(value, level.linearFiltering, ctx, place);
            else if (key == "particleScale")
                FieldCodec<float>::Read(value, level.particleScale, ctx, place);
            else if (key == "backgroundLayers")
                FieldCodec<int>::Read(value, level.backgroundLayers, ctx, place);
            else if (key == "lineSmoothing")
                FieldCodec<bool>::Read(value, level.lineSmoothing, ctx, place);
            else
                ctx.Fail(place, "unknown quality setting");
        }
        // Scales the scenes' particle counts, each up to ParticleSystem::kParticleCounts.
        CheckInRange(level.particleScale, {0, 4}, ctx, at + "/particleScale");
    }
    return levels;
}

}  // namespace engine
