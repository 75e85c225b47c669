#pragma once
// Pages that small pictures are copied into on the GPU, so sprites of different pictures
// share one texture and their draws can go out together without changing the drawing order.
// A picture moves into a page the second frame it is drawn in: text that changes every frame
// makes a new texture each time and would only fill the pages. Each copy has a one-pixel
// border repeating its edge, so filtering at its edges reads what clamping would.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;

class TextureAtlas {
  public:
    struct Place {
        SDL_Texture* page;
        SDL_FRect area;  // the picture in the page, in fractions of the page
        int lastUsed;
    };

    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Where `texture`'s picture is in a page; null while it is not in one. May draw into a
    // page, so it must not be called while a page is the render target.
    const Place* Find(SDL_Renderer* renderer, const Texture& texture, SDL_ScaleMode scaleMode);
    // Once per frame, after the frame's draws have been sent.
    void EndFrame();
    // Destroys the pages; needed before the renderer that owns them goes.
    void Clear();

  private:
    struct Page {
        SDL_Texture* texture;
        SDL_ScaleMode scaleMode;
        int shelfY = 0;       // top of the row being filled
        int shelfHeight = 0;  // tallest copy in that row
        int cursorX = 0;      // where the next copy in that row goes
    };

    // A free spot of w x h pixels in a page, making a page when there is room for one.
    bool Allocate(SDL_Renderer* renderer, int w, int h, SDL_ScaleMode scaleMode, Page*& page,
                  SDL_Point& at);
    static void CopyInto(SDL_Renderer* renderer, SDL_Texture* source, int w, int h,
                         SDL_Texture* page, SDL_Point at);

    std::vector<Page> pages_;
    std::unordered_map<std::uint64_t, Place> places_;    // by texture serial
    std::unordered_map<std::uint64_t, int> candidates_;  // serial -> frame last drawn
    int frame_ = 0;
    bool full_ = false;
    bool canMakePages_ = true;
};

}  // namespace engine
