#pragma once
// The desktop window: resizable, HiDPI-aware, F11 or Alt+Enter toggles desktop fullscreen.
// It follows the SDL events the input system reads (resize, focus, the fullscreen keys) and
// tells listeners when the window gains or loses focus.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_video.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Window {
  public:
    // Opens a window of `width` x `height` points; throws std::runtime_error when SDL cannot.
    // `extraFlags` adds SDL window flags (SDL_WINDOW_OPENGL, SDL_WINDOW_HIDDEN).
    Window(const std::string& title, int width, int height, Uint32 extraFlags = 0);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    bool Fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool fullscreen);
    bool Focused() const { return focused_; }
    // Size in points (what the desktop calls the window's size).
    SDL_Point SizeInPoints() const;

    // Called with true when the window gains focus, false when it loses it.
    void OnFocusChanged(std::function<void(bool)> listener);
    // Called after a resize or a fullscreen change.
    void OnResized(std::function<void()> listener);

    // Feeds one SDL event; returns true when the window used it.
    bool Handle(const SDL_Event& event);

  private:
    void SetFocused(bool focused);

    SDL_Window* window_ = nullptr;
    bool fullscreen_ = false;
    bool focused_ = true;
    std::vector<std::function<void(bool)>> focusListeners_;
    std::vector<std::function<void()>> resizeListeners_;
};

}  // namespace engine
