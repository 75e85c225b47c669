#pragma once
// An image on the renderer. Textures load through engine::Assets by path ("sprites/coin25.png");
// the renderer owns the SDL side, so a texture that outlives it simply lets go.
//
// A picture loaded from a file is decoded the first time its pixels are needed, not when it
// is loaded: scenes refer to many more pictures than they show (one background of a list, the
// pictures of hidden panels), and a decoded picture is by far the largest thing we keep.
// Each picture is kept once: drawing in software keeps only the ARGB copy our own raster reads
// (the SDL texture is made only when someone asks for it); on the GPU the decoded pixels are
// let go as soon as the texture holds them.
#include <SDL2/SDL_render.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/render/AlphaCells.h"

namespace engine {

class WorkerPool;

// Shared by a renderer and its textures; cleared when the renderer (and with it every SDL
// texture it made) is gone.
struct RendererLife {
    bool alive = true;
};

// Where a texture's SDL side is made.
struct TextureTarget {
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<RendererLife> life;
    // Drawn by our own software raster, which reads ARGB8888 pixels and never the SDL texture.
    bool software = false;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    // The threads Prepare decodes ahead on; none when frames are drawn only now and then (long
    // headless runs), where most prepared pictures would never be shown.
    WorkerPool* decodeAhead = nullptr;
};

class Texture final : public Asset {
  public:
    // Makes the picture (any pixel format, owned by the caller) on first use; null with `why`
    // when it cannot. After Prepare it runs on another thread.
    using Decoder = std::function<SDL_Surface*(std::string& why)>;

    // A texture of the given size whose picture comes from `decode` when first needed.
    Texture(TextureTarget target, int width, int height, Decoder decode);
    ~Texture() override;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Takes a copy of `picture` now (it stays the caller's); false with `why` when SDL cannot.
    bool Fill(const SDL_Surface& picture, std::string& why);

    // The SDL texture; null when the picture could not be decoded or the renderer is gone.
    SDL_Texture* Handle() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Every pixel has full alpha (known once decoded, so asking decodes).
    bool Opaque() const;
    // Which parts of the picture show anything (known once decoded, so asking decodes).
    const AlphaCells& Cells() const;
    // The ARGB8888 pixels when drawing in software (null elsewhere, or when undecodable).
    const SDL_Surface* Pixels() const;
    // Whether the picture has been decoded (or given) yet.
    bool Decoded() const { return !decode_; }
    void SetScaleMode(SDL_ScaleMode mode);
    // Starts decoding the picture on the target's worker threads; a first use before a worker
    // has begun decodes it itself, a later one waits for the worker.
    void Prepare() override;
    // Unique for the life of the program, unlike the address a later texture may reuse.
    std::uint64_t Serial() const { return serial_; }

  private:
    // A decoded picture in the form the target keeps (ARGB8888 for software drawing), or null
    // with the reason.
    struct DecodeResult {
        SDL_Surface* picture = nullptr;
        AlphaCells cells;
        std::string why;
    };

    // Runs on any thread: all but making the SDL texture, which only the render thread may.
    static DecodeResult DecodeFor(const Decoder& decode, bool software);
    // Decodes the picture if that has not been tried yet; a failure is logged once.
    void Decode() const;
    void MakeHandle(const SDL_Surface& picture) const;

    TextureTarget target_;
    int width_;
    int height_;
    std::uint64_t serial_;
    mutable Decoder decode_;
    // A decoding handed to the workers by Prepare. Whoever claims it first does it: a worker,
    // or the first use, which then does not wait behind other pictures in the queue.
    struct Ahead {
        std::atomic<bool> claimed{false};
        std::promise<DecodeResult> result;  // kept when a worker claimed it
        std::future<DecodeResult> done = result.get_future();
    };
    mutable std::shared_ptr<Ahead> ahead_;
    mutable AlphaCells cells_;
    mutable SDL_Texture* texture_ = nullptr;
    mutable SDL_Surface* pixels_ = nullptr;
};

}  // namespace engine
