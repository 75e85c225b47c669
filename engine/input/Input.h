#pragma once
// Keyboard, touches (the mouse counts as touch 0) and game controllers, read once per frame.
// Controllers drive the same keys through the bindings the program gives. Headless runs and
// tests inject events through the same path.
#include <SDL2/SDL_events.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/MenuAction.h"
#include "engine/input/PadBindings.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

class GameControllers;

struct Touch {
    int id = 0;          // 0 is the mouse
    Vec2 position;       // window pixels, origin top-left, y down
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input final : public System {
  public:
    // With `pollEvents` false (headless) the SDL event queue is not read; injected events only.
    // Game controllers hold the keys `pads` binds.
    explicit Input(bool pollEvents, PadBindings pads = {});
    ~Input() override;

    bool GetKey(Key key) const;      // held
    bool GetKeyDown(Key key) const;  // went down this frame
    bool GetKeyUp(Key key) const;    // went up this frame
    const std::vector<Touch>& Touches() const;
    bool AnyKeyDown() const;
    // Menu moves, from the keyboard and any controller (MenuAction.h).
    bool GetMenu(MenuAction action) const;      // held
    bool GetMenuDown(MenuAction action) const;  // went down this frame

    // For a modal layer that has read this frame's input itself: until the next frame, every
    // other reader sees no keys and no touches (held UI pointers are let go without a click).
    void SwallowFrame() { swallowed_ = true; }
    // For a menu that has acted on this frame's presses: until the next frame, every other
    // reader sees no key and no menu action go down (held keys stay held).
    void ConsumePresses() { pressesConsumed_ = true; }

    // Feeds an event as if it came from the window (headless runs, tests, input timelines).
    // Takes effect at the next BeginFrame.
    void Inject(const SDL_Event& event);
    void InjectKey(Key key, bool down);
    // A control of a game controller going down or up, as if a controller of its own held it.
    void InjectPad(PadControl control, bool down);
    // A touch (or the mouse, id 0) going down, moving to, or lifting at `position`. Injected
    // touches keep the id they are given; Stationary needs no event and is ignored.
    void InjectTouch(int id, Vec2 position, TouchPhase phase);

    // Every raw event of the frame goes to these listeners first (window resize, focus, quit).
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    // Window size in pixels, for turning normalised touch coordinates into pixels.
    void SetWindowSize(int width, int height);

    void BeginFrame(Engine& engine) override;

  private:
    enum class PointerEdge { Down, Move, Up };
    // Where a touch comes from: the mouse, an injected touch or a finger of a touch device.
    struct TouchSource {
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        bool operator==(const TouchSource&) const = default;
    };
    struct PointerEvent {
        TouchSource source;
        PointerEdge edge = PointerEdge::Down;
        Vec2 position;
    };

    void Handle(const SDL_Event& event, Engine& engine);
    void SetKey(Key key, bool down);
    // Held while the keyboard or any controller holds it.
    void RefreshKey(Key key);
    void RefreshMenu();
    void AdvanceTouches();
    void HandlePointer(const PointerEvent& event);
    int FreeTouchId() const;
    float PixelsPerPoint(Uint32 windowId) const;

    bool pollEvents_;
    bool controllerSubsystem_ = false;
    std::unique_ptr<GameControllers> controllers_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> keyboard_{};
    std::vector<SDL_Event> injected_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> down_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> up_{};
    std::array<bool, static_cast<std::size_t>(MenuAction::Count)> menuHeld_{};
    std::array<bool, static_cast<std::size_t>(MenuAction::Count)> menuDown_{};
    std::vector<Touch> touches_;
    std::vector<TouchSource> touchSources_;  // parallel to touches_
    // A touch that lifts in the frame it went down (or goes down again in the frame it lifted)
    // finishes its phase first; its later events wait for the next frame.
    std::vector<PointerEvent> deferred_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
    int windowWidth_ = 1280;
    int windowHeight_ = 720;
    bool swallowed_ = false;
    bool pressesConsumed_ = false;
};

}  // namespace engine
