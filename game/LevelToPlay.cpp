/*
 * Finds the engine's LevelToPlay system and hashes level text into a fixed-width key.
 */
#include "game/LevelToPlay.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"

namespace game {

LevelToPlay* LevelToPlay::Of(engine::Engine& engine) {
    return engine.GetSystem<LevelToPlay>();
}

std::string LevelKey(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace game
