/*
 * Turns SDL events, polled or injected, into key, menu and touch state that holds for one frame.
 * BeginFrame clears the last frame's edges, ages the touches, replays pointer events held back,
 * then passes new events to Handle. Handle feeds listeners first and then updates keyboard,
 * controller or pointer state. The keyboard's own state is kept apart from the merged key state,
 * because menu moves are worked out from the raw sources and not from the play bindings. The
 * getters filter through two flags that BeginFrame resets, so swallowing or consuming input leaves
 * the underlying state intact.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/GameControllers.h"

namespace engine {
namespace {

constexpr std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

// The SDL key each game key is read from and injected as, in Key order.
constexpr std::array<SDL_Keycode, Index(Key::Count)> kKeycodes = {
    SDLK_LEFT,   SDLK_RIGHT,  SDLK_UP,   SDLK_DOWN, SDLK_SPACE, SDLK_p,  SDLK_ESCAPE,
    SDLK_F11,    SDLK_RETURN, SDLK_LALT, SDLK_RALT, SDLK_F3,    SDLK_F2, SDLK_TAB,
    SDLK_LSHIFT, SDLK_z,      SDLK_y,    SDLK_t,    SDLK_DELETE};

// Aliases are tested before the table, so they share the slot of the key they stand for. A code
// found in neither gives nullopt, and Handle then leaves the key state alone.
std::optional<Key> KeyFrom(SDL_Keycode code) {
    if (code == SDLK_AC_BACK)
        return Key::Escape;  // a phone's back button
    if (code == SDLK_KP_ENTER)
        return Key::Return;
    if (code == SDLK_BACKSPACE)
        return Key::Delete;
    if (code == SDLK_RSHIFT)
        return Key::Shift;
    // The position in the table is the enum value: SDLK_UP sits at index 2, which is Key::Up. A
    // new Key therefore needs its keycode at the same position.
    for (std::size_t i = 0; i < kKeycodes.size(); ++i)
        if (kKeycodes[i] == code)
            return static_cast<Key>(i);
    return std::nullopt;
}

// Injected touches come from this made-up touch device and keep their ids.
constexpr SDL_TouchID kInjectedTouchDevice = -2;
// Injected controls belong to this made-up controller.
constexpr SDL_JoystickID kInjectedPad = 1 << 20;

constexpr std::size_t Index(MenuAction action) {
    return static_cast<std::size_t>(action);
}

// Where each menu move comes from besides its keys: the d-pad and the stick, A and B.
struct MenuSource {
    MenuAction action;
    std::array<Key, 2> keys;  // Key::Count for none
    std::array<PadControl, 3> pads;
    // Unfilled entries of pads are zero, which is PadControl::LeftTrigger, so readers must stop at
    // padCount.
    int padCount;
};
// Next and Previous have no row, because they depend on Tab combined with Shift; RefreshMenu works
// them out separately.
constexpr std::array<MenuSource, 6> kMenuSources = {{
    {MenuAction::Up, {Key::Up, Key::Count}, {PadControl::DpadUp, PadControl::StickUp}, 2},
    {MenuAction::Down, {Key::Down, Key::Count}, {PadControl::DpadDown, PadControl::StickDown}, 2},
    {MenuAction::Left, {Key::Left, Key::Count}, {PadControl::DpadLeft, PadControl::StickLeft}, 2},
    {MenuAction::Right,
     {Key::Right, Key::Count},
     {PadControl::DpadRight, PadControl::StickRight},
     2},
    {MenuAction::Accept, {Key::Return, Key::Space}, {PadControl::A}, 1},
    {MenuAction::Back, {Key::Escape, Key::Count}, {PadControl::B, PadControl::Back}, 2},
}};

}  // namespace

Input::Input(bool pollEvents, PadBindings pads)
    : pollEvents_(pollEvents),
      controllers_(std::make_unique<GameControllers>(pollEvents, std::move(pads))) {
    if (!pollEvents_)
        return;
    // A failure is logged and the game goes on with keyboard and touches. The flag records whether
    // the destructor has a subsystem to shut down.
    controllerSubsystem_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllerSubsystem_)
        Log::ErrorLine("Input: game controllers are unavailable: ", SDL_GetError());
}

Input::~Input() {
    // Destroyed by hand, since members would otherwise outlive this body and be torn down after
    // the subsystem had quit.
    controllers_.reset();
    if (controllerSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Input::GetKey(Key key) const {
    return !swallowed_ && held_[Index(key)];
}
bool Input::GetKeyDown(Key key) const {
    return !swallowed_ && !pressesConsumed_ && down_[Index(key)];
}
// Releases stay visible after ConsumePresses; of the two flags, only swallowing hides them.
bool Input::GetKeyUp(Key key) const {
    return !swallowed_ && up_[Index(key)];
}

const std::vector<Touch>& Input::Touches() const {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call. The real touches are kept and show again next frame.
    static const std::vector<Touch> kNone;
    return swallowed_ ? kNone : touches_;
}

bool Input::AnyKeyDown() const {
    return !swallowed_ && !pressesConsumed_ &&
           std::any_of(down_.begin(), down_.end(), [](bool d) { return d; });
}

bool Input::GetMenu(MenuAction action) const {
    return !swallowed_ && menuHeld_[Index(action)];
}

bool Input::GetMenuDown(MenuAction action) const {
    return !swallowed_ && !pressesConsumed_ && menuDown_[Index(action)];
}

// The event is copied as it is, so a pointer inside it must stay valid until BeginFrame has
// handled it.
void Input::Inject(const SDL_Event& event) {
    injected_.push_back(event);
}

// Builds the event that KeyFrom maps back to the same key. Key::Count is not accepted: it would
// index past the table.
void Input::InjectKey(Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = kKeycodes[Index(key)];
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    Inject(event);
}

void Input::InjectPad(PadControl control, bool down) {
    SDL_Event event{};
    // Opposite stick directions share one axis, so the last injected event wins: StickRight down
    // after StickLeft down moves the axis from -32767 to 32767, and releasing either one centres
    // it.
    const auto axis = [&](SDL_GameControllerAxis which, Sint16 full) {
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = kInjectedPad;
        event.caxis.axis = static_cast<Uint8>(which);
        event.caxis.value = down ? full : 0;
    };
    const auto button = [&](SDL_GameControllerButton which) {
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = kInjectedPad;
        event.cbutton.button = static_cast<Uint8>(which);
        event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    };
    // The largest Sint16 whose negative also fits, so both directions reach the same distance from
    // centre.
    constexpr Sint16 kFull = 32767;
    switch (control) {
        case PadControl::LeftTrigger:
            axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, kFull);
            break;
        case PadControl::RightTrigger:
            axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kFull);
            break;
        case PadControl::StickLeft:
            axis(SDL_CONTROLLER_AXIS_LEFTX, -kFull);
            break;
        case PadControl::StickRight:
            axis(SDL_CONTROLLER_AXIS_LEFTX, kFull);
            break;
        case PadControl::StickUp:
            axis(SDL_CONTROLLER_AXIS_LEFTY, -kFull);
            break;
        case PadControl::StickDown:
            axis(SDL_CONTROLLER_AXIS_LEFTY, kFull);
            break;
        case PadControl::DpadLeft:
            button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
            break;
        case PadControl::DpadRight:
            button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
            break;
        case PadControl::DpadUp:
            button(SDL_CONTROLLER_BUTTON_DPAD_UP);
            break;
        case PadControl::DpadDown:
            button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            break;
        case PadControl::A:
            button(SDL_CONTROLLER_BUTTON_A);
            break;
        case PadControl::B:
            button(SDL_CONTROLLER_BUTTON_B);
            break;
        case PadControl::X:
            button(SDL_CONTROLLER_BUTTON_X);
            break;
        case PadControl::Y:
            button(SDL_CONTROLLER_BUTTON_Y);
            break;
        case PadControl::Back:
            button(SDL_CONTROLLER_BUTTON_BACK);
            break;
        case PadControl::Start:
            button(SDL_CONTROLLER_BUTTON_START);
            break;
    }
    Inject(event);
}

void Input::InjectTouch(int id, Vec2 position, TouchPhase phase) {
    if (phase == TouchPhase::Stationary)
        return;
    SDL_Event event{};
    // Id 0 goes through mouse events, so it takes the same path through Handle as a real mouse;
    // other ids become fingers.
    if (id == 0) {
        // SDL mouse positions are whole numbers, so 10.6 becomes 11. Fingers keep their fraction.
        const int x = static_cast<int>(std::lround(position.x));
        const int y = static_cast<int>(std::lround(position.y));
        if (phase == TouchPhase::Moved) {
            event.type = SDL_MOUSEMOTION;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            const bool down = phase == TouchPhase::Began;
            event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
    } else {
        event.type = phase == TouchPhase::Began   ? SDL_FINGERDOWN
                     : phase == TouchPhase::Moved ? SDL_FINGERMOTION
                                                  : SDL_FINGERUP;
        event.tfinger.touchId = kInjectedTouchDevice;
        event.tfinger.fingerId = id;
        // Finger positions are fractions of the window, and Handle multiplies them back: x = 640
        // in a 1280 wide window is sent as 0.5. A resize in between scales the result.
        event.tfinger.x = position.x / static_cast<float>(windowWidth_);
        event.tfinger.y = position.y / static_cast<float>(windowHeight_);
        event.tfinger.pressure = phase == TouchPhase::Ended ? 0.f : 1.f;
    }
    Inject(event);
}

// Listeners cannot be removed, so whatever one captures must live as long as this Input keeps
// handling events.
void Input::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

void Input::SetWindowSize(int width, int height) {
    // At least 1, so that InjectTouch can divide by the size even when a window reports 0.
    windowWidth_ = std::max(width, 1);
    windowHeight_ = std::max(height, 1);
}

void Input::BeginFrame(Engine& engine) {
    swallowed_ = false;
    pressesConsumed_ = false;
    // Just the edges are cleared. held_ and menuHeld_ carry over, as later events are compared
    // against them.
    down_.fill(false);
    up_.fill(false);
    menuDown_.fill(false);
    // Must come before the replay: it removes ended touches, which makes room for a waiting Down
    // from the same source.
    AdvanceTouches();
    // The list is emptied first, since HandlePointer looks in it and may add to it. Down, up, down
    // in one frame gives Began now, Ended in the next frame and Began again in the one after.
    for (const PointerEvent& p : std::exchange(deferred_, {}))
        HandlePointer(p);
    if (pollEvents_) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event, engine);
    }
    // Taking the queue out first means that an event injected by a listener during this loop waits
    // for the next frame instead of disturbing the iteration.
    for (const SDL_Event& event : std::exchange(injected_, {}))
        Handle(event, engine);
}

void Input::Handle(const SDL_Event& event, Engine& engine) {
    // By index: a listener may add another.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        listeners_[i](event);

    switch (event.type) {
        case SDL_QUIT:
            engine.App().Quit();
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat)
                return;
            if (const auto key = KeyFrom(event.key.keysym.sym)) {
                // Records the keyboard alone; RefreshKey then merges in the controllers, and
                // RefreshMenu reads this array directly, so it has to be written first.
                keyboard_[Index(*key)] = event.type == SDL_KEYDOWN;
                RefreshKey(*key);
                RefreshMenu();
            }
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events; those arrive as fingers already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return;
            HandlePointer(
                {{SDL_MOUSE_TOUCHID, 0},
                 event.type == SDL_MOUSEBUTTONDOWN ? PointerEdge::Down : PointerEdge::Up,
                 Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)} *
                     PixelsPerPoint(event.button.windowID)});
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return;
            HandlePointer(
                {{SDL_MOUSE_TOUCHID, 0},
                 PointerEdge::Move,
                 Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} *
                     PixelsPerPoint(event.motion.windowID)});
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
                return;  // the mouse, reported again
            const PointerEdge edge = event.type == SDL_FINGERDOWN ? PointerEdge::Down
                                     : event.type == SDL_FINGERUP ? PointerEdge::Up
                                                                  : PointerEdge::Move;
            HandlePointer({{event.tfinger.touchId, event.tfinger.fingerId},
                           edge,
                           {event.tfinger.x * static_cast<float>(windowWidth_),
                            event.tfinger.y * static_cast<float>(windowHeight_)}});
            return;
        }
        default:
            if (controllers_->Handle(event)) {
                // Bindings can tie one control to several keys, so the whole range is recomputed.
                // SetKey ignores the keys that did not change.
                for (std::size_t k = 0; k < Index(Key::Count); ++k)
                    RefreshKey(static_cast<Key>(k));
                RefreshMenu();
            }
            return;
    }
}

void Input::SetKey(Key key, bool down) {
    const std::size_t k = Index(key);
    if (held_[k] == down)
        return;
    // Edges add up within a frame: a key tapped and released between two frames ends with down_
    // and up_ both set and held_ false, so the tap is not lost.
    held_[k] = down;
    (down ? down_ : up_)[k] = true;
}

// If the keyboard and a controller both hold a key, letting go of one leaves it held and produces
// no up edge.
void Input::RefreshKey(Key key) {
    SetKey(key, keyboard_[Index(key)] || controllers_->Holds(key));
}

void Input::RefreshMenu() {
    auto set = [this](MenuAction action, bool held) {
        bool& was = menuHeld_[Index(action)];
        // Only the rising edge is stored, and it survives a release later in the same frame.
        if (held && !was)
            menuDown_[Index(action)] = true;
        was = held;
    };
    for (const MenuSource& source : kMenuSources) {
        bool held = false;
        // Key::Count marks an empty slot and is tested first, because it would index past
        // keyboard_.
        for (Key key : source.keys)
            held = held || (key != Key::Count && keyboard_[Index(key)]);
        for (int i = 0; i < source.padCount; ++i)
            held = held || controllers_->AnyHolds(source.pads[static_cast<std::size_t>(i)]);
        set(source.action, held);
    }
    // Pressing Shift while Tab is held ends Next and starts Previous, which counts as a new press.
    const bool tab = keyboard_[Index(Key::Tab)];
    const bool shift = keyboard_[Index(Key::Shift)];
    set(MenuAction::Next, tab && !shift);
    set(MenuAction::Previous, tab && shift);
}

void Input::AdvanceTouches() {
    // Runs backwards so that erasing does not shift entries still to be visited. Both vectors lose
    // the same index, which keeps them parallel. An ended touch has been readable for one frame by
    // now.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        if (touches_[i].phase == TouchPhase::Ended) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            touchSources_.erase(touchSources_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        touches_[i].phase = TouchPhase::Stationary;
        touches_[i].deltaPosition = {};
    }
}

void Input::HandlePointer(const PointerEvent& event) {
    // Once one event of a source waits, its later ones must queue behind it, or a move could
    // overtake the lift before it.
    const bool waiting =
        std::any_of(deferred_.begin(), deferred_.end(),
                    [&](const PointerEvent& p) { return p.source == event.source; });
    const auto found = std::find(touchSources_.begin(), touchSources_.end(), event.source);
    // Points into touches_, so it is invalid once emplace_back has run; the Down case uses it only
    // before that.
    Touch* touch =
        found == touchSources_.end() ? nullptr : &touches_[found - touchSources_.begin()];
    const bool phaseTaken =
        touch && ((event.edge == PointerEdge::Down && touch->phase == TouchPhase::Ended) ||
                  (event.edge == PointerEdge::Up && touch->phase == TouchPhase::Began));
    if (waiting || phaseTaken) {
        deferred_.push_back(event);
        return;
    }
    switch (event.edge) {
        case PointerEdge::Down: {
            if (touch)
                return;  // already down
            Touch& added = touches_.emplace_back();
            // The new touch is already in the list with id 0 here, which is harmless to
            // FreeTouchId because its search starts at 1.
            added.id = event.source.device == SDL_MOUSE_TOUCHID ? 0
                       : event.source.device == kInjectedTouchDevice
                           ? static_cast<int>(event.source.finger)
                           : FreeTouchId();
            added.position = event.position;
            added.phase = TouchPhase::Began;
            touchSources_.push_back(event.source);
            return;
        }
        case PointerEdge::Move:
            // A mouse moving with no button down has no touch, so hovering is dropped here.
            if (!touch || touch->phase == TouchPhase::Ended)
                return;
            // Sums the moves of a frame: 10 to 14 to 20 gives a delta of 10.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // A touch that began this frame stays Began even if it moves, so readers do not miss
            // its start.
            if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Moved;
            return;
        case PointerEdge::Up:
            if (!touch || touch->phase == TouchPhase::Ended)
                return;
            // The lift may report a new position, so the last stretch counts as movement too.
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            return;
    }
}

// Gives the smallest unused id from 1 up: with 1 and 3 taken it returns 2. An ended touch keeps
// its id until AdvanceTouches removes it.
int Input::FreeTouchId() const {
    for (int id = 1;; ++id)
        if (std::none_of(touches_.begin(), touches_.end(),
                         [id](const Touch& t) { return t.id == id; }))
            return id;
}

// Mouse events come in window units, which on a high-density display are larger than pixels: 2560
// pixels over 1280 units gives 2. The width's ratio serves both axes, and an unknown window counts
// as 1.
float Input::PixelsPerPoint(Uint32 windowId) const {
    SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window)
        return 1.f;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return width > 0 ? static_cast<float>(windowWidth_) / static_cast<float>(width) : 1.f;
}

}  // namespace engine
