#pragma once
// A headless engine with a software renderer of 320x180 pixels, the render types registered, a
// build table of the scenes under tests/engine/render/data, and a fresh asset folder per test
// that tests fill with small images.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace rendertest {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

inline const engine::Color kRed{1, 0, 0, 1};
inline const engine::Color kGreen{0, 1, 0, 1};
inline const engine::Color kBlue{0, 0, 1, 1};
inline const engine::Color kBlack = engine::Color::Black();
inline const engine::Color kWhite = engine::Color::White();

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the engine (after the test has written its assets). False when the output
    // cannot be made (no GL for the accelerated mode). A window opens on SDL's offscreen
    // video driver, which needs no display.
    bool Start(int qualityLevel = 1, bool drawOnlyForScreenshots = false,
               engine::RenderMode mode = engine::RenderMode::OffscreenSoftware,
               engine::PainterChoice painter = engine::PainterChoice::Automatic);
    engine::Engine& E() { return *engine_; }
    engine::Renderer& R() { return *renderer_; }
    // An orthographic camera at `position` seeing `halfHeight` units up from the middle.
    engine::Camera& AddCamera(engine::Vec2 position, float halfHeight, engine::Color background);
    // Writes an image into the asset folder, one colour per pixel.
    void WriteImage(const std::string& relativePath, int width, int height,
                    const std::function<engine::Color(int, int)>& pixel) const;
    const std::filesystem::path& AssetDir() const { return assetDir_; }

  private:
    std::filesystem::path assetDir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Renderer* renderer_ = nullptr;
    bool offscreenVideo_ = false;
};

// An output the drawing tests run on: each painter, and our raster into a window's surface.
struct Output {
    const char* name;
    engine::RenderMode mode;
    engine::PainterChoice painter;
};

inline constexpr Output kOutputs[] = {
    {"Software", engine::RenderMode::OffscreenSoftware, engine::PainterChoice::Software},
    {"Gpu", engine::RenderMode::OffscreenAccelerated, engine::PainterChoice::Gpu},
    {"SoftwareWindow", engine::RenderMode::Window, engine::PainterChoice::Software},
};

std::string OutputName(const ::testing::TestParamInfo<Output>& info);

// Tests of what frames show, run on every output: the painters must draw the same pictures.
class DrawingTest : public RenderTest, public ::testing::WithParamInterface<Output> {
  protected:
    // Starts on this run's output; false where it cannot be made here (no GL).
    bool StartOn(int qualityLevel = 1) {
        return Start(qualityLevel, false, GetParam().mode, GetParam().painter);
    }

  private:
#if defined(__SANITIZE_ADDRESS__)
    // The GL driver keeps what it allocates for the life of the process; not ours to free.
    __lsan::ScopedDisabler driverAllocations_;
#endif
};

// Components compared with a tolerance of a few steps of 255.
::testing::AssertionResult Near(engine::Color actual, engine::Color expected,
                                float tolerance = 0.04f);

}  // namespace rendertest
