#include "engine/render/PictureFile.h"

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<SDL_Point> PictureSize(const std::filesystem::path& file) {
    // The signature, then the first chunk, which must be the header: length, "IHDR",
    // width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = BigEndian(head.data() + 16);
    const std::uint32_t height = BigEndian(head.data() + 20);
    // The format allows up to 2^31 - 1; SDL surfaces hold far less, so anything larger is
    // left for the decoder to refuse.
    constexpr std::uint32_t kLargest = 1u << 15;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return std::nullopt;
    return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

SDL_Surface* DecodePicture(const std::filesystem::path& file, std::string& why) {
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    if (!picture)
        why = IMG_GetError();
    return picture;
}

}  // namespace engine
