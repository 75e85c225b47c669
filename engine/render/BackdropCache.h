#pragma once
// The background pictures a frame starts with, composed once with the clear colour into one
// picture the size of the output while they hold still on it (children of the camera, or a
// camera that stands still), then drawn as one opaque 1:1 copy. A software GL pays for every
// pixel each layer blends, and a stack of full-screen layers is most of a frame.
//
// The renderer holds back the pictures of the stack each frame and hands them here; a stack
// that differs in anything from the last frame's is drawn as it is, and one that is the same
// as the last frame's is composed (once) and its copy drawn instead.
#include <SDL2/SDL_render.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

class Texture;

class BackdropCache {
  public:
    // One held-back DrawTexture call, with `source` and `center` resolved.
    struct Picture {
        const Texture* texture;  // valid only during the frame it was held in
        std::uint64_t serial;
        SDL_Rect source;
        SDL_FRect dest;
        Color tint;
        double degrees;
        SDL_FPoint center;
        bool flipX, flipY;
        bool operator==(const Picture& other) const;
    };
    // What the stack is drawn over and how; a change in any of it composes anew.
    struct Setting {
        SDL_Color background;
        SDL_Point size;
        int quality;
        bool operator==(const Setting& other) const;
    };

    // Starts this frame's stack; the last frame's is kept to compare with.
    void Begin();
    void Hold(const Picture& picture) { held_.push_back(picture); }
    const std::vector<Picture>& Held() const { return held_; }
    // Ends this frame's stack: true when it and `setting` are the same as the last frame's, so
    // the composed copy may be used (or made). Otherwise the copy is dropped.
    bool Settle(const Setting& setting);
    // The copy composed for this stack; null when there is none yet.
    SDL_Texture* Composed() const { return composed_ ? composed_.get() : nullptr; }
    // A render target of `size` to compose this stack into, made for it; null when the
    // renderer cannot draw into textures. It counts as composed from then on (DropCopy if
    // composing fails).
    SDL_Texture* ComposeInto(SDL_Renderer* renderer, SDL_Point size);
    // Drops the copy (when composing into it failed); the next still frame composes anew.
    void DropCopy() { composed_.reset(); }
    // Forgets both stacks and drops the copy (no stack this frame, or before the renderer goes).
    void Clear();

  private:
    struct DestroyTexture {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };

    std::vector<Picture> held_;
    std::vector<Picture> last_;
    bool hasLast_ = false;
    Setting setting_{};
    std::unique_ptr<SDL_Texture, DestroyTexture> composed_;
};

}  // namespace engine
