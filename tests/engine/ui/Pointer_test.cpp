/*
 * Checks which UI element a touch hits and which events it then receives. The fixture loads scene
 * 0 and runs a frame; the tests then send touches in output pixels and read the event names that
 * PointerLog collected, along with the state of the Button on the same object. A touch keeps its
 * id from Began to Ended, and that id ties it to the control it pressed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using uitest::PointerLog;

class PointerTest : public ::testing::Test {
  protected:
    PointerTest() : world_(uitest::MakeWorld()) {
        // An ASSERT cannot be used in a constructor because it returns from the function, so a
        // failed load is only recorded here.
        EXPECT_FALSE(world_.engine->LoadSceneNow(0).has_value());
        world_.engine->Frame();
    }

    uitest::UiWorld world_;
};

TEST_F(PointerTest, AnchoredButtonsAreHitWhereTheyAreDrawnAtEverySize) {
    struct Case {
        int width, height;
        Vec2 point;
        const char* hit;  // empty: no UI there
    };
    // The canvas keeps 1280x720 proportions: at 1024x768 one unit is sqrt(0.8 * 1.0667)
    // = 0.9238 pixels, so the pause button (200x100, 20 in from the top-right corner) spans
    // x 820.8..1005.5, y 18.5..110.9 and the gas pedal (160 square, 40 in from the bottom-right)
    // x 838.7..986.5, y 583.2..731.0.
    const Case cases[] = {
        {1280, 720, {1061, 21}, "Pause"},  {1280, 720, {1259, 119}, "Pause"},
        {1280, 720, {1059, 60}, ""},       {1280, 720, {1200, 121}, ""},
        {1280, 720, {1081, 679}, "Gas"},   {1280, 720, {41, 521}, "Brake"},
        {1280, 720, {640, 360}, ""},       {1024, 768, {822, 20}, "Pause"},
        {1024, 768, {1004, 110}, "Pause"}, {1024, 768, {819, 60}, ""},
        {1024, 768, {1007, 60}, ""},       {1024, 768, {840, 730}, "Gas"},
        {1024, 768, {840, 582}, ""},       {1024, 768, {38, 584}, "Brake"},
    };
    // The points lie about a pixel or two inside or outside an edge. At 1280x720 the scale is 1
    // and the pause button spans x 1060..1260, so 1061 hits it and 1059 misses.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.width << "x" << c.height << " at " << c.point.x << "," << c.point.y);
        // The frame after the resize lets the layout follow the new size before the hit test.
        world_.ui->SetScreenSize(c.width, c.height);
        world_.engine->Frame();
        const engine::Graphic* g = world_.ui->GraphicAt(c.point);
        // A null graphic becomes an empty name, which matches the cases with no UI at the point.
        EXPECT_EQ(g ? g->GetObject().Name() : std::string(), c.hit);
    }
}

TEST_F(PointerTest, AHeldControlStaysHeldWhenThePointerSlidesOffUntilItGoesUp) {
    auto& pedal = world_.Get<PointerLog>("Canvas/Gas");
    auto& button = world_.Get<engine::Button>("Canvas/Gas");
    world_.Touch(1, {1100, 600}, TouchPhase::Began);
    EXPECT_TRUE(world_.ui->IsPointerOverUi());
    world_.Touch(1, {640, 360}, TouchPhase::Moved);
    // Being over the UI and holding a control are separate: the finger has left the pedal, yet the
    // button stays pressed.
    EXPECT_FALSE(world_.ui->IsPointerOverUi(1));
    EXPECT_EQ(pedal.events, (std::vector<std::string>{"Enter", "Down", "Exit"}));
    EXPECT_TRUE(button.IsPressed());
    world_.Touch(1, {600, 300}, TouchPhase::Moved);
    world_.engine->Frame();
    EXPECT_TRUE(button.IsPressed());
    world_.Touch(1, {600, 300}, TouchPhase::Ended);
    // The release still reaches the pedal although it happens elsewhere, but no Click follows
    // because the finger is no longer over it.
    EXPECT_EQ(pedal.events, (std::vector<std::string>{"Enter", "Down", "Exit", "Up"}));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(PointerTest, FingersHoldControlsIndependently) {
    auto& gas = world_.Get<PointerLog>("Canvas/Gas");
    auto& brake = world_.Get<PointerLog>("Canvas/Brake");
    // Both touches are injected before a single frame, so the two presses arrive together.
    world_.input->InjectTouch(1, {1100, 600}, TouchPhase::Began);
    world_.input->InjectTouch(2, {100, 600}, TouchPhase::Began);
    world_.engine->Frame();
    auto& counter = world_.Get<uitest::Counter>("Target");
    EXPECT_EQ(counter.value, 10);  // the brake's hold button binds its press...
    world_.Touch(2, {110, 610}, TouchPhase::Ended);
    EXPECT_EQ(counter.value, 11);  // ...and its release
    // Lifting finger 2 must add nothing to the log of the pedal that finger 1 still holds.
    EXPECT_EQ(gas.events, (std::vector<std::string>{"Enter", "Down"}));
    // A release over the control gives Up and then Click; Exit follows because a lifted finger is
    // over nothing.
    EXPECT_EQ(brake.events, (std::vector<std::string>{"Enter", "Down", "Up", "Click", "Exit"}));
    world_.Touch(1, {1110, 610}, TouchPhase::Ended);
    EXPECT_EQ(gas.events, (std::vector<std::string>{"Enter", "Down", "Up", "Click", "Exit"}));
}

}  // namespace
