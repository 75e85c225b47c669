#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <string>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

// The GL renderer's tests: they skip where no accelerated renderer can be made.
class AcceleratedTest : public RenderTest {
  protected:
    bool StartAccelerated(int qualityLevel) {
        return Start(qualityLevel, false, engine::RenderMode::OffscreenAccelerated);
    }
    // Four coloured quarters show any mirroring or offset of a copy.
    void WriteQuarters(const std::string& name, int size) const {
        WriteImage(name, size, size, [size](int x, int y) {
            const int half = size / 2;
            return y < half ? (x < half ? kRed : kGreen) : (x < half ? kBlue : kWhite);
        });
    }

  private:
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps what it allocates for the life of the process; not ours to free.
    __lsan::ScopedDisabler driverAllocations_;
#endif
};

using engine::Color;

const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// On the GPU a picture drawn in two frames moves into a shared atlas page; what is drawn from
// the page must be the same picture, the right way up, in the same drawing order.
TEST_F(AcceleratedTest, SpritesLookTheSameOnceTheyShareAnAtlasPage) {
    WriteQuarters("quarters.png", 32);
    WriteImage("dot.png", 8, 8, [](int, int) { return kGreen; });
    if (!StartAccelerated(0))
        GTEST_SKIP() << "no accelerated renderer here";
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
TEST_F(AcceleratedTest, LargeMagnifiedPicturesLookTheSameFromAScaledCopy) {
    WriteQuarters("big.png", 128);
    if (!StartAccelerated(2))
        GTEST_SKIP() << "no accelerated renderer here";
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

// Geometry opaque throughout goes without blending; anything see-through must still blend.
TEST_F(AcceleratedTest, GeometryBlendsOnlyWhereItIsSeeThrough) {
    if (!StartAccelerated(0))
        GTEST_SKIP() << "no accelerated renderer here";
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

}  // namespace
}  // namespace rendertest
