/*
 * Turns SDL controller events into a held-or-not state per controller, and answers key queries
 * from that state through the bindings. Handle is the one way in: it updates the Pad that PadFor
 * finds or makes for the event's instance id, while Holds and AnyHolds read all pads, so two
 * controllers can hold the same key. A Pad with a device owns one SDL reference, given back on
 * removal or destruction.
 */
#include "engine/input/GameControllers.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Between the two thresholds the earlier state stands: at 0.4 a held control stays held (above
// 0.35) and a released one stays released (not above 0.5).
bool PastThreshold(bool wasHeld, float amount) {
    return wasHeld ? amount > GameControllers::kReleaseAt : amount > GameControllers::kPressAt;
}

}  // namespace

GameControllers::GameControllers(bool openDevices, PadBindings bindings)
    : openDevices_(openDevices), bindings_(std::move(bindings)) {}

GameControllers::~GameControllers() {
    for (const Pad& pad : pads_)
        if (pad.device)
            SDL_GameControllerClose(pad.device);
}

bool GameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            // Opening changes no held state; that waits for the controller's own events.
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            // Whatever the controller held is let go with its Pad, without needing button-up
            // events.
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int button = event.cbutton.button;
            // The number indexes the buttons array, so one outside it is dropped before a Pad is
            // looked up or made.
            if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
                return false;
            PadFor(event.cbutton.which).buttons[button] = event.type == SDL_CONTROLLERBUTTONDOWN;
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = PadFor(event.caxis.which);
            const float amount = static_cast<float>(event.caxis.value) / 32767.f;
            // Each direction keeps its own state, and one stick event feeds both with opposite
            // signs: at 0.6 to the right StickRight gets 0.6 and StickLeft gets -0.6, so a stick
            // thrown straight across releases the old side in the same event.
            auto set = [&pad](Analog analog, float towards) {
                pad.analog[analog] = PastThreshold(pad.analog[analog], towards);
            };
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    set(LeftTrigger, amount);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    set(RightTrigger, amount);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTX:
                    set(StickLeft, -amount);
                    set(StickRight, amount);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y axis points down
                    set(StickUp, -amount);
                    set(StickDown, amount);
                    break;
                default:
                    return false;
            }
            return true;
        }
        default:
            return false;
    }
}

bool GameControllers::Holds(Key key) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const PadBinding& binding) {
        return binding.key == key && std::any_of(pads_.begin(), pads_.end(), [&](const Pad& pad) {
                   return PadHolds(pad, binding.control);
               });
    });
}

bool GameControllers::AnyHolds(PadControl control) const {
    return std::any_of(pads_.begin(), pads_.end(),
                       [&](const Pad& pad) { return PadHolds(pad, control); });
}

bool GameControllers::PadHolds(const Pad& pad, PadControl control) {
    const auto& b = pad.buttons;
    const auto& a = pad.analog;
    switch (control) {
        case PadControl::LeftTrigger:
            return a[LeftTrigger];
        case PadControl::RightTrigger:
            return a[RightTrigger];
        case PadControl::StickLeft:
            return a[StickLeft];
        case PadControl::StickRight:
            return a[StickRight];
        case PadControl::StickUp:
            return a[StickUp];
        case PadControl::StickDown:
            return a[StickDown];
        case PadControl::DpadLeft:
            return b[SDL_CONTROLLER_BUTTON_DPAD_LEFT];
        case PadControl::DpadRight:
            return b[SDL_CONTROLLER_BUTTON_DPAD_RIGHT];
        case PadControl::DpadUp:
            return b[SDL_CONTROLLER_BUTTON_DPAD_UP];
        case PadControl::DpadDown:
            return b[SDL_CONTROLLER_BUTTON_DPAD_DOWN];
        case PadControl::A:
            return b[SDL_CONTROLLER_BUTTON_A];
        case PadControl::B:
            return b[SDL_CONTROLLER_BUTTON_B];
        case PadControl::X:
            return b[SDL_CONTROLLER_BUTTON_X];
        case PadControl::Y:
            return b[SDL_CONTROLLER_BUTTON_Y];
        case PadControl::Back:
            return b[SDL_CONTROLLER_BUTTON_BACK];
        case PadControl::Start:
            return b[SDL_CONTROLLER_BUTTON_START];
    }
    return false;
}

GameControllers::Pad& GameControllers::PadFor(SDL_JoystickID id) {
    for (Pad& pad : pads_)
        if (pad.id == id)
            return pad;
    // Events can come from a controller that was never opened, so its Pad starts with no device.
    // Adding to the vector may move the others, so a returned reference lasts only until the next
    // addition or removal.
    Pad& pad = pads_.emplace_back();
    pad.id = id;
    return pad;
}

void GameControllers::Open(int deviceIndex) {
    if (!openDevices_)
        return;
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (!device) {
        Log::ErrorLine("Input: cannot open game controller ", deviceIndex, ": ", SDL_GetError());
        return;
    }
    // The added event carries a device index, while later events carry the instance id, so pads
    // are keyed by the latter.
    Pad& pad = PadFor(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device)));
    if (pad.device) {
        SDL_GameControllerClose(device);  // already open; drop the reference SDL added
        return;
    }
    pad.device = device;
}

void GameControllers::Close(SDL_JoystickID id) {
    std::erase_if(pads_, [id](const Pad& pad) {
        if (pad.id != id)
            return false;
        // Pad has no destructor of its own to do this, so the device is closed just before the
        // entry is erased.
        if (pad.device)
            SDL_GameControllerClose(pad.device);
        return true;
    });
}

}  // namespace engine
