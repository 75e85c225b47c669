/*
 * Drives the focus navigator with injected keys, pad controls and touches, and watches which
 * control holds the focus, whether its ring shows and what the counter adds up to. An injected
 * input takes effect only when a frame runs, so the helpers run one frame with it down and another
 * with it up. The panel's main action, B2, has the focus from the start, which is why the first
 * move in a test sets out from there. Different amounts per button let the counter tell which one
 * was chosen.
 */
#include "engine/ui/FocusNavigator.h"

#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Selectable.h"

namespace {

using engine::Key;
using engine::PadControl;

// The menu scene: buttons B1 B2 over B3 B4, an Open button under them that shows a dialog with
// Ok and Close over the panel. Each B adds its number to the counter, Ok adds 100.
class FocusNavigatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(world_.engine->LoadSceneNow(1).has_value());
        world_.engine->Frame();
        navigator_ = world_.engine->GetSystem<engine::FocusNavigator>();
    }

    // Leaves the key released and that release already seen by a frame, so the next press of the
    // same key counts as a new one.
    void Press(Key key) {
        world_.input->InjectKey(key, true);
        world_.engine->Frame();
        world_.input->InjectKey(key, false);
        world_.engine->Frame();
    }
    void PressPad(PadControl control) {
        world_.input->InjectPad(control, true);
        world_.engine->Frame();
        world_.input->InjectPad(control, false);
        world_.engine->Frame();
    }
    // The object name of the focused control, "" for none.
    std::string Focused() const {
        const engine::Selectable* focused = navigator_->Focused();
        return focused ? focused->GetObject().Name() : "";
    }
    int Counter() { return world_.Get<uitest::Counter>("Target").value; }

    uitest::UiWorld world_ = uitest::MakeWorld();
    engine::FocusNavigator* navigator_ = nullptr;
};

TEST_F(FocusNavigatorTest, ReturnAloneChoosesThePanelsMainActionWithoutShowingTheRing) {
    Press(Key::Return);
    EXPECT_EQ(Counter(), 2);
    EXPECT_FALSE(navigator_->RingShown());
    EXPECT_FALSE(world_.input->GetKeyDown(Key::Return));
    // After Press the key is up again, so the check above could not see a press left over for the
    // game. Here the key is still down in the very frame that took it.
    world_.input->InjectKey(Key::Return, true);
    world_.engine->Frame();
    EXPECT_FALSE(world_.input->GetKeyDown(Key::Return)) << "the menu used the press";
    world_.input->InjectKey(Key::Return, false);
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestControlThatWayAndStopAtTheEdge) {
    // Open lies under both columns, and going up from it picks B3, not the B4 the focus came from:
    // the nearest control decides, not the path taken. A move with nothing further that way leaves
    // the focus in place.
    const struct {
        Key key;
        const char* then;
    } steps[] = {{Key::Left, "B1"},  {Key::Left, "B1"},   {Key::Down, "B3"},
                 {Key::Right, "B4"}, {Key::Down, "Open"}, {Key::Down, "Open"},
                 {Key::Up, "B3"},    {Key::Up, "B1"},     {Key::Right, "B2"}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focused(), step.then);
    }
    EXPECT_TRUE(navigator_->RingShown());
    // The walk ends on B2, so Space adds 2.
    Press(Key::Space);
    EXPECT_EQ(Counter(), 2);
}

TEST_F(FocusNavigatorTest, TabStepsInReadingOrderAndGoesRound) {
    // Reading order is B1, B2, B3, B4, Open, so from B2 five steps go once round and end on B2
    // again.
    for (const char* then : {"B3", "B4", "Open", "B1", "B2"}) {
        Press(Key::Tab);
        EXPECT_EQ(Focused(), then);
    }
    // Shift stays down while Tab is pressed, which turns the step backwards, from B2 to B1.
    world_.input->InjectKey(Key::Shift, true);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "B1");
}

TEST_F(FocusNavigatorTest, ADialogTakesTheFocusAndItsCancelGivesItBack) {
    Press(Key::Down);
    Press(Key::Down);
    ASSERT_EQ(Focused(), "Open");
    Press(Key::Return);
    ASSERT_TRUE(world_.engine->Find("Canvas/Dialog"));
    EXPECT_EQ(Focused(), "Ok");
    // What the dialog covers is out of reach.
    for (const char* then : {"Close", "Ok", "Close"}) {
        Press(Key::Tab);
        EXPECT_EQ(Focused(), then);
    }
    Press(Key::Escape);
    EXPECT_FALSE(world_.engine->Find("Canvas/Dialog")) << "Escape chose Close";
    EXPECT_EQ(Focused(), "Open") << "focus comes back to where it was";
    // Ok would have added 100, so zero shows that neither Return on Open nor Escape set it off.
    EXPECT_EQ(Counter(), 0);
}

TEST_F(FocusNavigatorTest, AGameControllerMovesChoosesAndGoesBack) {
    PressPad(PadControl::DpadDown);
    // The stick moves the focus just as the direction pad does, so one step with each gets from B2
    // to Open.
    PressPad(PadControl::StickDown);
    EXPECT_EQ(Focused(), "Open");
    PressPad(PadControl::A);
    EXPECT_EQ(Focused(), "Ok");
    PressPad(PadControl::StickRight);
    EXPECT_EQ(Focused(), "Close");
    PressPad(PadControl::B);
    EXPECT_FALSE(world_.engine->Find("Canvas/Dialog"));
}

TEST_F(FocusNavigatorTest, AHeldMoveGoesOnAfterAMoment) {
    world_.input->InjectKey(Key::Left, true);
    world_.engine->Frame();
    world_.input->InjectKey(Key::Left, false);
    world_.engine->Frame();
    world_.input->InjectKey(Key::Down, true);
    world_.engine->Frame();
    EXPECT_EQ(Focused(), "B3");
    const double frame = 1.0 / 60;
    // Turns the delay into frames of a sixtieth of a second, rounded down. The loops stop two
    // frames short of it and then run two past it, so being off by one does not fail the test.
    const int delay = static_cast<int>(engine::FocusNavigator::kRepeatDelay / frame);
    for (int i = 0; i < delay - 2; ++i)
        world_.engine->Frame();
    EXPECT_EQ(Focused(), "B3") << "not before the delay";
    for (int i = 0; i < 4; ++i)
        world_.engine->Frame();
    // Open is the lowest control, so a further repeat within these frames would not change the
    // result.
    EXPECT_EQ(Focused(), "Open");
}

// The gas held through the end of a run must not walk the focus over the panel that comes up.
TEST_F(FocusNavigatorTest, AKeyHeldFromBeforeAPanelDoesNotRunOnThroughIt) {
    engine::Object& panel = *world_.engine->Find("Canvas/Panel");
    panel.SetActive(false);
    world_.input->InjectKey(Key::Left, true);
    world_.engine->Frame();
    panel.SetActive(true);
    // 90 frames are a second and a half at 60 a second, during which a held key could repeat if
    // its press counted for the new panel.
    for (int frame = 0; frame < 90; ++frame)
        world_.engine->Frame();
    world_.input->InjectKey(Key::Left, false);
    world_.engine->Frame();
    EXPECT_FALSE(navigator_->RingShown());
    Press(Key::Return);
    // Had the held Left moved the focus to B1, the counter would read 1.
    EXPECT_EQ(Counter(), 2) << "the main action still has the focus";
}

TEST_F(FocusNavigatorTest, ATouchHidesTheRingAndWithoutAPanelTheKeysStayTheGames) {
    // B2 has nothing to its right, but an arrow shows the ring even when the focus stays put.
    Press(Key::Right);
    EXPECT_TRUE(navigator_->RingShown());
    world_.Touch(3, {10, 10}, engine::TouchPhase::Began);
    world_.Touch(3, {10, 10}, engine::TouchPhase::Ended);
    EXPECT_FALSE(navigator_->RingShown());

    world_.engine->Find("Canvas/Panel")->SetActive(false);
    world_.input->InjectKey(Key::Return, true);
    world_.engine->Frame();
    // Read while the key is still down, in the frame of its press: with no panel to use it, the
    // press is left for the game.
    EXPECT_TRUE(world_.input->GetKeyDown(Key::Return));
    EXPECT_EQ(navigator_->Focused(), nullptr);
    EXPECT_EQ(Counter(), 0);
}

}  // namespace
