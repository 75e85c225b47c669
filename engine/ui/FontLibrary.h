#pragma once
// The UI's fonts: DejaVu Sans, regular and bold, opened once per pixel size.
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>

namespace engine {

class FontLibrary {
  public:
    explicit FontLibrary(std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixels` size; null (logged once per face) when it cannot be opened.
    TTF_Font* Get(int pixels, bool bold);

  private:
    std::filesystem::path folder_;
    bool ready_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool reported_[2] = {false, false};
};

}  // namespace engine
