#pragma once
// The UI's fonts: DejaVu Sans, regular and bold, read once when the library is made and opened
// once per pixel size.
#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace engine {

class FontLibrary {
  public:
    // Throws std::runtime_error naming the file when a face is missing or cannot be read: a
    // game without its font would show no text at all.
    explicit FontLibrary(std::filesystem::path folder = "/usr/share/fonts/truetype/dejavu");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font at `pixels` size; null (logged once per face) when it cannot be opened.
    TTF_Font* Get(int pixels, bool bold);

  private:
    bool ready_ = false;
    std::string faces_[2];  // the bytes of the regular and the bold face
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool reported_[2] = {false, false};
};

}  // namespace engine
