#pragma once
// Picture files on disk: their size read from the header alone, so a texture can be placed
// before (or without ever) decoding its pixels, and the decoding itself.
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Far more than a picture the renderer can draw takes as a file.
inline constexpr std::uintmax_t kMaxPictureFileBytes = 256u << 20;

// Width and height of a PNG file from its header; nullopt for other files or a header that
// does not hold together.
std::optional<SDL_Point> PictureSize(const std::filesystem::path& file);

// The decoded picture, owned by the caller; null with `why` when the file cannot be read.
// Safe to call from any thread.
SDL_Surface* DecodePicture(const std::filesystem::path& file, std::string& why);

}  // namespace engine
