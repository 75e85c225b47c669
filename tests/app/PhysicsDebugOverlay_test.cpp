/*
 * Checks, by reading back one pixel, that F3 turns the physics outlines on and then off. A
 * headless engine gets input, physics, a 320 by 180 renderer and the overlay, while the scene
 * holds just a camera and a collider. Key events are injected and a frame run after each, then the
 * test draws and looks at the red of a point on the box's edge.
 */
#include "app/PhysicsDebugOverlay.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// F3 outlines a static box in the middle of the view and takes the outline away again.
TEST(PhysicsDebugOverlay, F3TogglesOutlinesOfTheWorld) {
    const engine::Json project = {{"scenes", {{{"name", "A"}, {"file", "a.json"}}}}};
    const auto settings = engine::ProjectSettings::FromJson(project, "debug view test");
    engine::EngineOptions options;
    options.headless = true;
    options.profilePath = ":memory:";
    options.clock = std::make_unique<engine::VirtualClock>(0.02);
    engine::Engine e(settings, std::move(options));
    e.AddSystem(std::make_unique<engine::Input>(false));
    e.AddSystem(std::make_unique<engine::Physics2D>(settings));
    engine::RendererOptions render;
    render.width = 320;
    render.height = 180;
    e.AddSystem(std::make_unique<engine::Renderer>(e, render));
    e.AddSystem(std::make_unique<app::PhysicsDebugOverlay>());
    auto& input = *e.GetSystem<engine::Input>();
    auto& renderer = *e.GetSystem<engine::Renderer>();
    auto& overlay = *e.GetSystem<app::PhysicsDebugOverlay>();

    auto& camera = e.CreateObject("Camera").AddComponent<engine::Camera>();
    // The view is twice this size high, so 180 pixels over 4 metres give the 45.
    camera.orthographicSize = 2.f;  // 45 pixels a metre
    camera.backgroundColor = engine::Color::Black();
    e.CreateObject("Box").AddComponent<engine::BoxCollider2D>().size = {2.f, 2.f};
    e.Frame();
    // The box's left side, a metre left of the middle.
    const auto edge = [&] {
        renderer.DrawFrame();
        return renderer.ReadPixel(160 - 45, 90);
    };
    // The box has a collider but nothing that draws it, so red appearing here later comes from the
    // overlay.
    EXPECT_LT(edge().r, 0.1f);

    // F3 goes down and up with a frame after each, so the second pass is a new press, not a held
    // key.
    for (bool shown : {true, false}) {
        input.InjectKey(engine::Key::F3, true);
        e.Frame();
        input.InjectKey(engine::Key::F3, false);
        e.Frame();
        EXPECT_EQ(overlay.Shown(), shown);
        if (shown)
            EXPECT_GT(edge().r, 0.5f);
        else
            EXPECT_LT(edge().r, 0.1f);
    }
}

}  // namespace
