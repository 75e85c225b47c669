/*
 * Draws small worlds through the whole engine and checks single pixels of the result. Each test
 * writes its images first, starts the engine on the output of this run, sets up a camera and
 * objects by hand or from a scene, runs a frame and reads pixels back. The sampled points follow
 * from the camera's scale and lie clear of shape borders, so slight differences in rounding
 * between painters do not matter. The suite at the end repeats every test on each output, and an
 * output that cannot be made skips the test.
 */
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainStrip.h"

namespace rendertest {
namespace {

using engine::Color;

// The camera sees 0.9 units up from the middle of 180 pixels: 100 pixels a unit, and world
// (0, 0) at pixel (160, 90).
TEST_P(DrawingTest, SpritesLandWhereTheirPivotScaleAndLayerSay) {
    WriteImage("red.png", 40, 40, [](int, int) { return kRed; });
    WriteImage("blue.png", 40, 40, [](int, int) { return kBlue; });
    WriteImage("corner.png", 20, 20, [](int, int) { return kGreen; });
    // Bottom-left pivot, 0.4 units wide: 50 pixels make a unit.
    std::ofstream(AssetDir() / "manifest.json")
        << R"({"files": {"corner.png": {"pivot": [0, 1], "worldSize": [0.4, 0.4]}}})";
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    // LoadSceneNow hands back an error if there is one, so false means the scene loaded.
    ASSERT_FALSE(E().LoadSceneNow(0));
    E().Frame();

    // The corner sprite has 20 pixels over 0.4 units, so at scale 1 it covers 40 pixels on screen.
    // Half-alpha green over black leaves 0.5 in the green channel, which is the colour the
    // mirrored case expects.
    const struct {
        int x, y;
        Color expected;
        const char* why;
    } cases[] = {
        {160, 90, kRed, "a later layer draws over a higher order in an earlier one"},
        {185, 90, kBlue, "the blue sprite shows where the red one ends"},
        {195, 90, kBlack, "nothing beyond the blue sprite"},
        {80, 120, kGreen, "bottom-left pivot: the sprite lies up and right of its position"},
        {55, 120, kBlack, "nothing left of the pivot"},
        {80, 145, kBlack, "nothing below the pivot"},
        {240, 70, {0, 0.5f, 0, 1}, "a negative x scale mirrors the pivot; half alpha tint"},
        {265, 70, kBlack, "nothing right of the mirrored pivot"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(R().ReadPixel(c.x, c.y), c.expected))
            << c.why << " at " << c.x << "," << c.y;
}

// Turned images are drawn as triangles, cut to the output before the software renderer sees them.
TEST_P(DrawingTest, TurnedSpriteReachingFarPastTheOutputCoversIt) {
    WriteImage("wide.png", 1024, 512, [](int x, int) { return x < 512 ? kRed : kBlue; });
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto& object = E().CreateObject("Wide");
    object.SetRotation(2.f);
    // At 100 pixels a unit the image is 10.24 by 5.12 units, and half of that covers 512 by 256
    // pixels of a 320 by 180 output. Even turned by 2 degrees it reaches past all four corners.
    object.SetLocalScale({0.5f, 0.5f});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = E().GetAssets().Load<engine::Sprite>("wide.png");
    E().Frame();
    // The red and blue halves meet at the middle, x = 160, and the turn moves that border only
    // about 3 pixels sideways at the top and bottom rows, so these points are well inside one
    // colour.
    EXPECT_TRUE(Near(R().ReadPixel(100, 90), kRed));
    EXPECT_TRUE(Near(R().ReadPixel(220, 90), kBlue));
    EXPECT_TRUE(Near(R().ReadPixel(319, 179), kBlue));
    EXPECT_TRUE(Near(R().ReadPixel(0, 0), kRed));
}

TEST_P(DrawingTest, TerrainStripFillsBelowItsSurfaceWithAGradientAndGrassEdge) {
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto& ground = E().CreateObject("Ground").AddComponent<engine::TerrainStrip>();
    // The surface runs from pixel -40 to 360, past both sides of the output, with its peak at y =
    // 70. The bottom at -0.9 is the lower border of the picture, y = 180.
    ground.surface = {{-2, 0}, {0, 0.2f}, {2, 0}};
    ground.bottom = -0.9f;
    ground.topColor = kRed;
    ground.bottomColor = kBlue;
    ground.edgeWidth = 0.1f;
    ground.edgeColor = kGreen;
    E().Frame();

    // Three surface points make two segments, and each is filled by a quad of two triangles.
    EXPECT_EQ(ground.FillTriangleCount(), 4);
    EXPECT_TRUE(Near(R().ReadPixel(160, 50), kBlack)) << "air above the surface";
    EXPECT_TRUE(Near(R().ReadPixel(160, 70), kGreen)) << "the edge on the peak";
    // Pixel 20 is x = -1.4 in the world, 0.6 of the 2 units up the slope, so the surface is 0.06
    // high there and lands on y = 84.
    EXPECT_TRUE(Near(R().ReadPixel(20, 84), kGreen)) << "the edge follows the slope";
    const Color nearTop = R().ReadPixel(160, 80);
    const Color nearBottom = R().ReadPixel(160, 178);
    EXPECT_GT(nearTop.r, 0.8f) << "the gradient starts at the top colour";
    EXPECT_GT(nearBottom.b, 0.9f) << "and ends at the bottom colour";
    // The gradient is measured down each column from the surface, not from the peak. Here the
    // surface is at 0.06 and pixel 120 at -0.3, so the point is 0.36 deep in a column of 0.96.
    EXPECT_TRUE(Near(R().ReadPixel(20, 120), Lerp(kRed, kBlue, 0.36f / 0.96f), 0.08f))
        << "ground under the slope";
}

TEST_P(DrawingTest, TexturedTerrainRepeatsItsTileAlongTheSurface) {
    // Left half red, right half blue; one tile per 0.4 units.
    WriteImage("soil.png", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto& ground = E().CreateObject("Ground").AddComponent<engine::TerrainStrip>();
    ground.surface = {{-1.6f, 0}, {1.6f, 0}};
    ground.bottom = -0.9f;
    // White at both ends leaves the tile's own colours unchanged.
    ground.topColor = ground.bottomColor = Color::White();
    ground.edgeWidth = 0.f;
    ground.fill = E().GetAssets().Load<engine::Sprite>("soil.png");
    ground.tileWidth = 0.4f;
    ASSERT_TRUE(ground.fill);
    E().Frame();

    // Tiles start at x = 0, 0.4, 0.8...: pixels 160, 200, 240...
    EXPECT_TRUE(Near(R().ReadPixel(165, 140), kRed, 0.1f));
    // A tile is 40 pixels wide, red for the first 20 and blue for the rest, so 195 lies 35 pixels
    // into the first tile.
    EXPECT_TRUE(Near(R().ReadPixel(195, 140), kBlue, 0.1f));
    EXPECT_TRUE(Near(R().ReadPixel(205, 140), kRed, 0.1f));
    // x = -0.35 is 0.05 into the tile that starts at -0.4, hence red. A pattern mirrored at the
    // origin would show blue here.
    EXPECT_TRUE(Near(R().ReadPixel(125, 140), kRed, 0.1f)) << "left of the origin too";
}

TEST_P(DrawingTest, QualityLevelChangesParticlesBackgroundLayersAndFiltering) {
    WriteImage("far.png", 20, 20, [](int, int) { return kBlue; });
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto& farObject = E().CreateObject("Far");
    auto& far = farObject.AddComponent<engine::SpriteRenderer>();
    far.sprite = E().GetAssets().Load<engine::Sprite>("far.png");
    far.sortingLayer = "Background";
    // Layers count from zero, so this is the third one.
    far.backgroundLayer = 2;
    auto& snow = E().CreateObject("Snow").AddComponent<engine::ParticleSystem>();
    snow.maxParticles = 100;
    snow.sortingLayer = "snow";
    E().Frame();

    SDL_ScaleMode mode{};
    SDL_GetTextureScaleMode(far.sprite->GetTexture()->Handle(), &mode);
    EXPECT_EQ(mode, SDL_ScaleModeLinear);
    EXPECT_EQ(snow.ParticleCount(), 100);
    EXPECT_TRUE(Near(R().ReadPixel(160, 90), kBlue)) << "the third background layer is drawn";

    E().App().SetQualityLevel(0);
    E().Frame();
    // The sprite is no longer visible at this level, yet the filter of its already loaded texture
    // must have changed.
    SDL_GetTextureScaleMode(far.sprite->GetTexture()->Handle(), &mode);
    EXPECT_EQ(mode, SDL_ScaleModeNearest);
    // The lowest level keeps 30 percent of maxParticles, also in a system that already holds 100.
    EXPECT_EQ(snow.ParticleCount(), 30);
    EXPECT_FALSE(Near(R().ReadPixel(160, 90), kBlue)) << "low quality draws one layer";
}

TEST_P(DrawingTest, UnknownSortingLayerIsReportedAndDrawnInDefault) {
    WriteImage("red.png", 20, 20, [](int, int) { return kRed; });
    if (!StartOn())
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kBlack);
    auto& sprite = E().CreateObject("Odd").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = E().GetAssets().Load<engine::Sprite>("red.png");
    sprite.sortingLayer = "Nowhere";
    // Capturing starts only now, so messages from the start do not count towards the single line
    // expected below.
    engine::LogCapture log;
    E().Frame();
    E().Frame();
    EXPECT_TRUE(log.ContainsError("Odd: no sorting layer 'Nowhere'"));
    EXPECT_EQ(log.Lines().size(), 1u) << "reported once, not every frame";
    EXPECT_TRUE(Near(R().ReadPixel(160, 90), kRed));
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, DrawingTest, ::testing::ValuesIn(kOutputs), OutputName);

}  // namespace
}  // namespace rendertest
