#include "engine/render/RenderOutput.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GlAcceleration.h"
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

// The pixel orders our raster writes: red, green and blue in bits 16, 8 and 0.
bool RasterDrawsInto(const SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

bool Accelerated(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED);
}

}  // namespace

RenderOutput::RenderOutput(RenderMode mode, const std::string& title, int width, int height,
                           PainterChoice painter)
    : mode_(mode) {
    switch (mode) {
        case RenderMode::OffscreenSoftware:
            MakeSurface(width, height);
            break;
        case RenderMode::OffscreenAccelerated:
            MakeHiddenGlWindow(title, width, height);
            break;
        case RenderMode::Window:
            MakeWindow(title, width, height, painter);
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
    if (!ownRaster_)
        glRenderer_ = CurrentGlRenderer();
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
    ownRaster_ = true;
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
    // SDL_RENDER_DRIVER=software answers even a request for an accelerated renderer.
    if (renderer_ && !Accelerated(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_SetError("SDL_RENDER_DRIVER asks for SDL's software renderer");
    }
}

void RenderOutput::MakeWindow(const std::string& title, int width, int height,
                              PainterChoice painter) {
    // Our raster's frames go to the window's surface, which SDL then sends by X shared memory.
    // Without this, SDL would first open a GL context to see whether sending them as a texture
    // is faster, loading a software GL and its tens of megabytes only to ask.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = std::make_unique<Window>(title, width, height);
    const bool gpuGlPossible = GpuGlPossible(window_->Handle());
    // Mesa's software GL wakes a raster thread per core for every frame, which at a capped
    // frame rate costs more than it draws; two fill these frames as fast. A user's own
    // setting stays.
    if (painter == PainterChoice::Gpu && !gpuGlPossible)
        setenv("LP_NUM_THREADS", "2", 0);
    const bool tryGpu =
        painter == PainterChoice::Gpu || (painter == PainterChoice::Automatic && gpuGlPossible);
    if (tryGpu && MakeAccelerated(painter == PainterChoice::Gpu))
        return;
    // SDL's own software renderer only sends and reads back what our raster draws.
    renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_SOFTWARE);
    ownRaster_ = true;
    Log::Line("Drawing with our own raster into the window");
}

bool RenderOutput::MakeAccelerated(bool askedFor) {
    {
        const NoDepthBuffer noDepth;
        renderer_ = SDL_CreateRenderer(window_->Handle(), -1, SDL_RENDERER_ACCELERATED);
    }
    // Missing is an error only when the GPU was asked for by hand; otherwise our raster is
    // simply the better painter here.
    const auto missing = [askedFor](const std::string& why) {
        if (askedFor)
            Log::ErrorLine("No accelerated renderer (", why, ")");
        else
            Log::Line("No accelerated renderer (", why, ")");
    };
    if (!renderer_) {
        missing(SDL_GetError());
        return false;
    }
    // SDL_RENDER_DRIVER=software answers even a request for an accelerated renderer; its
    // drawing is not what the GPU path is made for.
    if (!Accelerated(renderer_)) {
        missing("SDL_RENDER_DRIVER asks for SDL's software one");
    } else if (const std::string gl = CurrentGlRenderer(); askedFor || !IsSoftwareGlRenderer(gl)) {
        return true;
    } else {
        Log::Line("GL draws in software here (", gl, ")");
    }
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return false;
}

SDL_Surface* RenderOutput::Surface() {
    if (!ownRaster_)
        return nullptr;
    if (!window_)
        return surface_;
    SDL_Surface* shown = SDL_GetWindowSurface(window_->Handle());
    if (!shown || RasterDrawsInto(*shown)) {
        SDL_FreeSurface(std::exchange(surface_, nullptr));
        return shown;
    }
    // Another pixel order (a browser's canvas, a 16-bit display): drawn beside, then converted.
    if (!surface_ || surface_->w != shown->w || surface_->h != shown->h) {
        SDL_FreeSurface(surface_);
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, shown->w, shown->h, 32, SDL_PIXELFORMAT_RGB888);
    }
    return surface_;
}

void RenderOutput::Settle() {
    if (!window_ || !surface_)
        return;
    if (SDL_Surface* shown = SDL_GetWindowSurface(window_->Handle()))
        SDL_BlitSurface(surface_, nullptr, shown, nullptr);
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
    Settle();
    SDL_RenderFlush(renderer_);
    if (glFinish_)
        glFinish_();
}

void RenderOutput::Present() {
    Settle();
    SDL_RenderPresent(renderer_);
}

void RenderOutput::SetVSync(bool on) {
    SDL_RenderSetVSync(renderer_, on ? 1 : 0);
}

}  // namespace engine
