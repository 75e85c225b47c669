#pragma once
// Scaled and mirrored copies of image regions for drawing in software, so a picture shown at
// the same size frame after frame is scaled once and then only copied. A picture moving by parts
// of a pixel is drawn a pixel wider or taller every other frame (its edges are rounded, not its
// size): a copy a pixel larger serves, cut to the size asked for, instead of being scaled anew
// every frame with both held at once. A copy nobody drew during a frame is dropped when the
// frame ends.
#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class ScaledCopies {
  public:
    // `part` of the texture's pixels at `width` x `height` (or a pixel more either way; draw
    // its top-left `width` x `height`), mirrored as asked; null when the texture keeps no
    // pixels or SDL cannot scale them.
    const SDL_Surface* Get(const Texture& texture, const SDL_Rect& part, int width, int height,
                           bool flipX, bool flipY, bool linear);
    void EndFrame();

  private:
    struct Key {
        std::uint64_t serial;
        SDL_Rect part;
        int width, height;
        bool flipX, flipY, linear;
        // Whether a copy made for this key may be drawn for `wanted`.
        bool Serves(const Key& wanted) const;
    };
    struct FreeSurface {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct Entry {
        Key key;
        std::unique_ptr<SDL_Surface, FreeSurface> surface;
        bool used;
    };

    // The entry for `key`, marked used; null when there is none.
    Entry* Find(const Key& key);

    std::vector<Entry> entries_;
};

}  // namespace engine
