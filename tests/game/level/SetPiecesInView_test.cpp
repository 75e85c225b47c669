// The set pieces of the real career levels as the player sees them, the autopilot driving the free
// vehicle: each piece does its thing in the picture ahead of the vehicle, barriers sink behind
// the ground, saw blades stand clear of the interface along the top, and loops are taken in whole
// and drawn smooth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TerrainStrip.h"
#include "game/DisableLoopParts.h"
#include "game/GameManager.h"
#include "game/SwitchInView.h"
#include "game/piderrotatetest.h"

namespace {

using engine::Vec2;

class SetPiecesInView : public gametest::GameFixture {
  protected:
    // Drives career level `level` (0-based) to its finish, calling `watch` every frame.
    void Drive(int level, const std::function<void()>& watch) {
        Boot(2, {{"Mode", 0}, {"LevelNo", level}},
             {{0, "Splash", "scenes/splash.json"},
              {1, "Menu", "scenes/menu.json"},
              {2, "Level", "scenes/level.json"}});
        Engine().AddSystem(std::make_unique<app::Autopilot>());
        const auto& manager = *game::GameManager::instance.Get();
        const int frames = static_cast<int>(300.0 / Engine().Project().headlessFrameSeconds);
        for (int f = 0; f < frames && !manager.win && !manager.isGameOver; ++f) {
            RunFrames(1);
            watch();
        }
        ASSERT_TRUE(manager.win) << "level " << level + 1;
    }
    const engine::Camera& View() { return *Get("Main Camera").GetComponent<engine::Camera>(); }
    Vec2 Screen(Vec2 world) { return View().WorldToScreen(world); }
    Vec2 Output() {
        const SDL_Point size = Engine().GetSystem<engine::Renderer>()->OutputSize();
        return {static_cast<float>(size.x), static_cast<float>(size.y)};
    }
    float VehicleX() { return game::GameManager::instance->vehicleObj->Position().x; }
};

// The drawbridge of level 4, the gates of level 6 and the crate wall of level 7.
TEST_F(SetPiecesInView, EachPieceDoesItsThingInThePictureAheadOfTheVehicle) {
    for (const int level : {3, 5, 6}) {
        std::map<const game::SwitchInView*, bool> seen;
        int tripped = 0;
        Drive(level, [&] {
            for (const auto* s : Engine().FindObjectsOfType<game::SwitchInView>()) {
                if (!s->Triggered() || seen[s])
                    continue;
                seen[s] = true;
                ++tripped;
                const Vec2 piece = s->GetObject().Position();
                const Vec2 at = Screen(piece);
                EXPECT_GE(at.x, 0.f) << "level " << level + 1 << " " << s->GetObject().Path();
                EXPECT_LE(at.x, Output().x)
                    << "level " << level + 1 << " " << s->GetObject().Path();
                EXPECT_GT(piece.x - VehicleX(), 5.f) << "level " << level + 1;
            }
        });
        EXPECT_GE(tripped, 1) << "level " << level + 1;
    }
}

// The gate's bars are drawn behind the ground, so as they drop into the road they sink from
// sight; the interface is drawn over the whole world.
TEST_F(SetPiecesInView, GateBarsSinkBehindTheGround) {
    int bars = 0;
    Drive(5, [&] {
        const auto* ground = Engine().FindObjectOfType<engine::TerrainStrip>();
        for (const char* name : {"Closed", "Dropping"})
            for (engine::Object* gate : Engine().FindObjectsWithTag("ground"))
                if (gate->Name() == name)
                    if (const auto* look = gate->GetComponent<engine::ShapeRenderer>()) {
                        ++bars;
                        EXPECT_EQ(look->sortingLayer, ground->sortingLayer);
                        EXPECT_LT(look->orderInLayer, ground->orderInLayer) << gate->Path();
                    }
    });
    EXPECT_GT(bars, 0);
}

// Level 4's saws: whenever a blade is in the picture it stands below the coin, fuel and pause
// boxes along the top.
TEST_F(SetPiecesInView, SawBladesStandClearOfTheInterface) {
    constexpr float kTopBand = 0.22f;  // of the picture's height: the boxes along the top
    int seen = 0;
    Drive(3, [&] {
        for (const auto* blade : Engine().FindObjectsOfType<game::piderrotatetest>()) {
            const Vec2 centre = Screen(blade->GetObject().Position());
            const float radius = Screen(blade->GetObject().Position() + Vec2{0.f, 0.85f}).y;
            if (centre.x < 0.f || centre.x > Output().x)
                continue;
            ++seen;
            EXPECT_GT(radius, kTopBand * Output().y)
                << "a blade at x " << blade->GetObject().Position().x;
        }
    });
    EXPECT_GT(seen, 0);
}

// Level 8's loop: while the vehicle goes round it the whole loop is in the picture, and its
// drawn curve strays from a circle by less than half a pixel at 1280x720.
TEST_F(SetPiecesInView, TheLoopIsInViewWholeAndSmooth) {
    // 720 pixels over the 12 m the camera shows away from any zone.
    constexpr float kPixelsPerMetre = 60.f;
    const game::DisableLoopParts* loop = nullptr;
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    int inside = 0;
    Drive(7, [&] {
        if (!loop) {
            loop = Engine().FindObjectOfType<game::DisableLoopParts>();
            if (!loop)
                return;
            std::vector<std::vector<Vec2>> arcs;
            for (const auto* arc :
                 loop->GetObject().Parent()->GetComponentsInChildren<engine::ShapeRenderer>()) {
                if (arc->GetObject().Name().rfind("Arc", 0) != 0)
                    continue;
                arcs.emplace_back();
                for (const Vec2 p : arc->points) {
                    const Vec2 w = arc->GetObject().Position() + p;
                    arcs.back().push_back(w);
                    low = {std::min(low.x, w.x), std::min(low.y, w.y)};
                    high = {std::max(high.x, w.x), std::max(high.y, w.y)};
                }
            }
            ASSERT_FALSE(arcs.empty());
            const Vec2 centre{(low.x + high.x) / 2.f, (low.y + high.y) / 2.f};
            for (const auto& arc : arcs)
                for (std::size_t i = 0; i + 1 < arc.size(); ++i) {
                    const Vec2 a = arc[i] - centre, b = arc[i + 1] - centre;
                    const float r = a.Length();
                    if (std::abs(b.Length() - r) > 0.01f)
                        continue;  // the step from the inner edge to the outer
                    const float chord = (b - a).Length();
                    const float sag = r - std::sqrt(std::max(0.f, r * r - chord * chord / 4.f));
                    EXPECT_LT(sag * kPixelsPerMetre, 0.5f) << "a facet of " << sag << " m";
                }
        }
        const float middle = (low.x + high.x) / 2.f;
        if (std::abs(VehicleX() - middle) > (high.x - low.x) / 2.f)
            return;
        ++inside;
        const Vec2 a = Screen(low), b = Screen(high);
        const Vec2 size = Output();
        EXPECT_TRUE(a.x >= 0 && b.x <= size.x && b.y >= 0 && a.y <= size.y)
            << "the loop reaches out of the picture, vehicle at x " << VehicleX();
    });
    ASSERT_NE(loop, nullptr);
    EXPECT_GT(inside, 10);
}

}  // namespace
