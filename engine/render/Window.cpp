/*
 * Owns an SDL window and one reference on SDL's video subsystem, and turns SDL events into state
 * changes and listener calls. Handle sends the fullscreen keys to SetFullscreen and focus events
 * to SetFocused; both ignore a value that is already current. Listeners run synchronously while
 * their vector is being walked, so a listener must not register another of its kind from inside
 * its call.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace engine {

Window::Window(const std::string& title, int width, int height, Uint32 extraFlags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags);
    if (!window_) {
        // The message is copied first because shutting the subsystem down may replace SDL's error
        // text. The destructor does not run when a constructor throws, so the subsystem has to be
        // released here.
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + why);
    }
}

Window::~Window() {
    // The window goes before the video subsystem it depends on.
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == fullscreen_)
        return;
    // When SDL refuses, fullscreen_ keeps its old value and no listener is called, so the next
    // toggle asks for the same mode again.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return;
    fullscreen_ = fullscreen;
    for (const auto& listener : resizeListeners_)
        listener();
}

SDL_Point Window::SizeInPoints() const {
    SDL_Point size{0, 0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Window::OnFocusChanged(std::function<void(bool)> listener) {
    focusListeners_.push_back(std::move(listener));
}

void Window::OnResized(std::function<void()> listener) {
    resizeListeners_.push_back(std::move(listener));
}

void Window::SetFocused(bool focused) {
    if (focused == focused_)
        return;
    // Stored before the calls, so a listener that asks Focused() sees the new state.
    focused_ = focused;
    for (const auto& listener : focusListeners_)
        listener(focused);
}

bool Window::Handle(const SDL_Event& event) {
    // Auto-repeat is left out, so holding F11 toggles once instead of flickering between modes.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            // The key counts as used even when SDL refuses the switch.
            SetFullscreen(!fullscreen_);
            return true;
        }
        return false;
    }
    if (event.type != SDL_WINDOWEVENT)
        return false;
    // Injected events carry no window id; they are meant for this one.
    if (event.window.windowID != 0 && event.window.windowID != SDL_GetWindowID(window_))
        return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false);
            return true;
        // SDL sends this for size changes made by the program as well as by the user, so a
        // fullscreen switch can reach the resize listeners twice.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            for (const auto& listener : resizeListeners_)
                listener();
            return true;
        default:
            return false;
    }
}

}  // namespace engine
