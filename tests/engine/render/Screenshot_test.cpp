/*
 * Checks that a captured frame reaches the disk as a PNG with the right size and colours, also
 * when drawing happens only for captures, and that names with a path are refused. Each test makes
 * its request first and then runs a frame.
 */
#include <SDL2/SDL_image.h>

#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {
namespace {

// Works inside the asset folder, so captured files vanish with it. The working directory belongs
// to the whole process, so tests on other threads would see the change.
class ScreenshotTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(AssetDir());
    }
    void TearDown() override {
        // Must come before the base TearDown, which deletes the folder being left.
        std::filesystem::current_path(previous_);
        RenderTest::TearDown();
    }

  private:
    std::filesystem::path previous_;
};

TEST_F(ScreenshotTest, WritesTheFrameAsAPngInTheWorkingDirectory) {
    WriteImage("red.png", 40, 40, [](int, int) { return engine::Color{1, 0, 0, 1}; });
    Start();
    const engine::Color background{0.2f, 0.4f, 0.6f, 1.f};
    AddCamera({0, 0}, 0.9f, background);
    auto& sprite = E().CreateObject("Red").AddComponent<engine::SpriteRenderer>();
    sprite.sprite = E().GetAssets().Load<engine::Sprite>("red.png");

    ASSERT_TRUE(R().CaptureScreenshot("frame.png"));
    E().Frame();

    std::ifstream file("frame.png", std::ios::binary);
    char signature[8] = {};
    file.read(signature, 8);
    EXPECT_EQ(std::string(signature, 8), "\x89PNG\r\n\x1a\n");
    SDL_Surface* loaded = IMG_Load("frame.png");
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted so that the lambda below can read four bytes a pixel in a known order.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, kWidth);
    EXPECT_EQ(image->h, kHeight);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
        return engine::Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1.f};
    };
    // The 40-pixel sprite sits around the middle, (160, 90), far from the corner at (5, 5).
    EXPECT_TRUE(Near(pixel(160, 90), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(pixel(5, 5), background));
    SDL_FreeSurface(image);
}

TEST_F(ScreenshotTest, DrawOnlyForScreenshotsStillDrawsTheCapturedFrame) {
    Start(1, true);
    AddCamera({0, 0}, 0.9f, {0, 1, 0, 1});
    E().Frame();
    EXPECT_TRUE(Near(R().ReadPixel(5, 5), engine::Color::Black())) << "no frame was drawn";
    ASSERT_TRUE(R().CaptureScreenshot("R().png"));
    E().Frame();
    EXPECT_TRUE(std::filesystem::exists("R().png"));
    EXPECT_TRUE(Near(R().ReadPixel(5, 5), {0, 1, 0, 1}));
}

TEST_F(ScreenshotTest, RefusesNamesThatLeaveTheWorkingDirectory) {
    Start();
    engine::LogCapture log;
    for (const char* name : {"../up.png", "shots/a.png", "/tmp/abs.png", "", ".."}) {
        // New for each name, so an earlier message cannot satisfy the check.
        std::string why;
        EXPECT_FALSE(R().CaptureScreenshot(name, &why)) << name;
        EXPECT_NE(why.find("not a plain file name"), std::string::npos) << name;
    }
    // Gives a wrongly accepted request the chance to write its file before the check.
    E().Frame();
    EXPECT_FALSE(std::filesystem::exists(AssetDir().parent_path() / "up.png"));
}

}  // namespace
}  // namespace rendertest
