/*
 * Caches SDL_ttf fonts by pixel size and weight. The library owns the fonts it hands out and
 * closes them before it shuts SDL_ttf down, so callers must neither close them nor use them after
 * it is gone.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    ready_ = TTF_Init() == 0;
    if (!ready_)
        Log::ErrorLine("ui: SDL_ttf did not start: ", TTF_GetError());
}

FontLibrary::~FontLibrary() {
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
    const auto file = folder_ / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixels);
    if (!font && !reported_[bold]) {
        reported_[bold] = true;
        Log::ErrorLine("ui: cannot open font ", file.string(), ": ", TTF_GetError());
    }
    // A failed open is stored as null too, so later requests for that size and weight do not go
    // back to the disk.
    fonts_[key] = font;
    return font;
}

}  // namespace engine
