#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TerrainStrip.h"

namespace rendertest {
namespace {

// Pictures as the painters' own ways of drawing them (atlas pages, scaled copies, composed
// backgrounds, cut-up pictures) must show them; the GPU runs skip where no GL can be made.
class PictureTest : public DrawingTest {
  protected:
    // Four coloured quarters show any mirroring or offset of a copy.
    void WriteQuarters(const std::string& name, int size) const {
        WriteImage(name, size, size, [size](int x, int y) {
            const int half = size / 2;
            return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite);
        });
    }
};

using engine::Color;

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// On the GPU a picture drawn in two frames moves into a shared atlas page; what is drawn from
// the page must be the same picture, the right way up, in the same drawing order.
TEST_P(PictureTest, SpritesLookTheSameOnceTheyShareAnAtlasPage) {
    WriteQuarters("quarters.png", 32);
    WriteImage("dot.png", 8, 8, [](int, int) { return kGreen; });
    if (!StartOn(0))
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kGrey);
    const auto quarters = E().GetAssets().Load<engine::Sprite>("quarters.png");
    const auto dot = E().GetAssets().Load<engine::Sprite>("dot.png");
    ASSERT_TRUE(quarters && dot);
    // Two copies side by side with a dot between drawn over both: one batch, order kept.
    for (float x : {-0.16f, 0.16f}) {
        auto& o = E().CreateObject("Quarters");
        o.SetPosition({x, 0.f});
        o.AddComponent<engine::SpriteRenderer>().sprite = quarters;
    }
    auto& over = E().CreateObject("Dot").AddComponent<engine::SpriteRenderer>();
    over.sprite = dot;
    over.orderInLayer = 1;

    // Sprites are 32 pixels, centred at x 144 and 176, y 90; the dot covers 156..163.
    const struct {
        int x, y;
        Color expected;
    } cases[] = {
        {136, 82, kRed},   {152, 82, kGreen}, {136, 98, kBlue}, {152, 98, kWhite}, {168, 82, kRed},
        {184, 82, kGreen}, {160, 90, kGreen}, {120, 90, kGrey}, {144, 110, kGrey},
    };
    for (int frame = 0; frame < 3; ++frame) {
        E().Frame();
        for (const auto& c : cases)
            EXPECT_TRUE(Near(R().ReadPixel(c.x, c.y), c.expected))
                << "frame " << frame << " at " << c.x << "," << c.y;
    }
}

// A large magnified picture is drawn on the GPU from a copy scaled once; it must show the same
// picture in the same place frame after frame as it moves by parts of a pixel, mirrored and
// tinted as asked.
TEST_P(PictureTest, LargeMagnifiedPicturesLookTheSameFromAScaledCopy) {
    WriteQuarters("big.png", 128);
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    // 200 pixels a unit: the picture covers 256x256 pixels, x 32..288 around the middle.
    AddCamera({0, 0}, 0.45f, kGrey);
    auto& object = E().CreateObject("Big");
    auto& big = object.AddComponent<engine::SpriteRenderer>();
    big.sprite = E().GetAssets().Load<engine::Sprite>("big.png");
    ASSERT_TRUE(big.sprite);
    const Color halfRed{0.75f, 0.25f, 0.25f, 1};
    const struct {
        bool flipX;
        Color tint;
        Color topLeft, topRight, bottomLeft;
    } cases[] = {
        {false, kWhite, kRed, kGreen, kBlue},
        {true, kWhite, kGreen, kRed, kWhite},
        {false, kWhite.WithAlpha(0.5f), halfRed, Color{0.25f, 0.75f, 0.25f, 1},
         Color{0.25f, 0.25f, 0.75f, 1}},
    };
    for (const auto& c : cases)
        for (float shift : {0.f, 0.0013f, 0.0026f}) {
            big.flipX = c.flipX;
            big.color = c.tint;
            object.SetPosition({shift, 0.f});
            E().Frame();
            const std::string where = "flip " + std::to_string(c.flipX) + " shift " +
                                      std::to_string(shift) + " alpha " + std::to_string(c.tint.a);
            EXPECT_TRUE(Near(R().ReadPixel(40, 10), c.topLeft)) << where;
            EXPECT_TRUE(Near(R().ReadPixel(280, 10), c.topRight)) << where;
            EXPECT_TRUE(Near(R().ReadPixel(40, 170), c.bottomLeft)) << where;
            EXPECT_TRUE(Near(R().ReadPixel(30, 90), kGrey)) << where;
            EXPECT_TRUE(Near(R().ReadPixel(291, 90), kGrey)) << where;
        }
}

// Background layers that hold still on the output are drawn from one copy composed of them;
// every change to the stack must show in the frame it is made, and the frames after it.
TEST_P(PictureTest, BackgroundLayersShowEveryChangeWhileTheyAreComposed) {
    // Red above, see-through below: the camera's colour must show through the copy.
    WriteImage("sky.png", 32, 32, [](int, int y) { return y < 16 ? kRed : kRed.WithAlpha(0); });
    WriteImage("white.png", 8, 8, [](int, int) { return kWhite; });
    WriteImage("dot.png", 8, 8, [](int, int) { return kGreen; });
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    engine::Camera& camera = AddCamera({0, 0}, 0.9f, kGrey);
    auto layer = [&](const std::string& name, const char* picture, float scale,
                     int backgroundLayer) -> engine::SpriteRenderer& {
        auto& o = E().CreateObject(name);
        o.SetParent(&camera.GetObject(), false);
        o.SetLocalScale({scale, scale});
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = E().GetAssets().Load<engine::Sprite>(picture);
        s.sortingLayer = "Background";
        s.orderInLayer = backgroundLayer == 1 ? 0 : 1;
        s.backgroundLayer = backgroundLayer;
        return s;
    };
    // 100 pixels a unit. The sky covers x 96..224, y 26..154, red down to row 90; the haze
    // covers x 128..192, y 58..122; the dot stays in the world at x 256..264, y 86..94.
    layer("Sky", "sky.png", 4.f, 1);
    engine::SpriteRenderer& haze = layer("Haze", "white.png", 8.f, 0);
    haze.color = kWhite.WithAlpha(0.5f);
    auto& dot = E().CreateObject("Dot");
    dot.SetPosition({1.f, 0.f});
    dot.AddComponent<engine::SpriteRenderer>().sprite =
        E().GetAssets().Load<engine::Sprite>("dot.png");

    const Color pink{1, 0.5f, 0.5f, 1};
    const Color light{0.75f, 0.75f, 0.75f, 1};
    const struct {
        const char* change;
        std::function<void()> apply;
        struct {
            int x, y;
            Color expected;
        } points[4];
    } cases[] = {
        {"none", [] {}, {{160, 70, pink}, {160, 110, light}, {100, 140, kGrey}, {260, 90, kGreen}}},
        {"the camera moves with its layers",
         [&] {
             camera.GetObject().SetPosition({0.5f, 0.f});
         },
         {{160, 70, pink}, {160, 110, light}, {210, 90, kGreen}, {260, 90, kGrey}}},
        {"the haze turns opaque",
         [&] { haze.color = kWhite; },
         {{160, 70, kWhite}, {160, 110, kWhite}, {100, 40, kRed}, {100, 140, kGrey}}},
        {"the haze moves against the camera",
         [&] {
             haze.GetObject().SetLocalPosition({0.5f, 0.f});
         },
         {{160, 70, kRed}, {200, 70, kWhite}, {200, 110, kWhite}, {160, 110, kGrey}}},
        {"the camera's colour changes",
         [&] { camera.backgroundColor = kBlack; },
         {{160, 110, kBlack}, {10, 10, kBlack}, {160, 70, kRed}, {200, 70, kWhite}}},
        {"the haze is switched off",
         [&] { haze.SetEnabled(false); },
         {{200, 70, kRed}, {200, 110, kBlack}, {100, 40, kRed}, {210, 90, kGreen}}},
    };
    for (const auto& c : cases) {
        c.apply();
        for (int frame = 0; frame < 3; ++frame) {
            E().Frame();
            for (const auto& p : c.points)
                EXPECT_TRUE(Near(R().ReadPixel(p.x, p.y), p.expected))
                    << c.change << ", frame " << frame << " at " << p.x << "," << p.y;
        }
    }
}

// The copy of a background stack is kept while ground in front hides its lower rows; once the
// ground drops, the rows it hid show the stack, not the camera's colour.
TEST_P(PictureTest, AComposedBackgroundShowsTheRowsGroundHidWhenItWasComposed) {
    WriteImage("sky.png", 8, 8, [](int, int) { return kRed; });
    WriteImage("hill.png", 8, 8, [](int, int) { return kBlue; });
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    engine::Camera& camera = AddCamera({0, 0}, 0.9f, kGrey);
    auto layer = [&](const char* picture, engine::Vec2 at, float scale, int backgroundLayer) {
        auto& o = E().CreateObject(picture);
        o.SetParent(&camera.GetObject(), false);
        o.SetLocalPosition(at);
        o.SetLocalScale({scale, scale});
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = E().GetAssets().Load<engine::Sprite>(picture);
        s.sortingLayer = "Background";
        s.orderInLayer = -backgroundLayer;
        s.backgroundLayer = backgroundLayer;
    };
    // 100 pixels a unit: the sky covers the output, the hill x 144..176, y 124..156; the
    // ground's line is at row 90, then at row 150.
    layer("sky.png", {0, 0}, 50.f, 1);
    layer("hill.png", {0, -0.5f}, 4.f, 0);
    auto& ground = E().CreateObject("Ground").AddComponent<engine::TerrainStrip>();
    ground.bottom = -2.f;
    ground.topColor = kGreen;
    ground.bottomColor = kGreen;
    ground.edgeWidth = 0.f;
    const struct {
        float lineY;
        int frames;
        Color at110, at130;
    } cases[] = {{0.f, 3, kGreen, kGreen}, {-0.6f, 2, kRed, kBlue}};
    for (const auto& c : cases) {
        ground.surface = {{-2, c.lineY}, {2, c.lineY}};
        for (int frame = 0; frame < c.frames; ++frame) {
            E().Frame();
            const std::string where = "line at " + std::to_string(c.lineY);
            EXPECT_TRUE(Near(R().ReadPixel(160, 110), c.at110)) << where << ", frame " << frame;
            EXPECT_TRUE(Near(R().ReadPixel(160, 130), c.at130)) << where << ", frame " << frame;
            EXPECT_TRUE(Near(R().ReadPixel(160, 170), kGreen)) << where << ", frame " << frame;
        }
    }
}

// A background layer drawn as geometry between pictures keeps its place in the stack.
TEST_P(PictureTest, BackgroundGeometryKeepsItsPlaceBetweenPictures) {
    WriteImage("red.png", 8, 8, [](int, int) { return kRed; });
    WriteImage("white.png", 8, 8, [](int, int) { return kWhite; });
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kGrey);
    auto picture = [&](const char* file, int order, Color tint) {
        auto& o = E().CreateObject(file);
        o.SetLocalScale({8.f, 8.f});
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = E().GetAssets().Load<engine::Sprite>(file);
        s.orderInLayer = order;
        s.backgroundLayer = 2 - order;
        s.color = tint;
    };
    picture("red.png", 0, kWhite);
    auto& shape = E().CreateObject("Square").AddComponent<engine::ShapeRenderer>();
    shape.points = {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}};
    shape.color = kBlue;
    shape.orderInLayer = 1;
    shape.backgroundLayer = 1;
    picture("white.png", 2, kWhite.WithAlpha(0.5f));
    // The pictures cover x 128..192, y 58..122; the square x 140..180, y 70..110.
    for (int frame = 0; frame < 3; ++frame) {
        E().Frame();
        EXPECT_TRUE(Near(R().ReadPixel(160, 90), Color{0.5f, 0.5f, 1, 1})) << "frame " << frame;
        EXPECT_TRUE(Near(R().ReadPixel(132, 90), Color{1, 0.5f, 0.5f, 1})) << "frame " << frame;
        EXPECT_TRUE(Near(R().ReadPixel(60, 90), kGrey)) << "frame " << frame;
    }
}

// Clear parts of a large magnified picture are left out and solid parts drawn unblended; the
// output must not show it. The reference picture differs by one step of alpha (none clear, none
// solid), which no pixel may show by more than a step or two.
TEST_P(PictureTest, LargePicturesLookTheSameWithTheirClearPartsLeftOut) {
    // Solid in the middle, half see-through around it, clear in the corners; the disc's edge
    // starts on the first pixel of a cell, where filtering reaches into its clear neighbour.
    auto disc = [](int nudge) {
        return [nudge](int x, int y) {
            const float r = std::hypot(x + 0.5f - 64.f, y + 0.5f - 64.f);
            const Color c = x < 64 ? kRed : kBlue;
            return r < 30.f   ? c.WithAlpha((255 - nudge) / 255.f)
                   : r < 48.f ? c.WithAlpha(0.5f)
                              : c.WithAlpha(nudge / 255.f);
        };
    };
    WriteImage("disc.png", 128, 128, disc(0));
    WriteImage("reference.png", 128, 128, disc(1));
    if (!StartOn(2))
        GTEST_SKIP() << "no such output here";
    AddCamera({0, 0}, 0.9f, kGrey);
    auto& object = E().CreateObject("Disc");
    object.SetLocalScale({2.f, 2.f});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    auto frame = [&](const char* picture) {
        sprite.sprite = E().GetAssets().Load<engine::Sprite>(picture);
        E().Frame();
        R().Finish();
        std::vector<Uint8> pixels(kWidth * kHeight * 4);
        SDL_RenderReadPixels(R().Handle(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             kWidth * 4);
        return pixels;
    };
    for (const bool flipX : {false, true})
        for (const float alpha : {1.f, 0.5f})
            for (const float shift : {0.f, 0.0037f}) {
                sprite.flipX = flipX;
                sprite.color = kWhite.WithAlpha(alpha);
                object.SetPosition({shift, -shift});
                const std::vector<Uint8> drawn = frame("disc.png");
                const std::vector<Uint8> reference = frame("reference.png");
                int worst = 0;
                for (std::size_t i = 0; i < drawn.size(); ++i)
                    worst = std::max(worst, std::abs(drawn[i] - reference[i]));
                EXPECT_LE(worst, 2) << "flip " << flipX << " alpha " << alpha << " shift " << shift;
            }
}

// Geometry opaque throughout goes without blending; anything see-through must still blend.
TEST_P(PictureTest, GeometryBlendsOnlyWhereItIsSeeThrough) {
    if (!StartOn(0))
        GTEST_SKIP() << "no such output here";
    R().FillRect({0, 0, kWidth, kHeight}, kRed);
    auto quad = [&](float x, SDL_Color top, SDL_Color bottom) {
        const SDL_Vertex corners[4] = {{{x, 0}, top, {0, 0}},
                                       {{x + 40, 0}, top, {0, 0}},
                                       {{x, 40}, bottom, {0, 0}},
                                       {{x + 40, 40}, bottom, {0, 0}}};
        static constexpr int kIndices[6] = {0, 1, 2, 1, 3, 2};
        R().DrawGeometry(nullptr, corners, 4, kIndices, 6);
    };
    quad(0, {0, 0, 255, 255}, {0, 0, 255, 255});
    quad(100, {0, 0, 255, 255}, {0, 0, 255, 0});
    EXPECT_TRUE(Near(R().ReadPixel(20, 20), kBlue)) << "opaque";
    EXPECT_TRUE(Near(R().ReadPixel(120, 2), kBlue, 0.08f)) << "opaque end of a fading quad";
    EXPECT_TRUE(Near(R().ReadPixel(120, 39), kRed, 0.08f)) << "the clear end shows what is beneath";
}

INSTANTIATE_TEST_SUITE_P(EveryOutput, PictureTest, ::testing::ValuesIn(kOutputs), OutputName);

}  // namespace
}  // namespace rendertest
