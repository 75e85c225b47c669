#pragma once
// Writing what a renderer has drawn to a PNG file.
#include <SDL2/SDL_render.h>

#include <filesystem>
#include <string>

namespace engine {

// Reads the renderer's current target and writes it as PNG; false with `why` on failure.
bool WritePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& why);
// A name that stays in the working directory: not empty, no folder separators, not "." or "..".
bool IsPlainFileName(const std::string& name);

}  // namespace engine
