/*
 * Runs the hint twice, with touch forced off and then on, and checks that one frame is enough for
 * the Text on the same object to take the hint's `keys` line or its `touch` line.
 */
#include "engine/ui/InputHint.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

namespace {

TEST(InputHint, TheLineTellsHowToPlayWithKeysOrWithFingers) {
    for (const bool touch : {false, true}) {
        auto world = uitest::MakeWorld();
        world.engine->App().SetTouchOverride(touch);
        ASSERT_FALSE(world.engine->LoadSceneNow(0).has_value());
        engine::Object& line = world.engine->CreateObject("Hint");
        auto& text = line.AddComponent<engine::Text>();
        auto hint = std::make_unique<engine::InputHint>();
        hint->keys = "Keys: arrows";
        hint->touch = "Touch: hold the buttons";
        line.AddComponent(std::move(hint));
        world.engine->Frame();
        EXPECT_EQ(text.text, touch ? "Touch: hold the buttons" : "Keys: arrows");
    }
}

}  // namespace
