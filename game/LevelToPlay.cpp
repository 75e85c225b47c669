#include "game/LevelToPlay.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace game {

LevelToPlay::LevelToPlay(engine::Input* input) {
    if (!input)
        return;
    input->AddEventListener([this](const SDL_Event& event) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_t)
            backAsked_ = true;
    });
}

LevelToPlay* LevelToPlay::Of(engine::Engine& engine) {
    return engine.GetSystem<LevelToPlay>();
}

std::string LevelKey(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

}  // namespace game
