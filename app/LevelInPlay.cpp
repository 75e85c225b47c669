/*
 * Answers the same questions about a running level for two separate level flows, so that its
 * callers need not know which one is loaded. Functions that look at the running scene ask for the
 * main game's level controller first and fall back to objects found by tag in the bike flow;
 * LevelLoading works from the project and the profile instead. Nothing is kept between calls, so
 * the answers follow scene changes. ReadControls and WriteControls share one bit layout, so what
 * the first packs the second can put back.
 */
#include "app/LevelInPlay.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Time.h"
#include "game/GameManager.h"
#include "game/MotorController.h"
#include "game/RunRecord.h"
#include "template/BikeController.h"
#include "template/Scene.h"
#include "template/SceneConrtoller.h"

namespace app {
namespace {

namespace bits = replay::controls;

constexpr std::string_view kBikeLevelPrefix = "level";
constexpr std::string_view kLevelScene = "Level";

// The index is checked against the bike list before use, so a negative or too large currentVehicle
// gives null instead of a read outside the list.
game::MotorController* Motor(const game::GameManager& manager) {
    const int v = manager.currentVehicle;
    return v >= 0 && static_cast<std::size_t>(v) < manager.bike.size() ? manager.bike[v].Get()
                                                                       : nullptr;
}

// The level controller of the running level scene, if this is one.
game::GameManager* Manager(engine::Engine& engine) {
    // The instance is shared by the whole process, so it counts only when it belongs to the engine
    // asked about; the controller of another engine is treated as none.
    game::GameManager* manager = game::GameManager::instance.Get();
    return manager && &manager->GetEngine() == &engine ? manager : nullptr;
}

// n of a bike level scene "level<n>"; 0 for any other scene.
int BikeLevel(const std::string& scene) {
    if (!scene.starts_with(kBikeLevelPrefix))
        return 0;
    int n = 0;
    const char* end = scene.data() + scene.size();
    // The whole rest of the name must be a positive number: "level12" gives 12, while "level",
    // "level0", "level-3" and "level3b" give 0. The prefix is case-sensitive, so the main game's
    // "Level" is not taken for a bike level.
    const auto [ptr, ec] = std::from_chars(scene.data() + kBikeLevelPrefix.size(), end, n);
    return ec == std::errc() && ptr == end && n > 0 ? n : 0;
}

bikeflow::BikeController* Bicycle(engine::Engine& engine) {
    return bikeflow::FindTagged<bikeflow::BikeController>(engine, "bikebody");
}

}  // namespace

std::optional<replay::LevelId> LevelInPlay(engine::Engine& engine) {
    if (const game::GameManager* manager = Manager(engine)) {
        // A level of the player's is none the replays can name (yet): its runs are not kept.
        if (manager->PlaysOwnLevel())
            return std::nullopt;
        // currentLevel counts on through the modes, so the levels of the earlier modes are taken
        // off to get the level within its own mode: in mode 1, kLevelsPerMode + 3 becomes 3.
        const int mode = manager->currentMode;
        // Every level of mode 2 is the one Long Run.
        const int level =
            mode == 2 ? 0 : manager->currentLevel - game::GameManager::kLevelsPerMode * mode;
        return replay::LevelId{replay::Flow::Career, mode, level, manager->currentVehicle};
    }
    // The scene's name alone is not enough: its scene controller must be found as well.
    const int n = BikeLevel(engine.ActiveSceneName());
    if (n == 0 || !bikeflow::FindTagged<bikeflow::SceneConrtoller>(engine, "gamemnu"))
        return std::nullopt;
    const engine::ProfileStore& profile = engine.Profile();
    // Bicycle 1 is the default while none is stored. LevelLoading uses the same default, so both
    // name the same bicycle.
    const int bicycle = profile.HasKey("selectedBike") ? profile.GetInt("selectedBike") : 1;
    return replay::LevelId{replay::Flow::Bike, 0, n, bicycle};
}

std::optional<replay::LevelId> LevelLoading(engine::Engine& engine, int buildIndex) {
    // An index the project does not know gives an empty answer, like a scene that is no level.
    const engine::SceneEntry* entry = engine.Project().FindScene(buildIndex);
    if (!entry)
        return std::nullopt;
    const engine::ProfileStore& profile = engine.Profile();
    if (entry->name == kLevelScene) {
        // As the level controller reads them; what it would not play it plays as level 1.
        constexpr int kLevels = game::GameManager::kLevelsPerMode;
        // Levels count from 0 here, and mode and level fall back together: a valid mode 1 with a
        // LevelNo of kLevels becomes mode 0, level 0, not mode 1, level 0.
        int mode = profile.GetInt("Mode");
        int level = profile.GetInt("LevelNo");
        if (mode < 0 || mode >= game::GameManager::kModes || level < 0 || level >= kLevels)
            mode = level = 0;
        int vehicle = profile.GetInt("CurrentVehicle");
        if (vehicle < 0 || vehicle > 3)
            vehicle = 0;
        // Mode 2 gets level 0 whatever LevelNo holds, as in LevelInPlay, so a level has the same
        // id before and after it loads.
        return replay::LevelId{replay::Flow::Career, mode, mode == 2 ? 0 : level, vehicle};
    }
    const int n = BikeLevel(entry->name);
    if (n == 0)
        return std::nullopt;
    const int bicycle = profile.HasKey("selectedBike") ? profile.GetInt("selectedBike") : 1;
    return replay::LevelId{replay::Flow::Bike, 0, n, bicycle};
}

std::uint8_t ReadControls(engine::Engine& engine) {
    if (const game::GameManager* manager = Manager(engine)) {
        const game::MotorController* m = Motor(*manager);
        if (!m)
            return 0;
        return static_cast<std::uint8_t>(
            (m->accelerate ? bits::kGas : 0) | (m->brake ? bits::kBrake : 0) |
            (m->leanBack ? bits::kLeanBack : 0) | (m->leanForward ? bits::kLeanForward : 0) |
            (m->jumpAsked ? bits::kJump : 0));
    }
    const bikeflow::BikeController* b = Bicycle(engine);
    if (!b)
        return 0;
    // The bike flow has no jump: kJump is not set here, and WriteControls passes over it for a
    // bicycle.
    return static_cast<std::uint8_t>(
        (b->Accelerating() ? bits::kGas : 0) | (b->Braking() ? bits::kBrake : 0) |
        (b->LeaningBack() ? bits::kLeanBack : 0) | (b->LeaningForward() ? bits::kLeanForward : 0));
}

// Controls whose bits are clear are released, not just left alone; otherwise one held in the
// previous step would stay down.
void WriteControls(engine::Engine& engine, std::uint8_t held) {
    if (const game::GameManager* manager = Manager(engine)) {
        game::MotorController* m = Motor(*manager);
        if (!m)
            return;
        m->accelerate = held & bits::kGas;
        m->brake = held & bits::kBrake;
        m->leanBack = held & bits::kLeanBack;
        m->leanForward = held & bits::kLeanForward;
        m->jumpAsked = held & bits::kJump;
        return;
    }
    bikeflow::BikeController* b = Bicycle(engine);
    if (!b)
        return;
    (held & bits::kGas) ? b->doAccelerate() : b->stopAccelerate();
    (held & bits::kBrake) ? b->doBrake() : b->stopBrake();
    (held & bits::kLeanBack) ? b->doLeanBack() : b->stopLeanBack();
    (held & bits::kLeanForward) ? b->doLeanForward() : b->stopLeanForward();
}

RunStanding StandingInPlay(engine::Engine& engine) {
    RunStanding standing;
    if (const game::GameManager* manager = Manager(engine)) {
        // A win is tested first, so it counts as a finish even if the game-over flag is set too.
        // On a game over, `fuel` being set means that fuel was the cause.
        if (manager->win)
            standing.outcome = replay::Outcome::Finish;
        else if (manager->isGameOver)
            standing.outcome = manager->fuel ? replay::Outcome::OutOfFuel : replay::Outcome::Wreck;
        standing.runSteps = manager->Clock().Steps();
        standing.coins = manager->CoinsOnTheClock();
        standing.shown = game::RunRecord::Of(engine).outcomeShown;
        return standing;
    }
    const bikeflow::BikeController* bike = Bicycle(engine);
    const auto* race = bikeflow::FindTagged<bikeflow::SceneConrtoller>(engine, "gamemnu");
    // Without the scene controller there is no clock to read, so the default standing goes back:
    // an open run of 0 steps.
    if (!race)
        return standing;
    // Here a crash comes before a finish, the other way round from the main game: a rider who has
    // done both counts as fallen.
    if (bike && bike->Crashed())
        standing.outcome = replay::Outcome::Fall;
    else if (bike && bike->LevelFinished())
        standing.outcome = replay::Outcome::Finish;
    // This flow's clock runs in seconds. Rounding to the nearest step keeps a small floating-point
    // error from losing one: at 0.02 s a step, 1.5 s is 75 steps even if the division gives
    // 74.999.
    standing.runSteps =
        static_cast<int>(std::lround(race->ClockSeconds() / engine.GetTime().fixedDeltaTime));
    // The score is asked for after a finish only; an open or failed ride reports 0.
    standing.coins = standing.outcome == replay::Outcome::Finish ? race->EndScore() : 0;
    standing.shown = race->GameOver();
    return standing;
}

engine::Object* VehicleInPlay(engine::Engine& engine) {
    // In a main game level the controller's answer stands even when it is null; the bicycle is not
    // searched for then.
    if (const game::GameManager* manager = Manager(engine))
        return manager->vehicleObj.Get();
    bikeflow::BikeController* bike = Bicycle(engine);
    return bike ? &bike->GetObject() : nullptr;
}

}  // namespace app
