#include "app/FrameTimeOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "AppFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// F2 shows the frame time and rate at the middle of the top edge and takes them away again.
TEST(FrameTimeOverlay, F2TogglesTheReadout) {
    const auto engine = apptest::HeadlessEngine("frame time test");
    engine::Engine& e = *engine;
    e.AddSystem(std::make_unique<engine::Input>(false));
    engine::RendererOptions render;
    render.width = 320;
    render.height = 180;
    e.AddSystem(std::make_unique<engine::Renderer>(e, render));
    e.AddSystem(std::make_unique<app::FrameTimeOverlay>());
    auto& input = *e.GetSystem<engine::Input>();
    auto& renderer = *e.GetSystem<engine::Renderer>();
    auto& overlay = *e.GetSystem<app::FrameTimeOverlay>();
    e.CreateObject("Camera").AddComponent<engine::Camera>().backgroundColor =
        engine::Color::White();
    // The readout's backing darkens the white the camera clears to; the corners stay clear.
    const auto corner = [&] {
        renderer.DrawFrame();
        EXPECT_GT(renderer.ReadPixel(2, 2).r, 0.9f) << "the coins' corner";
        return renderer.ReadPixel(160, 2);
    };
    e.Frame();
    EXPECT_GT(corner().r, 0.9f);

    for (bool shown : {true, false}) {
        input.InjectKey(engine::Key::F2, true);
        e.Frame();
        input.InjectKey(engine::Key::F2, false);
        e.Frame();
        EXPECT_EQ(overlay.Shown(), shown);
        if (!shown) {
            EXPECT_GT(corner().r, 0.9f);
            continue;
        }
        EXPECT_LT(corner().r, 0.6f);
        EXPECT_NE(overlay.Reading().find(" ms"), std::string::npos) << overlay.Reading();
        EXPECT_NE(overlay.Reading().find(" fps"), std::string::npos) << overlay.Reading();
        // Who draws: our raster, in this headless output.
        EXPECT_NE(overlay.Reading().find(" software"), std::string::npos) << overlay.Reading();
    }
}

}  // namespace
