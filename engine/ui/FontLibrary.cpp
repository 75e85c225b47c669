/*
 * Keeps both font files in memory and opens sizes from those bytes on demand, so the disk is read
 * only in the constructor. Opened fonts belong to the library and live until it is destroyed.
 */
#include "engine/ui/FontLibrary.h"

#include <stdexcept>

#include "engine/core/InputFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFaceFiles[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
// A font file is a few hundred kilobytes.
constexpr std::uintmax_t kMaxFontBytes = 64u << 20;

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path folder) {
    for (int face = 0; face < 2; ++face) {
        const std::filesystem::path file = folder / kFaceFiles[face];
        InputFailure failure;
        if (!ReadInputFile(file, kMaxFontBytes, faces_[face], failure))
            throw std::runtime_error("the game's font is missing: " + failure.Text(file.string()) +
                                     " (Debian's fonts-dejavu-core has it)");
    }
    ready_ = TTF_Init() == 0;
    if (!ready_)
        Log::ErrorLine("ui: SDL_ttf did not start: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit, and while `faces_`, which they read from, still
    // exists.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (ready_)
        TTF_Quit();
}

TTF_Font* FontLibrary::Get(int pixels, bool bold) {
    if (!ready_ || pixels <= 0)
        return nullptr;
    const auto key = std::make_pair(pixels, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end())
        return found->second;
    const std::string& face = faces_[bold];
    // SDL does not copy the bytes, so `faces_` must stay unchanged while fonts are open; the 1
    // makes SDL_ttf free the stream itself.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(face.data(), static_cast<int>(face.size())), 1, pixels);
    if (!font && !reported_[bold]) {
        reported_[bold] = true;
        Log::ErrorLine("ui: cannot open font ", kFaceFiles[bold], ": ", TTF_GetError());
    }
    // A failure is stored as null too, so that size is not tried again.
    fonts_[key] = font;
    return font;
}

}  // namespace engine
