/*
 * Injects SDL controller events into an Input built with ControllerLayout's bindings and checks
 * which game key each control drives. A round is a press, a frame, the checks, then a release and
 * another frame. All rounds share one Input, so a release must take effect before the next press,
 * or the key left held would fail the check on the other keys.
 */
#include "app/ControllerLayout.h"

#include <gtest/gtest.h>

#include <memory>

#include "AppFixture.h"
#include "engine/input/Input.h"

namespace {

using engine::Key;

// Stands for the whole state of one axis: a stick or trigger has no separate release event, so
// letting go is the same event with the value 0.
SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

SDL_Event Button(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

TEST(ControllerLayout, DrivesTheSameKeysAsTheKeyboard) {
    const auto engine = apptest::HeadlessEngine("controller layout test");
    engine->AddSystem(std::make_unique<engine::Input>(false, app::ControllerLayout()));
    auto& input = *engine->GetSystem<engine::Input>();
    // The largest Sint16. Its negative, -32767, still fits the type, so the stick can be pushed
    // fully both ways.
    const Sint16 full = 32767;
    const struct {
        const char* what;
        SDL_Event press;
        SDL_Event release;
        Key key;
    } cases[] = {
        {"right trigger", Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, full),
         Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), Key::Right},
        {"left trigger", Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, full),
         Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), Key::Left},
        {"stick up", Axis(SDL_CONTROLLER_AXIS_LEFTY, -full), Axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
         Key::Up},
        {"stick left", Axis(SDL_CONTROLLER_AXIS_LEFTX, -full), Axis(SDL_CONTROLLER_AXIS_LEFTX, 0),
         Key::Up},
        {"stick down", Axis(SDL_CONTROLLER_AXIS_LEFTY, full), Axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
         Key::Down},
        {"stick right", Axis(SDL_CONTROLLER_AXIS_LEFTX, full), Axis(SDL_CONTROLLER_AXIS_LEFTX, 0),
         Key::Down},
        {"d-pad left", Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
         Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), Key::Up},
        {"d-pad right", Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true),
         Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), Key::Down},
        {"A", Button(SDL_CONTROLLER_BUTTON_A, true), Button(SDL_CONTROLLER_BUTTON_A, false),
         Key::Space},
        {"Start", Button(SDL_CONTROLLER_BUTTON_START, true),
         Button(SDL_CONTROLLER_BUTTON_START, false), Key::P},
        {"B", Button(SDL_CONTROLLER_BUTTON_B, true), Button(SDL_CONTROLLER_BUTTON_B, false),
         Key::Escape},
        {"Back", Button(SDL_CONTROLLER_BUTTON_BACK, true),
         Button(SDL_CONTROLLER_BUTTON_BACK, false), Key::Escape},
    };
    for (const auto& c : cases) {
        input.Inject(c.press);
        engine->Frame();
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.what;
        // GetKey looks at held keys, so a control that drives a second key is caught too, as would
        // a stick pushed up that also held Down.
        for (Key other :
             {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space, Key::P, Key::Escape})
            if (other != c.key) {
                EXPECT_FALSE(input.GetKey(other)) << c.what;
            }
        input.Inject(c.release);
        engine->Frame();
        // Two controls in a row may share a key, as stick up and stick left share Up, so the
        // release has to be seen before the next press can count as new.
        EXPECT_TRUE(input.GetKeyUp(c.key)) << c.what;
    }
}

}  // namespace
