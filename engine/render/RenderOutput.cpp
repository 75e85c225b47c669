#include "engine/render/RenderOutput.h"

#include <SDL2/SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Nothing here tests depth: without a depth buffer a software GL has none to clear and carry
// through its tiles, nor to keep. GL attributes can only be set while video is up, and they
// hold for the windows made after; put back to SDL's default once ours is made.
class NoDepthBuffer {
  public:
    NoDepthBuffer() : video_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    }
    ~NoDepthBuffer() {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
        if (video_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    NoDepthBuffer(const NoDepthBuffer&) = delete;
    NoDepthBuffer& operator=(const NoDepthBuffer&) = delete;

  private:
    bool video_;
};

}  // namespace

RenderOutput::RenderOutput(RenderMode mode, const std::string& title, int width, int height)
    : mode_(mode) {
    switch (mode) {
        case RenderMode::OffscreenSoftware:
            MakeSurface(width, height);
            break;
        case RenderMode::OffscreenAccelerated:
            MakeHiddenGlWindow(title, width, height);
            break;
        case RenderMode::Window:
            MakeWindow(title, width, height);
            break;
    }
    if (!renderer_) {
        const std::string why = SDL_GetError();
        if (surface_)
            SDL_FreeSurface(surface_);
        surface_ = nullptr;
        window_.reset();
        throw std::runtime_error("cannot create the renderer: " + why);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (BackendName().rfind("opengl", 0) == 0)
        glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
}

RenderOutput::~RenderOutput() {
    SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    window_.reset();
}

void RenderOutput::MakeSurface(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    // SDL only reads the pixels back (screenshots, tests); our raster draws them.
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

void RenderOutput::MakeHiddenGlWindow(const std::string& title, int width, int height) {
    // Only this driver offers GL without a display; the user's setting is put back.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    try {
        const NoDepthBuffer noDepth;
        window_ =
            std::make_unique<Window>(title, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED);
    } catch (...) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        throw;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

void RenderOutput::MakeWindow(const std::string& title, int width, int height) {
    {
        const NoDepthBuffer noDepth;
        window_ = std::make_unique<Window>(title, width, height);
        renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED);
    }
    if (!renderer_) {
        Log::ErrorLine("No accelerated renderer (", SDL_GetError(), "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_SOFTWARE);
    }
}

std::string RenderOutput::BackendName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

SDL_Point RenderOutput::Size() const {
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void RenderOutput::Finish() {
    SDL_RenderFlush(renderer_);
    if (glFinish_)
        glFinish_();
}

void RenderOutput::Present() {
    SDL_RenderPresent(renderer_);
}

void RenderOutput::SetVSync(bool on) {
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

}  // namespace engine
