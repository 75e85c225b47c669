/*
 * Drives the review dialog inside a real engine with injected touches and keys, and checks what
 * reaches the screen, the prompt and the game beneath. DialogWorld builds the systems and a prompt
 * whose request opens the dialog, so a test begins with the dialog already up. Tap positions come
 * from the same Layout the dialog class provides, computed for the current output size. Injected
 * input takes effect when frames run, so a test injects, runs frames and then looks at the
 * dialog's state and at the prompt's _playReviewInfo.
 */
#include "services/ReviewDialogOverlay.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "services/rmanger.h"

namespace {

using Layout = services::ReviewDialogOverlay::Layout;

// A game button covering the whole screen, under the dialog.
class Underneath : public engine::Component, public engine::PointerHandler {
  public:
    // Stays 0 while the dialog takes the taps and becomes 1 after the first tap that follows its
    // closing.
    int downs = 0;
    void OnPointerDown(const engine::PointerEvent&) override { ++downs; }
};

struct DialogWorld {
    servicestest::ServicesWorld world = servicestest::MakeWorld();
    engine::Input* input = nullptr;
    engine::Renderer* renderer = nullptr;
    services::ReviewDialogOverlay* dialog = nullptr;
    services::rmanger* prompt = nullptr;

    // The dialog goes in after input and renderer and before the UI system, and the tests rely on
    // this set-up when they expect the UI to miss the dialog's taps.
    DialogWorld() {
        auto& engine = *world.engine;
        engine.AddSystem(std::make_unique<engine::Input>(false));
        engine.AddSystem(std::make_unique<engine::Renderer>(engine, engine::RendererOptions{}));
        input = engine.GetSystem<engine::Input>();
        renderer = engine.GetSystem<engine::Renderer>();
        dialog = &services::ReviewDialogOverlay::Install(engine);
        engine.AddSystem(std::make_unique<engine::UiSystem>());
        prompt = &engine.CreateObject("Rateing").AddComponent<services::rmanger>();
        // Three frames carry the new prompt as far as an open dialog; the tests assert IsOpen()
        // straight after construction.
        Frames(3);
    }
    void Frames(int n) {
        for (int k = 0; k < n; ++k)
            world.engine->Frame();
    }
    // Worked out from the output size on each call, so the rectangles are in the pixels that both
    // InjectTouch and ReadPixel are given here.
    Layout Shown() const {
        const SDL_Point size = renderer->OutputSize();
        return Layout::For(size.x, size.y);
    }
    static engine::Vec2 Centre(const SDL_FRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST(ReviewDialogOverlay, ShowsStarsUntilTappedThenTheLaunchSucceeds) {
    DialogWorld w;
    ASSERT_TRUE(w.dialog->IsOpen());
    ASSERT_TRUE(w.prompt->_playReviewInfo.has_value());

    const Layout layout = w.Shown();
    w.renderer->DrawFrame();
    // Index 3 is the fourth star, hence the rating of 4 expected below.
    const engine::Vec2 star = DialogWorld::Centre(layout.stars[3]);
    const engine::Color drawn =
        w.renderer->ReadPixel(static_cast<int>(star.x), static_cast<int>(star.y));
    // Much red with little blue rules out a white, grey or black pixel, so a coloured star was
    // really drawn where the tap will land.
    EXPECT_GT(drawn.r, 0.9f);
    EXPECT_LT(drawn.b, 0.3f);

    w.input->InjectTouch(0, star, engine::TouchPhase::Began);
    w.Frames(3);
    EXPECT_FALSE(w.dialog->IsOpen());
    EXPECT_EQ(w.dialog->LastRating(), 4);
    // The value was present while the dialog was up; its absence shows that the tap also let the
    // prompt's launch finish.
    EXPECT_FALSE(w.prompt->_playReviewInfo.has_value());
}

TEST(ReviewDialogOverlay, DismissedByButtonOutsideTapOrEscape) {
    enum class Way { Button, Outside, Escape };
    for (const Way way : {Way::Button, Way::Outside, Way::Escape}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Each way closes the dialog, so each needs a world of its own.
        DialogWorld w;
        ASSERT_TRUE(w.dialog->IsOpen());
        const Layout layout = w.Shown();
        // A tap on the panel itself, away from stars and button, leaves it open.
        w.input->InjectTouch(0, {layout.panel.x + 8, layout.panel.y + 8},
                             engine::TouchPhase::Began);
        w.Frames(1);
        w.input->InjectTouch(0, {layout.panel.x + 8, layout.panel.y + 8},
                             engine::TouchPhase::Ended);
        w.Frames(1);
        ASSERT_TRUE(w.dialog->IsOpen());

        // The point {2, 2} lies in the corner of the screen, outside the panel.
        if (way == Way::Escape)
            w.input->InjectKey(engine::Key::Escape, true);
        else
            w.input->InjectTouch(
                0, way == Way::Button ? DialogWorld::Centre(layout.button) : engine::Vec2{2, 2},
                engine::TouchPhase::Began);
        w.Frames(3);
        EXPECT_FALSE(w.dialog->IsOpen());
        // A dismissal leaves the rating at 0, yet the prompt's flow ends just as it does after a
        // star.
        EXPECT_EQ(w.dialog->LastRating(), 0);
        EXPECT_FALSE(w.prompt->_playReviewInfo.has_value());
    }
}

TEST(ReviewDialogOverlay, TapsAndKeysWhileOpenDoNotReachTheGame) {
    DialogWorld w;
    auto& engine = *w.world.engine;
    auto& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& cover = engine.CreateObject("Cover", &canvas);
    auto& rect = cover.AddComponent<engine::RectTransform>();
    // Anchors from 0 to 1 with no extra size stretch the cover over its whole parent, so a tap
    // anywhere on the canvas would hit it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    cover.AddComponent<engine::Image>();
    auto& underneath = cover.AddComponent<Underneath>();
    ASSERT_TRUE(w.dialog->IsOpen());

    // The tap on the panel and the closing tap on a star are the dialog's alone.
    const Layout layout = w.Shown();
    const engine::Vec2 panel{layout.panel.x + 8, layout.panel.y + 8};
    w.input->InjectTouch(0, panel, engine::TouchPhase::Began);
    w.Frames(1);
    // The finger is still down, but the dialog has removed the touch from what the game can read.
    EXPECT_TRUE(w.input->Touches().empty());
    w.input->InjectTouch(0, panel, engine::TouchPhase::Ended);
    w.input->InjectKey(engine::Key::P, true);
    w.Frames(1);
    EXPECT_FALSE(w.input->GetKey(engine::Key::P));
    w.input->InjectKey(engine::Key::P, false);
    w.input->InjectTouch(0, DialogWorld::Centre(layout.stars[0]), engine::TouchPhase::Began);
    w.Frames(1);
    w.input->InjectTouch(0, DialogWorld::Centre(layout.stars[0]), engine::TouchPhase::Ended);
    w.Frames(1);
    EXPECT_FALSE(w.dialog->IsOpen());
    // Checked after the closing tap's release as well, so neither half of that tap may fall
    // through to the cover.
    EXPECT_EQ(underneath.downs, 0);

    // Closed, the game hears taps again.
    w.input->InjectTouch(0, panel, engine::TouchPhase::Began);
    w.Frames(1);
    EXPECT_EQ(underneath.downs, 1);
}

}  // namespace
