#pragma once
// Where frames go and how they are sent: a desktop window, a hidden window on SDL's offscreen
// driver drawn with OpenGL, or a surface in memory. A window's frames are drawn by SDL's
// accelerated renderer where GL runs on a GPU, and by our own raster into the window's surface
// (sent by X shared memory, or a browser's 2D canvas) where GL is software or missing. It owns
// the SDL renderer of that output; with our raster drawing, that renderer only sends and reads
// back frames.
#include <SDL2/SDL_render.h>

#include <memory>
#include <string>

namespace engine {

class Window;

enum class RenderMode {
    Window,                // a desktop window
    OffscreenSoftware,     // a surface in memory, drawn by our own raster
    OffscreenAccelerated,  // a hidden window on SDL's offscreen driver, drawn with OpenGL (EGL)
};

// Who draws a window's frames.
enum class PainterChoice {
    Automatic,  // the GPU where GL runs on one, our own raster otherwise
    Gpu,        // SDL's accelerated renderer, even on a software GL; our raster without one
    Software,   // our own raster
};

class RenderOutput {
  public:
    // Throws std::runtime_error when the output cannot be made. `painter` matters only for a
    // window.
    RenderOutput(RenderMode mode, const std::string& title, int width, int height,
                 PainterChoice painter = PainterChoice::Automatic);
    ~RenderOutput();
    RenderOutput(const RenderOutput&) = delete;
    RenderOutput& operator=(const RenderOutput&) = delete;

    RenderMode Mode() const { return mode_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The window (hidden when offscreen accelerated); null for the surface in memory.
    Window* GetWindow() const { return window_.get(); }
    // Whether our own raster draws the frames, into Surface().
    bool OwnRaster() const { return ownRaster_; }
    // The surface our raster draws into now (a window's is made anew when it is resized); null
    // on the GPU path.
    SDL_Surface* Surface();
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string BackendName() const;
    // The GL renderer the GPU path draws with ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty
    // for our raster.
    const std::string& GlRenderer() const { return glRenderer_; }
    // Size in pixels (HiDPI windows have more pixels than points).
    SDL_Point Size() const;

    // Sends what SDL has queued and waits until the GL driver has drawn it (in software: until
    // what our raster drew is in the window's pixels).
    void Finish();
    // Brings what our raster drew into the window's own pixels where it draws beside them
    // (a window surface of another pixel order); nothing to do elsewhere.
    void Settle();
    // Shows the frame.
    void Present();
    void SetVSync(bool on);

  private:
    void MakeSurface(int width, int height);
    void MakeHiddenGlWindow(const std::string& title, int width, int height);
    void MakeWindow(const std::string& title, int width, int height, PainterChoice painter);
    // The accelerated renderer on the window; false, with none made, when there is none or
    // (unless it was `askedFor` by hand) its GL is software.
    bool MakeAccelerated(bool askedFor);

    RenderMode mode_;
    std::unique_ptr<Window> window_;
    // Ours, in memory: the whole output offscreen, or what a window of another pixel order
    // is drawn into before it is converted.
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ownRaster_ = false;
    std::string glRenderer_;
    void (*glFinish_)() = nullptr;
};

}  // namespace engine
