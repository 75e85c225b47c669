#pragma once
// Game controllers as a second source of the keys, through the program's bindings. Analog
// triggers and the stick count as held past a threshold, with a little hysteresis so a resting
// finger does not make a key flicker.
#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include <array>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PadBindings.h"

namespace engine {

class GameControllers {
  public:
    // With `openDevices` false, controllers that appear are not opened (no SDL subsystem);
    // their events, when injected, still count.
    GameControllers(bool openDevices, PadBindings bindings);
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes a controller event; true when it may have changed which keys are held.
    bool Handle(const SDL_Event& event);
    bool Holds(Key key) const;
    // Some controller holds `control`, whatever it is bound to.
    bool AnyHolds(PadControl control) const;

    // Fractions of the full axis range: held beyond `kPressAt`, released below `kReleaseAt`.
    static constexpr float kPressAt = 0.5f;
    static constexpr float kReleaseAt = 0.35f;

  private:
    enum Analog { LeftTrigger, RightTrigger, StickLeft, StickRight, StickUp, StickDown, Count };
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* device = nullptr;  // null for a controller known only from events
        std::array<bool, Analog::Count> analog{};
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons{};
    };

    Pad& PadFor(SDL_JoystickID id);
    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    static bool PadHolds(const Pad& pad, PadControl control);

    bool openDevices_;
    PadBindings bindings_;
    std::vector<Pad> pads_;
};

}  // namespace engine
