/*
 * Reads picture files in two separate ways: PictureSize checks a PNG's first bytes and takes its
 * dimensions without decoding, while DecodePicture loads the whole file into memory and hands it
 * to SDL_image.
 */
#include "engine/render/PictureFile.h"

#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/core/InputFile.h"

namespace engine {
namespace {

// Each byte is widened before its shift, so a high top byte cannot overflow a signed int. Bytes 0,
// 0, 1, 44 give 300.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<SDL_Point> PictureSize(const std::filesystem::path& file) {
    // The signature, then the first chunk, which must be the header: length, "IHDR",
    // width, height.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 8 signature bytes, then 4 each for length, type, width and height; a shorter file is turned
    // down before these offsets are read.
    constexpr std::size_t kHeadBytes = 24;
    std::string bytes;
    InputFailure failure;
    if (!ReadInputFile(file, kHeadBytes, bytes, failure, BeyondLimit::Stop) ||
        bytes.size() < kHeadBytes)
        return std::nullopt;
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = BigEndian(head + 16);
    const std::uint32_t height = BigEndian(head + 20);
    // The format allows up to 2^31 - 1.
    constexpr std::uint32_t kLargest = (1u << 31) - 1;
    if (width == 0 || height == 0 || width > kLargest || height > kLargest)
        return std::nullopt;
    return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

SDL_Surface* DecodePicture(const std::filesystem::path& file, std::string& why) {
    std::string bytes;
    InputFailure failure;
    if (!ReadInputFile(file, kMaxPictureFileBytes, bytes, failure)) {
        why = failure.Text("");
        return nullptr;
    }
    // The stream reads straight from the string's memory, so the string must outlive the decoding.
    // The final 1 has SDL_image close the stream, even on failure.
    SDL_Surface* picture =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!picture)
        why = IMG_GetError();
    return picture;
}

}  // namespace engine
