// The autopilot drives the real level scene through the controls alone, with every vehicle on
// the first three levels of mode 0.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "app/Autopilot.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "game/GameManager.h"

namespace vehicletest {
namespace {

struct Drive {
    int vehicle;
    int level;
};

// A crate the vehicle meets must be shoved aside, tipped or climbed and then left behind: one
// wedged in front of a wheel rides along to the finish.
class CrateContacts {
  public:
    explicit CrateContacts(engine::Engine& engine) {
        for (engine::Object* crate : engine.FindObjectsWithTag("box"))
            if (auto* collider = crate->GetComponent<engine::Collider2D>())
                crates_.push_back(collider);
        if (engine::Object* vehicle = engine.FindWithTag("Player"))
            for (engine::Collider2D* part : vehicle->GetComponentsInChildren<engine::Collider2D>())
                if (!part->isTrigger)
                    vehicle_.push_back(part);
    }

    void Sample(double now) {
        for (const engine::Collider2D* crate : crates_) {
            if (!crate->IsSimulated() || !Touches(*crate))
                continue;
            spans_.try_emplace(crate, Span{now, now}).first->second.last = now;
        }
    }

    // Seconds from a crate's first touch with the vehicle to its last, for the longest one, and
    // that crate's name.
    std::pair<double, std::string> LongestSpan() const {
        std::pair<double, std::string> longest{0.0, ""};
        for (const auto& [crate, span] : spans_)
            if (span.last - span.first > longest.first)
                longest = {span.last - span.first, crate->GetObject().Name()};
        return longest;
    }

  private:
    struct Span {
        double first;
        double last;
    };

    bool Touches(const engine::Collider2D& crate) const {
        for (const engine::Collider2D* part : vehicle_)
            if (part->IsSimulated() && crate.IsTouching(*part))
                return true;
        return false;
    }

    std::vector<const engine::Collider2D*> crates_;
    std::vector<const engine::Collider2D*> vehicle_;
    std::map<const engine::Collider2D*, Span> spans_;
};

class AutopilotTest : public gametest::GameFixture, public ::testing::WithParamInterface<Drive> {};

TEST_P(AutopilotTest, FinishesTheLevel) {
    const Drive run = GetParam();
    Boot(2, {{"CurrentVehicle", run.vehicle}, {"Mode", 0}, {"LevelNo", run.level}},
         {{0, "Splash", "scenes/splash.json"},
          {1, "Menu", "scenes/menu.json"},
          {2, "Level", "scenes/level.json"}});
    Engine().AddSystem(std::make_unique<app::Autopilot>());
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager);
    CrateContacts crates(Engine());
    const double frameSeconds = Engine().Project().headlessFrameSeconds;
    for (double now = 0.0; now < 180.0 && !manager->isGameOver; now += frameSeconds) {
        RunFrames(1);
        crates.Sample(now);
    }
    const auto [seconds, crate] = crates.LongestSpan();
    EXPECT_LE(seconds, 3.0) << crate << " rides along with the vehicle";
    EXPECT_TRUE(manager->win) << "vehicle " << run.vehicle << " level " << run.level
                              << (manager->fuel ? ": out of fuel" : "")
                              << (manager->gameover ? ": wrecked" : "");
}

INSTANTIATE_TEST_SUITE_P(ModeZero, AutopilotTest,
                         ::testing::Values(Drive{0, 0}, Drive{1, 0}, Drive{2, 0}, Drive{3, 0},
                                           Drive{0, 1}, Drive{1, 1}, Drive{2, 1}, Drive{3, 1},
                                           Drive{0, 2}, Drive{1, 2}, Drive{2, 2}, Drive{3, 2}),
                         [](const auto& info) {
                             return "Vehicle" + std::to_string(info.param.vehicle) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace vehicletest
