/*
 * Checks which painter ends up drawing for a requested output, from the choice itself to the
 * pixels that result. The first test feeds GL renderer names to the classifier, the window tests
 * open outputs directly and look at their raster and surface, and the last one drives a whole
 * engine on SDL's own software renderer. SDL hints steer the window and engine tests and last for
 * the whole process, so they are set before anything opens and reset after each test.
 */
#include "engine/render/RenderOutput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <string>

#include "RenderFixture.h"
#include "engine/render/GlAcceleration.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace rendertest {
namespace {

// The Radeon name contains LLVM just as the llvmpipe one does, so a match on LLVM alone would take
// a real GPU for a software rasterizer.
TEST(GlAcceleration, TellsSoftwareRasterizersFromGpus) {
    const struct {
        const char* glRenderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero)), SwiftShader driver)", true},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"virgl (Intel(R) UHD Graphics)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::IsSoftwareGlRenderer(c.glRenderer), c.software) << c.glRenderer;
}

// A window on SDL's offscreen video driver, whose GL is Mesa's software one through EGL.
class WindowOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Override priority wins over an SDL_VIDEODRIVER set in the environment, which a hint of
        // normal priority would not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    void TearDown() override {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    static engine::RenderOutput Open(engine::PainterChoice painter) {
        return {engine::RenderMode::Window, "test", kWidth, kHeight, painter};
    }

  private:
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps what it allocates for the life of the process; not ours to free.
    __lsan::ScopedDisabler driverAllocations_;
#endif
};

TEST_F(WindowOutputTest, OurRasterDrawsWhereGlIsSoftwareUnlessTheGpuIsAskedFor) {
    engine::RenderOutput automatic = Open(engine::PainterChoice::Automatic);
    EXPECT_TRUE(automatic.OwnRaster());
    // The same pointer means the raster's target is the window's own surface, not a buffer copied
    // to it later.
    EXPECT_EQ(automatic.Surface(), SDL_GetWindowSurface(automatic.GetWindow()->Handle()));
    EXPECT_TRUE(automatic.GlRenderer().empty());

    engine::RenderOutput software = Open(engine::PainterChoice::Software);
    EXPECT_TRUE(software.OwnRaster());

    try {
        engine::RenderOutput gpu = Open(engine::PainterChoice::Gpu);
        // Missing GL shows itself in two ways, a fall back to our raster or an exception, and both
        // skip the test instead of failing it.
        if (gpu.OwnRaster())
            GTEST_SKIP() << "no GL here";
        EXPECT_EQ(gpu.Surface(), nullptr);
        EXPECT_TRUE(engine::IsSoftwareGlRenderer(gpu.GlRenderer())) << gpu.GlRenderer();
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << e.what();
    }
}

// SDL hands out its own software renderer, even when asked for an accelerated one, when
// SDL_RENDER_DRIVER says so; drawing the GPU path's way on it crashed inside SDL.
class SdlSoftwareRendererTest : public RenderTest {
  protected:
    void TearDown() override {
        RenderTest::TearDown();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
};

TEST_F(SdlSoftwareRendererTest, OnlySendsWhatOurRasterDrawsEvenWhenTheGpuIsAskedFor) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WriteImage("dot.png", 8, 8, [](int, int) { return kGreen; });
    ASSERT_TRUE(Start(1, false, engine::RenderMode::Window, engine::PainterChoice::Gpu));
    EXPECT_STREQ(R().PainterName(), "software");
    AddCamera({0, 0}, 0.9f, kBlue);
    auto& dot = E().CreateObject("Dot").AddComponent<engine::SpriteRenderer>();
    dot.sprite = E().GetAssets().Load<engine::Sprite>("dot.png");
    // 8 pixels at the default 100 per unit are 0.08 units, 0.32 after scaling. The camera shows
    // 100 pixels a unit, so the dot covers about 144 to 176 across and leaves pixel (10, 10) to
    // the background.
    dot.GetObject().SetLocalScale({4.f, 4.f});
    E().Frame();
    EXPECT_TRUE(Near(R().ReadPixel(160, 90), kGreen));
    EXPECT_TRUE(Near(R().ReadPixel(10, 10), kBlue));
}

}  // namespace
}  // namespace rendertest
