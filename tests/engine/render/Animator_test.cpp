/*
 * Checks that an animator moves between states on a bool parameter, that its clips set position
 * and colour, and that faulty controller data is reported by place. The fixture builds one object
 * with a sprite and an animator sharing a door controller. The data test needs no engine and feeds
 * JSON straight to the parser.
 */
#include "engine/render/Animator.h"
#include "RenderFixture.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

class AnimatorTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Start();
        object_ = &E().CreateObject("Door");
        sprite_ = &object_->AddComponent<engine::SpriteRenderer>();
        animator_ = &object_->AddComponent<engine::Animator>();
        animator_->controller = E().GetAssets().Load<engine::AnimatorController>("anims/door.json");
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // the controller unchecked.
        ASSERT_TRUE(animator_->controller);
        E().Frame();
    }

    // The engine owns all three; they dangle once TearDown has destroyed it.
    engine::Object* object_ = nullptr;
    engine::SpriteRenderer* sprite_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, BoolParameterDrivesTransitionsAndClipsKeyThePose) {
    EXPECT_EQ(animator_->CurrentState(), "Closed");
    animator_->SetBool("open", true);
    E().Frame();
    EXPECT_EQ(animator_->CurrentState(), "Open");

    animator_->Restart();
    EXPECT_EQ(animator_->CurrentState(), "Closed");
    EXPECT_FALSE(animator_->GetBool("open")) << "restart puts parameters back";
    // Restart has cleared the parameter, so it must be set again.
    animator_->SetBool("open", true);
    // A step of zero lets the transition happen before any clip time is counted.
    animator_->Advance(0.f);
    animator_->Advance(0.5f);
    EXPECT_FLOAT_EQ(object_->LocalPosition().x, 1.f);
    EXPECT_TRUE(Near(sprite_->color, {0.5f, 0, 0.5f, 1}));

    // The way back waits for the clip to finish.
    animator_->SetBool("open", false);
    // Open has now run 0.5 + 0.1 = 0.6 seconds and must hold; the next 0.5 brings it to 1.1, past
    // the clip's end.
    animator_->Advance(0.1f);
    EXPECT_EQ(animator_->CurrentState(), "Open");
    animator_->Advance(0.5f);
    EXPECT_EQ(animator_->CurrentState(), "Closed");
    EXPECT_FLOAT_EQ(object_->LocalPosition().x, 0.f);
}

TEST_F(AnimatorTest, UnknownParameterIsReportedAndIgnored) {
    // Must exist before the call whose error it is to catch.
    engine::LogCapture log;
    animator_->SetBool("shut", true);
    EXPECT_TRUE(log.ContainsError("Door: the animator has no parameter 'shut'"));
    EXPECT_FALSE(animator_->GetBool("shut"));
}

TEST(AnimatorControllerData, BadDataNamesThePlace) {
    const struct {
        const char* json;
        const char* pointer;
    } cases[] = {
        {R"({"states": []})", "/states"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "/transitions/0/to"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "Any", "to": "A",
             "when": {"go": true}}]})",
         "/transitions/0/when/go"},
        {R"({"states": [{"name": "A", "clip": {"position": [[1, 0, 0], [0, 1, 1]]}}]})",
         "/states/0/clip/position/1"},
        {R"({"states": [{"name": "A", "clip": {"rotation": [[0, "x"]]}}]})",
         "/states/0/clip/rotation/0/1"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "/defaultState"},
    };
    for (const auto& c : cases) {
        try {
            engine::AnimatorController::FromJson(engine::Json::parse(c.json), "door.json");
            // This failure is not fatal, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "door.json");
            EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        }
    }
}

}  // namespace
}  // namespace rendertest
