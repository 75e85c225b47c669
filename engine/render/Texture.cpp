/*
 * A picture arrives by one of two routes: Fill takes it at once, while the constructor only stores
 * a decoder that Decode runs when Handle, Cells, Opaque or Pixels first needs the result. Prepare
 * can give the same decoder to a worker beforehand, and the `claimed` flag settles which thread
 * runs it. Both routes leave alpha cells plus either ARGB pixels or an SDL texture. Const readers
 * can therefore change the mutable members, and SDL texture work waits on the renderer's shared
 * `alive` flag.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// Returns a new surface even when the input is already ARGB8888, so the caller has one more
// surface to free.
SDL_Surface* ToArgb(const SDL_Surface& picture, std::string& why) {
    SDL_Surface* argb =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        why = SDL_GetError();
    return argb;
}

}  // namespace

Texture::Texture(TextureTarget target, int width, int height, Decoder decode)
    : target_(std::move(target)), width_(width), height_(height), decode_(std::move(decode)) {
    static std::atomic<std::uint64_t> nextSerial{1};
    serial_ = nextSerial++;
}

// Setting `claimed` here makes a job still in the queue skip its work. If it was already set, the
// worker's surface has no other owner and is freed here.
Texture::~Texture() {
    // A decoding no worker has begun is simply dropped; one under way is waited for.
    if (ahead_ && ahead_->claimed.exchange(true))
        SDL_FreeSurface(ahead_->done.get().picture);
    SDL_FreeSurface(pixels_);
    // SDL frees a renderer's textures with it; freeing one again would touch freed memory.
    if (texture_ && target_.life->alive)
        SDL_DestroyTexture(texture_);
}

bool Texture::Fill(const SDL_Surface& picture, std::string& why) {
    // Dropping the decoder marks the texture as decoded, so a later reader does not decode over
    // this picture.
    decode_ = nullptr;
    cells_ = AlphaCells(picture);
    if (target_.software) {
        pixels_ = ToArgb(picture, why);
        return pixels_ != nullptr;
    }
    MakeHandle(picture);
    if (!texture_)
        why = SDL_GetError();
    return texture_ != nullptr;
}

Texture::DecodeResult Texture::DecodeFor(const Decoder& decode, bool software) {
    DecodeResult result;
    result.picture = decode(result.why);
    if (!result.picture)
        return result;
    // The cells are measured before the conversion below, which frees the surface they are read
    // from.
    result.cells = AlphaCells(*result.picture);
    if (software && result.picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* argb = ToArgb(*result.picture, result.why);
        SDL_FreeSurface(result.picture);
        result.picture = argb;
    }
    return result;
}

void Texture::Decode() const {
    if (!decode_)
        return;
    // Taking the decoder out first makes the attempt final: after a failure, later calls return at
    // once and log nothing more.
    const Decoder decode = std::exchange(decode_, nullptr);
    // A true result means a worker got there first and get() waits for it; false means this thread
    // has now claimed the job and decodes it here.
    const bool byWorker = ahead_ && ahead_->claimed.exchange(true);
    DecodeResult decoded = byWorker ? ahead_->done.get() : DecodeFor(decode, target_.software);
    ahead_.reset();
    SDL_Surface* picture = decoded.picture;
    // Width() and Height() have already reported the constructor's size, so a picture of another
    // size is dropped and its cells are reset with it.
    if (picture && (picture->w != width_ || picture->h != height_)) {
        decoded.why = "the picture is " + std::to_string(picture->w) + "x" +
                      std::to_string(picture->h) + " pixels, its header said " +
                      std::to_string(width_) + "x" + std::to_string(height_);
        SDL_FreeSurface(picture);
        picture = nullptr;
        decoded.cells = AlphaCells();
    }
    cells_ = std::move(decoded.cells);
    if (picture && target_.software) {
        // The surface now belongs to pixels_, and the destructor frees it.
        pixels_ = picture;
        return;
    }
    if (picture) {
        MakeHandle(*picture);
        SDL_FreeSurface(picture);
        // With the renderer gone there is nothing to make, and nothing wrong with the picture.
        if (texture_ || !target_.life->alive)
            return;
        decoded.why = SDL_GetError();
    }
    Log::ErrorLine("Cannot decode picture '", AssetPath(), "': ", decoded.why, "; it is not drawn");
}

void Texture::Prepare() {
    // Without a worker thread the picture is decoded where it is first needed, as without Prepare.
    if (!kCanStartThreads || !decode_ || ahead_ || !target_.decodeAhead)
        return;
    ahead_ = std::make_shared<Ahead>();
    // The job captures copies and a share of Ahead, not `this`, so it can still run after the
    // texture is destroyed. decode_ stays set, so Decoded() remains false until first use.
    target_.decodeAhead->Submit([ahead = ahead_, decode = decode_, software = target_.software] {
        if (!ahead->claimed.exchange(true))
            ahead->result.set_value(DecodeFor(decode, software));
    });
}

void Texture::MakeHandle(const SDL_Surface& picture) const {
    if (!target_.life->alive)
        return;
    texture_ = SDL_CreateTextureFromSurface(target_.renderer, const_cast<SDL_Surface*>(&picture));
    if (texture_)
        SDL_SetTextureScaleMode(texture_, target_.scaleMode);
}

SDL_Texture* Texture::Handle() const {
    Decode();
    if (!target_.life->alive)
        return nullptr;
    // In software only a caller outside the drawing (a test, a tool) wants the SDL side.
    if (!texture_ && pixels_)
        MakeHandle(*pixels_);
    return texture_;
}

bool Texture::Opaque() const {
    return Cells().Opaque();
}

const AlphaCells& Texture::Cells() const {
    Decode();
    return cells_;
}

const SDL_Surface* Texture::Pixels() const {
    Decode();
    return pixels_;
}

// The mode is stored as well as applied, so a texture made later by MakeHandle gets it too.
void Texture::SetScaleMode(SDL_ScaleMode mode) {
    target_.scaleMode = mode;
    if (texture_ && target_.life->alive)
        SDL_SetTextureScaleMode(texture_, mode);
}

}  // namespace engine
