/*
 * Runs the input system inside a headless engine and feeds it made-up keyboard, controller, touch
 * and mouse events. Injected events wait in a queue until Frame, which turns them into the key and
 * touch state the tests then read. Press and release edges and touch deltas describe a single
 * frame, so the number of Frame calls between an event and its check matters. The fixture's
 * controller bindings decide which keys the pad tests may expect.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"

namespace {

using engine::Key;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

class InputTest : public ::testing::Test {
  protected:
    InputTest() {
        engine::EngineOptions options;
        options.headless = true;
        options.profilePath = ":memory:";
        // An empty scene list is enough here, since the tests need only the frame loop and the
        // input system.
        engine_ = std::make_unique<engine::Engine>(
            engine::ProjectSettings::FromJson({{"scenes", engine::Json::array()}}, "input test"),
            std::move(options));
        // The engine takes ownership of the input system, so its own Frame drives it. Two buttons
        // share Escape, to let a test show that several controls may be bound to one key.
        engine_->AddSystem(std::make_unique<engine::Input>(
            false, engine::PadBindings{{engine::PadControl::RightTrigger, Key::Right},
                                       {engine::PadControl::B, Key::Escape},
                                       {engine::PadControl::X, Key::Escape}}));
        // Borrowed from the engine and valid only as long as engine_ lives.
        input_ = engine_->GetSystem<engine::Input>();
    }

    void Frame() { engine_->Frame(); }

    // Returns null when no touch has this id. The pointer leads into the current touch list, so
    // look it up again after each Frame.
    const Touch* TouchWithId(int id) const {
        for (const Touch& t : input_->Touches())
            if (t.id == id)
                return &t;
        return nullptr;
    }

    // Zero initialisation leaves the repeat flag at 0, so the event counts as a real press unless
    // a test sets the flag.
    static SDL_Event KeyEvent(SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        return e;
    }
    // The pad number tells controllers apart; tests that need only one leave it at 0.
    static SDL_Event Axis(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID pad = 0) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = value;
        return e;
    }
    static SDL_Event Button(SDL_GameControllerButton button, bool down, SDL_JoystickID pad = 0) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    }

    std::unique_ptr<engine::Engine> engine_;
    engine::Input* input_ = nullptr;
};

TEST_F(InputTest, KeyGoesDownIsHeldAndGoesUpAcrossFrames) {
    input_->InjectKey(Key::Right, true);
    Frame();
    EXPECT_TRUE(input_->GetKeyDown(Key::Right));
    EXPECT_TRUE(input_->GetKey(Key::Right));
    EXPECT_FALSE(input_->GetKeyUp(Key::Right));
    EXPECT_TRUE(input_->AnyKeyDown());
    EXPECT_FALSE(input_->GetKey(Key::Left));

    // No new event arrives before this frame: the press edge has to vanish by itself while the key
    // stays held.
    Frame();
    EXPECT_FALSE(input_->GetKeyDown(Key::Right));
    EXPECT_TRUE(input_->GetKey(Key::Right));
    EXPECT_FALSE(input_->AnyKeyDown());

    // What SDL sends while a key is held down: another key-down event, marked as a repeat.
    SDL_Event repeat = KeyEvent(SDLK_RIGHT, true);
    repeat.key.repeat = 1;
    input_->Inject(repeat);
    Frame();
    EXPECT_FALSE(input_->GetKeyDown(Key::Right)) << "key repeat is not a new press";

    input_->InjectKey(Key::Right, false);
    Frame();
    EXPECT_TRUE(input_->GetKeyUp(Key::Right));
    EXPECT_FALSE(input_->GetKey(Key::Right));

    Frame();
    EXPECT_FALSE(input_->GetKeyUp(Key::Right));

    // A press and release inside one frame shows both edges and leaves the key up.
    input_->InjectKey(Key::Space, true);
    // Both events reach the same frame. Looking only at the final state would lose the tap, since
    // the key is up before and after.
    input_->InjectKey(Key::Space, false);
    Frame();
    EXPECT_TRUE(input_->GetKeyDown(Key::Space));
    EXPECT_TRUE(input_->GetKeyUp(Key::Space));
    EXPECT_FALSE(input_->GetKey(Key::Space));
}

TEST_F(InputTest, SdlKeysMapToGameKeys) {
    // Two codes lead to Escape: the Escape key and SDLK_AC_BACK, which is what the Android back
    // button sends.
    const struct {
        SDL_Keycode code;
        Key key;
    } cases[] = {{SDLK_AC_BACK, Key::Escape},  {SDLK_ESCAPE, Key::Escape},
                 {SDLK_KP_ENTER, Key::Return}, {SDLK_p, Key::P},
                 {SDLK_F11, Key::F11},         {SDLK_RALT, Key::RightAlt}};
    for (const auto& c : cases) {
        input_->Inject(KeyEvent(c.code, true));
        Frame();
        EXPECT_TRUE(input_->GetKeyDown(c.key)) << SDL_GetKeyName(c.code);
        // Let go before the next row, as the first two share a key and the second press would
        // otherwise bring no new edge.
        input_->Inject(KeyEvent(c.code, false));
        Frame();
        EXPECT_TRUE(input_->GetKeyUp(c.key)) << SDL_GetKeyName(c.code);
    }
    // Q belongs to no game key, so it must not count as any key either.
    input_->Inject(KeyEvent(SDLK_q, true));
    Frame();
    EXPECT_FALSE(input_->AnyKeyDown());
}

TEST_F(InputTest, ListenersSeeRawEventsAndQuitAsksTheAppToQuit) {
    std::vector<Uint32> seen;
    // The listener holds a reference to seen, so seen has to outlive each Frame that delivers
    // events.
    input_->AddEventListener([&seen](const SDL_Event& e) { seen.push_back(e.type); });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input_->InjectKey(Key::P, true);
    input_->Inject(quit);
    EXPECT_TRUE(seen.empty()) << "injected events wait for the next frame";
    Frame();
    // Listeners get the events in the order they were injected, and a key injected by game key
    // reaches them as an SDL event too.
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_KEYDOWN, SDL_QUIT}));
    EXPECT_TRUE(engine_->App().QuitRequested());
}

TEST_F(InputTest, ControllersHoldOnlyTheKeysTheyAreBound) {
    // The fixture binds the right trigger to Right, and B and X both to Escape.
    const Sint16 full = 32767;
    const struct {
        const char* what;
        SDL_Event press;
        SDL_Event release;
        // Empty for a control without a binding, in which case no key at all may be held.
        std::optional<Key> key;
    } cases[] = {
        {"right trigger", Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, full),
         Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0), Key::Right},
        {"B", Button(SDL_CONTROLLER_BUTTON_B, true), Button(SDL_CONTROLLER_BUTTON_B, false),
         Key::Escape},
        {"X", Button(SDL_CONTROLLER_BUTTON_X, true), Button(SDL_CONTROLLER_BUTTON_X, false),
         Key::Escape},
        {"left trigger, unbound", Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, full),
         Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0), std::nullopt},
        {"A, unbound", Button(SDL_CONTROLLER_BUTTON_A, true),
         Button(SDL_CONTROLLER_BUTTON_A, false), std::nullopt},
    };
    for (const auto& c : cases) {
        input_->Inject(c.press);
        Frame();
        if (c.key) {
            EXPECT_TRUE(input_->GetKeyDown(*c.key)) << c.what;
        }
        // Comparing a key with an empty optional always gives "different", so for the unbound
        // controls this loop checks every key.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            if (static_cast<Key>(k) != c.key) {
                EXPECT_FALSE(input_->GetKey(static_cast<Key>(k))) << c.what << " holds key " << k;
            }
        // Needed before the next row: B and X both hold Escape, and X could show no new press
        // while B was still down.
        input_->Inject(c.release);
        Frame();
        if (c.key) {
            EXPECT_TRUE(input_->GetKeyUp(*c.key)) << c.what;
        }
    }
}

TEST_F(InputTest, TriggerThresholdHasHysteresisAndSourcesShareAKey) {
    // Scales a fraction to SDL's axis range, where 32767 is fully pressed: 0.4 gives 13106 and 0.6
    // gives 19660.
    const auto at = [](float fraction) { return static_cast<Sint16>(fraction * 32767.f); };
    input_->Inject(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, at(0.4f)));
    Frame();
    EXPECT_FALSE(input_->GetKey(Key::Right)) << "a light touch of the trigger is not gas";
    input_->Inject(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, at(0.6f)));
    Frame();
    EXPECT_TRUE(input_->GetKeyDown(Key::Right));
    // The same 0.4 that did not press the key now keeps it held. Pressing therefore takes more
    // than letting go, and a trigger resting near one threshold does not make the key flicker.
    input_->Inject(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, at(0.4f)));
    Frame();
    EXPECT_TRUE(input_->GetKey(Key::Right)) << "easing off a little keeps the gas on";

    // The keyboard holds the key too: releasing the trigger leaves it held.
    input_->InjectKey(Key::Right, true);
    // Keyboard and trigger change in the same frame, yet no release edge may appear, because one
    // source still holds the key.
    input_->Inject(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    Frame();
    EXPECT_TRUE(input_->GetKey(Key::Right));
    EXPECT_FALSE(input_->GetKeyUp(Key::Right));

    // A second controller holds it after the keyboard lets go; removing that controller ends it.
    input_->Inject(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, at(1.f), 7));
    // The first pad's trigger is already at 0, so from here pad 7 alone holds the key.
    input_->InjectKey(Key::Right, false);
    Frame();
    EXPECT_TRUE(input_->GetKey(Key::Right));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal, SDL gives the controller's instance id, the same number its axis events
    // carry. No axis event returns the trigger to 0, so the removal itself has to drop what the
    // pad held.
    removed.cdevice.which = 7;
    input_->Inject(removed);
    Frame();
    EXPECT_TRUE(input_->GetKeyUp(Key::Right));
}

TEST_F(InputTest, TwoTouchesMoveWithDeltasAndPhases) {
    input_->InjectTouch(1, {100, 100}, TouchPhase::Began);
    input_->InjectTouch(2, {200, 300}, TouchPhase::Began);
    Frame();
    ASSERT_EQ(input_->Touches().size(), 2u);
    EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Began);
    EXPECT_EQ(TouchWithId(2)->position, (Vec2{200, 300}));

    // Two moves in one frame add up: from (100, 100) by way of (104, 98) to (110, 95) the delta is
    // (10, -5), not the last step of (6, -3).
    input_->InjectTouch(1, {104, 98}, TouchPhase::Moved);
    input_->InjectTouch(1, {110, 95}, TouchPhase::Moved);
    Frame();
    const Touch* first = TouchWithId(1);
    EXPECT_EQ(first->phase, TouchPhase::Moved);
    EXPECT_NEAR(first->deltaPosition.x, 10.f, 1e-3f);
    EXPECT_NEAR(first->deltaPosition.y, -5.f, 1e-3f);
    // Touch 2 had no event this frame; it stays in the list and goes from Began to Stationary.
    EXPECT_EQ(TouchWithId(2)->phase, TouchPhase::Stationary);
    EXPECT_EQ(TouchWithId(2)->deltaPosition, (Vec2{0, 0}));

    Frame();
    EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(TouchWithId(1)->deltaPosition, (Vec2{0, 0})) << "deltas cover one frame only";

    // An ended touch stays listed for one frame, so that the game can see the Ended phase, and is
    // dropped in the next.
    input_->InjectTouch(1, {110, 95}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(input_->Touches().size(), 2u);
    Frame();
    ASSERT_EQ(input_->Touches().size(), 1u);
    EXPECT_EQ(input_->Touches()[0].id, 2);
}

TEST_F(InputTest, DeviceFingersArriveInWindowPixelsWithFreeIds) {
    // SDL reports fingers as fractions of the window, so a size is needed to get pixels: 0.25 *
    // 800 = 200 and 0.5 * 600 = 300.
    input_->SetWindowSize(800, 600);
    // Takes id 1 first, so that the device finger has to be given another one.
    input_->InjectTouch(1, {10, 10}, TouchPhase::Began);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 3;
    // A device's finger number can be large; the game sees the small id assigned to it instead.
    finger.tfinger.fingerId = 90001;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.5f;
    input_->Inject(finger);
    Frame();
    ASSERT_EQ(input_->Touches().size(), 2u);
    const Touch* device = TouchWithId(2);
    ASSERT_NE(device, nullptr) << "the device finger takes the lowest free id";
    EXPECT_FLOAT_EQ(device->position.x, 200.f);
    EXPECT_FLOAT_EQ(device->position.y, 300.f);

    // The event is reused with the same touch and finger numbers, so it continues the touch with
    // id 2. Its own dx field stays 0: the delta of 200 comes from the positions, (0.5 - 0.25) *
    // 800.
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.5f;
    input_->Inject(finger);
    Frame();
    EXPECT_EQ(TouchWithId(2)->phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(TouchWithId(2)->deltaPosition.x, 200.f);
}

TEST_F(InputTest, MouseIsTouchZero) {
    input_->InjectTouch(0, {40, 50}, TouchPhase::Began);
    Frame();
    ASSERT_EQ(input_->Touches().size(), 1u);
    EXPECT_EQ(input_->Touches()[0].id, 0);
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Began);

    input_->InjectTouch(0, {45, 47}, TouchPhase::Moved);
    Frame();
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input_->Touches()[0].deltaPosition, (Vec2{5, -3}));

    input_->InjectTouch(0, {45, 47}, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Ended);
    // No touch is active by now, so a move alone must not start one.
    input_->InjectTouch(0, {60, 60}, TouchPhase::Moved);  // hovering, no button
    Frame();
    EXPECT_TRUE(input_->Touches().empty());

    // SDL's mouse copies of touch events are not a second pointer.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    input_->Inject(copy);
    Frame();
    EXPECT_TRUE(input_->Touches().empty());
}

TEST_F(InputTest, TapInsideOneFrameBeginsThenEndsNextFrame) {
    // Three events for one id in a single frame are spread over three frames, Began, Ended and
    // Began again, because a touch shows only one phase per frame. Handling them all at once would
    // hide the first tap.
    input_->InjectTouch(0, {30, 30}, TouchPhase::Began);
    input_->InjectTouch(0, {30, 30}, TouchPhase::Ended);
    input_->InjectTouch(0, {80, 80}, TouchPhase::Began);  // a second quick tap
    Frame();
    ASSERT_EQ(input_->Touches().size(), 1u);
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(input_->Touches().size(), 1u);
    EXPECT_EQ(input_->Touches()[0].phase, TouchPhase::Began);
    // The second tap keeps its own position even though it was held back for two frames.
    EXPECT_EQ(input_->Touches()[0].position, (Vec2{80, 80}));
}

}  // namespace
