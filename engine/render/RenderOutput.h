#pragma once
// Where frames go and how they are sent: a desktop window (accelerated where there is a GPU),
// a hidden window on SDL's offscreen driver drawn with OpenGL, or a surface in memory that our
// own raster draws. It owns the SDL renderer of that output.
#include <SDL2/SDL_render.h>

#include <memory>
#include <string>

namespace engine {

class Window;

enum class RenderMode {
    Window,                // a desktop window; the accelerated renderer if there is one
    OffscreenSoftware,     // a surface in memory, drawn by our own raster
    OffscreenAccelerated,  // a hidden window on SDL's offscreen driver, drawn with OpenGL (EGL)
};

class RenderOutput {
  public:
    // Throws std::runtime_error when the output cannot be made.
    RenderOutput(RenderMode mode, const std::string& title, int width, int height);
    ~RenderOutput();
    RenderOutput(const RenderOutput&) = delete;
    RenderOutput& operator=(const RenderOutput&) = delete;

    RenderMode Mode() const { return mode_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The window (hidden when offscreen accelerated); null for the surface in memory.
    Window* GetWindow() const { return window_.get(); }
    // The surface in memory our raster draws into; null for the other outputs.
    SDL_Surface* Surface() const { return surface_; }
    // SDL's name of the renderer in use ("software", "opengl", ...).
    std::string BackendName() const;
    // Size in pixels (HiDPI windows have more pixels than points).
    SDL_Point Size() const;

    // Sends what SDL has queued and waits until the GL driver has drawn it (nothing to wait
    // for in software).
    void Finish();
    // Shows the frame.
    void Present();
    void SetVSync(bool on);

  private:
    void MakeSurface(int width, int height);
    void MakeHiddenGlWindow(const std::string& title, int width, int height);
    void MakeWindow(const std::string& title, int width, int height);

    RenderMode mode_;
    std::unique_ptr<Window> window_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    void (*glFinish_)() = nullptr;
};

}  // namespace engine
