/*
 * Clicks buttons and toggles through injected touches and checks which bound operations run on a
 * Counter component. Most of the worlds load scene 0, whose "Canvas/Pause" button is bound to the
 * Counter on "Target"; the last test instead builds scenes from inline JSON and checks the errors
 * they raise. A scene has to be loaded before Get() is used, because Get() dereferences what it
 * finds.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::TouchPhase;

// The pause button's binding adds 3, so the counter tells a single call from none or two.
TEST(Button, AClickCallsTheBoundOperationWithItsArgumentOnlyWhileInteractable) {
    auto world = uitest::MakeWorld();
    ASSERT_FALSE(world.engine->LoadSceneNow(0).has_value());
    auto& counter = world.Get<uitest::Counter>("Target");
    auto& pause = world.Get<engine::Button>("Canvas/Pause");
    // Touch() runs a frame itself, so the press and the release reach the UI in separate frames.
    const auto click = [&](engine::Vec2 down, engine::Vec2 up) {
        world.Touch(0, down, TouchPhase::Began);
        world.Touch(0, up, TouchPhase::Ended);
    };
    click({1100, 50}, {1120, 60});
    EXPECT_EQ(counter.value, 3);
    click({1100, 50}, {640, 360});  // let go elsewhere: no click
    EXPECT_EQ(counter.value, 3);
    pause.interactable = false;
    click({1100, 50}, {1100, 50});
    EXPECT_EQ(counter.value, 3);
    EXPECT_FALSE(pause.IsPressed());
}

// Click() is called directly, without a touch, so the test exercises the binding alone. The
// message counts bindings from zero.
TEST(Button, ABindingWhoseTargetIsGoneIsReportedNotCalled) {
    auto world = uitest::MakeWorld();
    ASSERT_FALSE(world.engine->LoadSceneNow(0).has_value());
    world.engine->Destroy(*world.engine->Find("Target"));
    world.engine->Frame();
    engine::LogCapture log;
    world.Get<engine::Button>("Canvas/Pause").Click();
    EXPECT_TRUE(log.ContainsError("Canvas/Pause: the target of binding 0 is gone"));
}

TEST(Toggle, AClickFlipsItShowsItsCheckmarkAndCallsItsBindings) {
    auto world = uitest::MakeWorld();
    ASSERT_FALSE(world.engine->LoadSceneNow(0).has_value());
    auto& counter = world.Get<uitest::Counter>("Target");
    // The pause button's place, taken over by a toggle with a checkmark child.
    engine::Object& pause = *world.engine->Find("Canvas/Pause");
    // With the button gone, its own binding no longer adds 3 to the counter, and the total comes
    // from the toggle alone.
    world.engine->Destroy(*pause.GetComponent<engine::Button>());
    auto& toggle = pause.AddComponent<engine::Toggle>();
    auto& mark = world.engine->CreateObject("Mark", &pause).AddComponent<engine::Image>();
    // The mark is a child of the toggle's object, so it must not catch the touches meant for the
    // toggle.
    mark.raycastTarget = false;
    toggle.checkmark = &mark;
    // A binding built by hand holds the component, the operation looked up in the type registry
    // and the argument.
    toggle.onValueChanged.push_back(
        {&counter, world.engine->GetRegistry().Find("Counter")->FindOperation("Add"), 10});
    world.engine->Frame();
    EXPECT_TRUE(mark.Enabled());
    // The toggle starts on, so the first click turns it off and the second on again.
    for (const bool expected : {false, true}) {
        world.Touch(0, {1100, 50}, TouchPhase::Began);
        world.Touch(0, {1100, 50}, TouchPhase::Ended);
        EXPECT_EQ(toggle.isOn, expected);
        EXPECT_EQ(mark.Enabled(), expected);
    }
    // The binding runs on both flips with its fixed argument: 2 * 10 = 20.
    EXPECT_EQ(counter.value, 20);
    // Setting the value it already has is no change, so the bindings stay silent.
    toggle.SetIsOn(true);
    EXPECT_EQ(counter.value, 20);
}

TEST(Button, BadBindingsInSceneDataNameTheFileAndThePlace) {
    struct Case {
        const char* binding;
        const char* pointer;
        const char* problem;
    };
    // The expected pointers follow the scene text below: object 1 is "Play", its component 1 is
    // the Button after the Image, and onClick/0 is the binding. They end at the member at fault,
    // or at the binding itself when that is not an object.
    const Case cases[] = {
        {R"({"object": "Target", "component": "Counter", "operation": "Jump"})",
         "/objects/1/components/1/onClick/0/operation", "Counter has no operation 'Jump'"},
        {R"({"object": "Target", "component": "Counter", "operation": "Bump", "argument": 2})",
         "/objects/1/components/1/onClick/0/argument", "Counter.Bump takes no argument"},
        {R"({"object": "Nobody", "component": "Counter", "operation": "Bump"})",
         "/objects/1/components/1/onClick/0/object", "no object at 'Nobody'"},
        {R"({"object": "Target", "component": "Button", "operation": "Bump"})",
         "/objects/1/components/1/onClick/0/component", "'Target' has no Button component"},
        {R"("Target.Bump")", "/objects/1/components/1/onClick/0", "expected {object"},
    };
    auto world = uitest::MakeWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        const auto scene = engine::Json::parse(
            std::string(R"({"objects": [{"name": "Target", "components": [{"type": "Counter"}]},
                {"name": "Play", "components": [{"type": "Image"},
                 {"type": "Button", "onClick": [)") +
            c.binding + "]}]}]}");
        // The file name is only a label for the errors; the scene is already parsed.
        engine::SceneBuilder builder(*world.engine, "menu.json");
        try {
            builder.BuildScene(scene);
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), "menu.json");
            EXPECT_EQ(error.Pointer(), c.pointer);
            // The problem is matched as a substring, so a case may give just the start of a
            // message.
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
}

}  // namespace
