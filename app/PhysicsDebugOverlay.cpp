/*
 * Draws the physics world's debug view as thin polylines in screen coordinates. Each frame
 * BeginFrame hands the toggle a callback, and when that runs, Draw fetches the physics system and
 * the main view, maps world points through the view and draws outlines, circles, joints and
 * contacts in that order.
 */
#include "app/PhysicsDebugOverlay.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

// Under the UI (order 0), over the world.
constexpr int kOverlayOrder = -100;
constexpr float kLineWidth = 2.f;
constexpr int kCircleSegments = 24;

engine::Color ColorOf(engine::DebugShapeKind kind) {
    switch (kind) {
        case engine::DebugShapeKind::Static:
            return {0.75f, 0.75f, 0.75f, 1};
        case engine::DebugShapeKind::Dynamic:
            return {0.3f, 1.f, 0.4f, 1};
        case engine::DebugShapeKind::Kinematic:
            return {0.4f, 0.8f, 1.f, 1};
        case engine::DebugShapeKind::Sleeping:
            return {0.45f, 0.55f, 1.f, 1};
        case engine::DebugShapeKind::Trigger:
            return {1.f, 0.9f, 0.2f, 1};
    }
    // Reached only by a value outside the listed kinds; with no default label, a compiler can
    // still warn when a new kind is not handled above.
    return engine::Color::White();
}

}  // namespace

PhysicsDebugOverlay::PhysicsDebugOverlay() : toggle_(engine::Key::F3, kOverlayOrder) {}

void PhysicsDebugOverlay::BeginFrame(engine::Engine& engine) {
    // The callback holds the engine by reference, so it must not run after the engine is gone.
    toggle_.Update(engine, [this, &engine](engine::Renderer& r) { Draw(engine, r); });
}

void PhysicsDebugOverlay::Draw(engine::Engine& engine, engine::Renderer& renderer) {
    auto* physics = engine.GetSystem<engine::Physics2D>();
    const std::optional<engine::RenderView> view = renderer.MainView();
    if (!physics || !view)
        return;
    const engine::PhysicsDebugView world = physics->DebugView();
    std::vector<SDL_FPoint> points;
    // Draws whatever `points` holds at the moment of the call, so each shape refills the shared
    // buffer first.
    const auto line = [&](engine::Color color) {
        renderer.DrawPolyline(points.data(), static_cast<int>(points.size()), kLineWidth, color);
    };
    for (const engine::DebugPolyline& shape : world.polylines) {
        points.clear();
        for (const engine::Vec2& p : shape.points)
            points.push_back(view->ToScreen(p));
        // A closed outline repeats its first point to draw the last side: four corners give five
        // points. The empty check protects front().
        if (shape.closed && !shape.points.empty())
            points.push_back(view->ToScreen(shape.points.front()));
        line(ColorOf(shape.kind));
    }
    for (const engine::DebugCircle& circle : world.circles) {
        points.clear();
        // The bound is inclusive: 25 points, 15 degrees apart, the last at a full turn so that the
        // rim meets its start.
        for (int k = 0; k <= kCircleSegments; ++k) {
            const float a = 2 * std::numbers::pi_v<float> * k / kCircleSegments;
            points.push_back(view->ToScreen(circle.center + engine::Vec2{std::cos(a), std::sin(a)} *
                                                                circle.radius));
        }
        line(ColorOf(circle.kind));
        // A second line, from the centre to the axis point, shows the circle's direction, which
        // the rim alone cannot.
        points = {view->ToScreen(circle.center), view->ToScreen(circle.axis)};
        line(ColorOf(circle.kind));
    }
    const auto segments = [&](const std::vector<engine::DebugSegment>& list, engine::Color color) {
        for (const engine::DebugSegment& s : list) {
            points = {view->ToScreen(s.from), view->ToScreen(s.to)};
            line(color);
        }
    };
    segments(world.joints, {0.9f, 0.4f, 1.f, 1});
    segments(world.contacts, {1.f, 0.25f, 0.2f, 1});
}

}  // namespace app
