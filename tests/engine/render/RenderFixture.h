#pragma once
// A headless engine with a software renderer of 320x180 pixels, the render types registered, a
// build table of the scenes under tests/engine/render/data, and a fresh asset folder per test
// that tests fill with small images.
#include <gtest/gtest.h>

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
    // cannot be made (no GL for the accelerated mode).
    bool Start(int qualityLevel = 1, bool drawOnlyForScreenshots = false,
               engine::RenderMode mode = engine::RenderMode::OffscreenSoftware);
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
};

// Components compared with a tolerance of a few steps of 255.
::testing::AssertionResult Near(engine::Color actual, engine::Color expected,
                                float tolerance = 0.04f);

}  // namespace rendertest
