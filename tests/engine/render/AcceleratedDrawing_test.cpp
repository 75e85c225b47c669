#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

using engine::Color;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite = Color::White();
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// On the GPU a picture drawn in two frames moves into a shared atlas page; what is drawn from
// the page must be the same picture, the right way up, in the same drawing order.
TEST_F(RenderTest, AcceleratedSpritesLookTheSameOnceTheyShareAnAtlasPage) {
    // Four coloured quarters show any mirroring or offset of the copy.
    WriteImage("quarters.png", 32, 32, [](int x, int y) {
        return y < 16 ? (x < 16 ? kRed : kGreen) : (x < 16 ? kBlue : kWhite);
    });
    WriteImage("dot.png", 8, 8, [](int, int) { return kGreen; });
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps what it allocates for the life of the process; not ours to free.
    __lsan::ScopedDisabler driverAllocations;
#endif
    if (!Start(0, false, engine::RenderMode::OffscreenAccelerated))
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

}  // namespace
}  // namespace rendertest
