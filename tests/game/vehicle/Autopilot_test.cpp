// The autopilot drives the real level scene through the controls alone, with every vehicle on
// every level of every mode, from a fresh profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The picture around the camera, less half a vehicle: the widest view the level shows is
// 12 m high at 16:9.
constexpr float kInPictureX = 8.5f;
constexpr float kInPictureY = 4.5f;

TEST_P(AutopilotTest, FinishesTheLevel) {
    const Drive run = GetParam();
    const int mode = run.level / game::GameManager::kLevelsPerMode;
    Boot(2,
         {{"CurrentVehicle", run.vehicle},
          {"Mode", mode},
          {"LevelNo", run.level % game::GameManager::kLevelsPerMode}},
         {{0, "Splash", "scenes/splash.json"},
          {1, "Menu", "scenes/menu.json"},
          {2, "Level", "scenes/level.json"}});
    Engine().AddSystem(std::make_unique<app::Autopilot>());
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager);
    const engine::Object& vehicle = *manager->vehicleObj;
    const engine::Object& camera = Get("Main Camera");
    const engine::Object& complete = *manager->missionCompletePanel;
    CrateContacts crates(Engine());
    float outOfPicture = 0.f;
    const double frameSeconds = Engine().Project().headlessFrameSeconds;
    for (double now = 0.0; now < 700.0 && !complete.ActiveSelf() && !manager->gameover &&
                           !(manager->isGameOver && !manager->win);
         now += frameSeconds) {
        RunFrames(1);
        crates.Sample(now);
        // From the finish until the complete panel the camera stands still; the vehicle stays
        // in its picture.
        if (manager->win) {
            const engine::Vec2 off = vehicle.Position() - camera.Position();
            outOfPicture = std::max(
                {outOfPicture, std::abs(off.x) - kInPictureX, std::abs(off.y) - kInPictureY});
        }
    }
    const auto [seconds, crate] = crates.LongestSpan();
    EXPECT_LE(seconds, 3.0) << crate << " rides along with the vehicle";
    ASSERT_TRUE(manager->win) << "vehicle " << run.vehicle << " flat level " << run.level
                              << (manager->fuel ? ": out of fuel" : "")
                              << (manager->gameover ? ": wrecked" : "") << " at x "
                              << vehicle.Position().x;
    EXPECT_TRUE(complete.ActiveSelf());
    EXPECT_LE(outOfPicture, 0.f) << "the vehicle left the picture after the finish, by "
                                 << outOfPicture << " m";
}

// The free vehicle on the fifteen levels of mode 0, the fifteen sections of mode 1 and the long
// run of mode 2 (flat level 30; the other flat levels of mode 2 are the same run); and each
// vehicle bought on every one of them but the career levels it is not made for: the thirsty
// truck and bike run dry where the fuel cans lie far apart, the truck stands too tall for some
// saws and loops. On levels 10 and 13 the truck's careful run hangs on a hair: it flies over
// the first can of level 10 and wrecks halfway through level 13, and a rounding's change in the
// physics may tip it either way.
std::vector<Drive> EveryRun() {
    if (gametest::kSanitized)
        return {{0, 0}, {0, 7}, {0, 15}, {0, 29}, {1, 0}, {2, 0}, {3, 0}};
    const std::vector<int> notFor[] = {{}, {5, 6, 7, 9, 10, 11, 12, 14}, {7, 10, 11, 14}, {}};
    std::vector<Drive> runs;
    for (int level = 0; level <= 2 * game::GameManager::kLevelsPerMode; ++level)
        for (int vehicle = 0; vehicle < 4; ++vehicle)
            if (std::find(notFor[vehicle].begin(), notFor[vehicle].end(), level) ==
                notFor[vehicle].end())
                runs.push_back({vehicle, level});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotTest, ::testing::ValuesIn(EveryRun()),
                         [](const auto& info) {
                             return "Flat" + std::to_string(info.param.level) + "Vehicle" +
                                    std::to_string(info.param.vehicle);
                         });

}  // namespace
}  // namespace vehicletest
