// Ground that covers the bottom of the output hides what was drawn before it there: those
// rows are left out, and nothing that shows may go missing.
#include "RenderFixture.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainStrip.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::TerrainStrip;

// The camera sees 0.9 units up from the middle of 180 pixels: 100 pixels a unit, world (0, 0)
// at pixel (160, 90), and the output spans x from -1.6 to 1.6.
TerrainStrip& AddGround(engine::Engine& e, std::vector<engine::Vec2> surface) {
    // The strip's bottom at -2 lies well below the output's lower edge at -0.9, and order 1 puts
    // it between a sprite of order 0 and one of order 2.
    auto& ground = e.CreateObject("Ground").AddComponent<TerrainStrip>();
    ground.surface = std::move(surface);
    ground.bottom = -2.f;
    ground.topColor = kGreen;
    ground.bottomColor = kGreen;
    ground.edgeWidth = 0.f;
    ground.orderInLayer = 1;
    return ground;
}

TEST_P(DrawingTest, GroundCoversTheOutputFromJustBelowItsLowestPointOnlyWhenSolidThroughout) {
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    // No frame is drawn in this test; the view is handed straight to OpaqueFromRow, where kHeight
    // as the answer means that no row is hidden.
    const engine::RenderView view = *R().MainView();
    // Lowest point of the line in view: y -0.3, output row 120.
    const std::vector<engine::Vec2> slope{{-2, 0.1f}, {0, 0}, {2, -0.3f}};
    struct Case {
        const char* what;
        std::function<void(TerrainStrip&)> change;
        int expected;
    };
    // The 121 comes from the end point at x 2: 90 + 0.3 * 100 is row 120, and the row after it is
    // the first one counted. That point lies beyond the right edge at 1.6, where the line itself
    // is only at row 114. A bottom of -0.5 ends the ground at row 140 and leaves the rows below it
    // open.
    const Case cases[] = {
        {"solid ground across the output", [](TerrainStrip&) {}, 121},
        {"see-through top colour", [](TerrainStrip& g) { g.topColor = kGreen.WithAlpha(0.9f); },
         kHeight},
        {"ending inside the output",
         [](TerrainStrip& g) {
             // The line starts at pixel 60, so the columns to its left have no ground.
             g.surface = {{-1, 0}, {2, 0}};
         },
         kHeight},
        {"bottom above the output's", [](TerrainStrip& g) { g.bottom = -0.5f; }, kHeight},
        {"line running backwards",
         [](TerrainStrip& g) {
             g.surface = {{-2, 0}, {1, 0}, {0, 0}, {2, 0}};
         },
         kHeight},
        {"turned", [](TerrainStrip& g) { g.GetObject().SetRotation(10.f); }, kHeight},
        {"line out of view below",
         [](TerrainStrip& g) {
             g.surface = {{-2, -3}, {2, -3}};
         },
         kHeight},
    };
    for (const Case& c : cases) {
        // Each case gets a new strip, so a change such as the rotation does not carry over to the
        // next.
        TerrainStrip& ground = AddGround(E(), slope);
        c.change(ground);
        EXPECT_EQ(ground.OpaqueFromRow(view), c.expected) << c.what;
        ground.GetObject().SetActive(false);
    }
}

TEST_P(DrawingTest, WhatGroundHidesIsLeftOutButEverythingElseStillShows) {
    WriteImage("red.png", 400, 200, [](int, int) { return kRed; });
    WriteImage("blue.png", 40, 40, [](int, int) { return kBlue; });
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto behind = [&](const char* picture, engine::Vec2 at, int order) {
        auto& o = E().CreateObject(picture);
        o.SetPosition(at);
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = E().GetAssets().Load<engine::Sprite>(picture);
        s.orderInLayer = order;
    };
    behind("red.png", {0, 0}, 0);
    // Centred on pixel (300, 150), the blue picture covers rows 130 to 169, all within the hidden
    // rows; row 170, read below, is the first one under it.
    behind("blue.png", {1.4f, -0.6f}, 2);
    TerrainStrip& ground = AddGround(E(), {{-2, 0.1f}, {0, 0}, {2, -0.3f}});
    E().Frame();
    EXPECT_TRUE(Near(R().ReadPixel(319, 111), kRed)) << "just above the line's lowest point";
    EXPECT_TRUE(Near(R().ReadPixel(20, 80), kRed)) << "just above the line where it is high";
    EXPECT_TRUE(Near(R().ReadPixel(20, 95), kGreen)) << "ground below the line";
    EXPECT_TRUE(Near(R().ReadPixel(300, 170), kGreen)) << "ground at the bottom";
    EXPECT_TRUE(Near(R().ReadPixel(300, 150), kBlue)) << "a sprite drawn after the ground";

    // The same strip changes after a frame in which it hid the red. Were those rows still left
    // out, the green would blend with the camera's black and the pixel would lack its half of red.
    ground.topColor = kGreen.WithAlpha(0.5f);
    ground.bottomColor = kGreen.WithAlpha(0.5f);
    E().Frame();
    EXPECT_TRUE(Near(R().ReadPixel(20, 170), Lerp(kRed, kGreen, 0.5f), 0.05f))
        << "see-through ground shows what is behind it";
}

}  // namespace
}  // namespace rendertest
