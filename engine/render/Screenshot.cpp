/*
 * Reads a renderer's pixels back, encodes them as PNG into a string in memory and passes that to
 * WriteOutputFile. The file is therefore not touched until encoding has succeeded. IsPlainFileName
 * is a separate test that WritePng does not apply to its path.
 */
#include "engine/render/Screenshot.h"

#include <SDL2/SDL_image.h>

#include <memory>

#include "engine/core/SafeOutput.h"

namespace engine {
namespace {

// An SDL stream that collects what is written to it, so that the encoded picture goes to its
// file as one safe output.
SDL_RWops* CollectInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // Borrowed, not owned: the string must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Writes only append, so the position is always the end, whatever offset is asked for.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 { return SDL_RWsize(self); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL expects the number of objects written, not bytes; a smaller number than `count` would
    // mean failure.
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

bool WritePng(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& why) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) {
        why = SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> frame(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!frame) {
        why = SDL_GetError();
        return false;
    }
    std::string png;
    SDL_RWops* stream = nullptr;
    // The order matters: the stream is created only once the pixels are read, so a failed read
    // leaves none to free. The final 1 makes SDL_image close the stream.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, frame->pixels,
                             frame->pitch) != 0 ||
        !(stream = CollectInto(png)) || IMG_SavePNG_RW(frame.get(), stream, 1) != 0) {
        why = "cannot write " + file.string() + ": " + SDL_GetError();
        return false;
    }
    return WriteOutputFile(file, png, why);
}

// Dots are refused only as the whole name, so "a..png" passes. A NUL is refused because C file
// calls would end the name there.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace engine
