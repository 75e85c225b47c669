#pragma once
// Scaled and mirrored copies of image regions, so a picture shown at the same size frame after
// frame is scaled once and then only copied: in memory for drawing in software, and on the GPU,
// where filtering a magnified picture costs a software GL several times a plain 1:1 read. A
// copy nobody drew during a frame is dropped when the frame ends.
#include <SDL2/SDL_render.h>
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class ScaledCopies {
  public:
    // `part` of the texture's pixels at `width` x `height`, mirrored as asked; null when the
    // texture keeps no pixels or SDL cannot scale them.
    const SDL_Surface* Get(const Texture& texture, const SDL_Rect& part, int width, int height,
                           bool flipX, bool flipY, bool linear);
    // `part` of the texture at `width` x `height`, filtered by its scale mode, as a texture of
    // `renderer` to draw with nearest sampling; null when the texture has no SDL side or the
    // renderer cannot draw into textures. Switches `renderer`'s target while scaling.
    SDL_Texture* OnGpu(SDL_Renderer* renderer, const Texture& texture, const SDL_Rect& part,
                       int width, int height);
    void EndFrame();
    // Drops every copy (before the renderer that made the GPU ones goes).
    void Clear();

  private:
    struct Key {
        std::uint64_t serial;
        SDL_Rect part;
        int width, height;
        bool flipX, flipY, linear;
        bool onGpu;
        bool operator==(const Key& other) const;
    };
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct DestroyTexture {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Entry {
        Key key;
        std::unique_ptr<SDL_Surface, FreeSurface> surface;
        std::unique_ptr<SDL_Texture, DestroyTexture> texture;
        bool used;
    };

    // The entry for `key`, marked used; null when there is none.
    Entry* Find(const Key& key);

    std::vector<Entry> entries_;
};

}  // namespace engine
