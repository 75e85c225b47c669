// leveldrive: lets the autopilot drive levels headless and prints, per level and vehicle, how
// long the level is, how the run ended and when, the fuel left and what the level holds.
//   leveldrive                      every level of every mode with every vehicle
//   leveldrive FLAT... [-v VEHICLES]   the given flat levels (0-44), e.g. leveldrive 3 17 -v 02
//   leveldrive ... --no-cans        the fuel cans taken away as they come, so the run lives on
//                                   one tank
//   leveldrive ... --gas-only       no autopilot: the gas held from the start, nothing else (with
//                                   --trace too)
//   leveldrive --table [FLAT...]    one line per level for the notes: each vehicle's time, the
//                                   fuel left with and without the cans, which vehicles gas alone
//                                   takes to the finish
//   leveldrive --trace FLAT VEHICLE [SECONDS:FILE...]   one run, with the vehicle's state every
//                                   half second, saving frames at the given game times
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/GasOnlyDriver.h"
#include "app/HeadlessLevel.h"
#include "app/ScreenshotSchedule.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/CheckGround.h"
#include "game/GameManager.h"
#include "game/LevelContent.h"
#include "game/MotorController.h"
#include "game/RunRecord.h"
#include "game/UIManager.h"

namespace {

constexpr int kLevelsPerMode = game::GameManager::kLevelsPerMode;
constexpr int kVehicles = 4;
const char* const kShortNames[kVehicles] = {"jeep", "truck", "bike", "tractor"};
constexpr double kMaxSeconds = 900.0;

struct Options {
    bool gasOnly = false;
    bool noCans = false;
    bool trace = false;
    bool quiet = false;  // no line per run
    std::vector<app::ScreenshotRequest> shots;
};

struct Result {
    bool finished = false;
    std::string cause;
    double seconds = 0.0;
    float fuelLeft = 0.f;
};

struct Contents {
    float length = 0.f;
    int coins = 0;
    int fuelCans = 0;
    int setPieces = 0;
};

// What lies between the level's start and finish, read from the prefabs its parts are built
// from (the course carries every section at once; a part the run never came near is not built).
Contents Survey(engine::Engine& engine, const game::GameManager& manager) {
    Contents c;
    const auto* progress = engine.FindObjectOfType<game::UIManager>();
    const float from = manager.playerpos[manager.currentLevel]->Position().x;
    const float to = progress->targetPos[manager.currentLevel]->Position().x;
    c.length = to - from;
    auto inside = [&](const engine::Json& o, float originX) {
        const float x = originX + (o.contains("position") ? o["position"][0].get<float>() : 0.f);
        return x >= from && x <= to;
    };
    // Set pieces by their objects, leaving out the switches that serve them.
    auto isSwitch = [](const std::string& name) {
        for (const std::string end : {"Switch", "On", "Off"})
            if (name.size() > end.size() && name.ends_with(end))
                return true;
        return false;
    };
    const engine::Object* level = manager.currentLevel < kLevelsPerMode
                                      ? manager.levels[manager.currentLevel].Get()
                                      : manager.course.Get();
    for (const engine::Object* part : level->Children()) {
        const auto* content = part->GetComponent<game::LevelContent>();
        auto prefab = content ? engine.GetAssets().Load<engine::Prefab>(content->content) : nullptr;
        if (!prefab)
            continue;
        const float originX = part->Position().x;
        for (const engine::Json& child :
             prefab->Description().value("children", engine::Json::array())) {
            const std::string name = child.value("name", "");
            for (const engine::Json& o : child.value("children", engine::Json::array())) {
                const std::string placed = o.value("prefab", "");
                if (name == "Pickups" && inside(o, originX)) {
                    c.coins += placed.find("coin") != std::string::npos;
                    c.fuelCans += placed.find("fuelcan") != std::string::npos;
                } else if (name == "SetPieces" && inside(o, originX)) {
                    c.setPieces += !isSwitch(o.value("name", ""));
                }
            }
        }
    }
    return c;
}

Result Drive(int flat, int vehicle, Options options) {
    const app::LevelChoice choice{flat / kLevelsPerMode, flat % kLevelsPerMode, vehicle};
    std::string why;
    game::RunRecord::Current() = {};
    std::unique_ptr<engine::System> driver;
    if (options.gasOnly)
        driver = std::make_unique<app::GasOnlyDriver>();
    else
        driver = std::make_unique<app::Autopilot>();
    auto engine = app::StartHeadlessLevel(choice, {}, std::move(driver), &why);
    if (!engine) {
        std::fprintf(stderr, "leveldrive: %s\n", why.c_str());
        std::exit(1);
    }
    const bool trace = options.trace;
    if (!options.shots.empty())
        engine->AddSystem(std::make_unique<app::ScreenshotSchedule>(
            std::move(options.shots), *engine->GetSystem<engine::Renderer>()));
    const game::GameManager& manager = *game::GameManager::instance.Get();
    const game::RunRecord& run = game::RunRecord::Current();
    const engine::Object& body = *manager.vehicleObj;
    const auto* motor = manager.bike[manager.currentVehicle].Get();
    double nextTrace = 0.0;
    while (run.outcome == "none" && engine->GetTime().time < kMaxSeconds) {
        // The level is built as the vehicle comes near; each can goes as soon as it is there.
        if (options.noCans)
            for (engine::Object* can : engine->FindObjectsWithTag("fuel"))
                can->SetActive(false);
        engine->Frame();
        if (trace && engine->GetTime().time >= nextTrace) {
            nextTrace += 0.5;
            const auto* rigid = body.GetComponent<engine::Rigidbody2D>();
            std::printf("%6.1f s  x %7.1f  y %6.1f  vx %5.1f  tilt %6.1f  %s%s%s%s%s\n",
                        engine->GetTime().time, body.Position().x, body.Position().y,
                        rigid->Velocity().x, std::remainder(body.Rotation(), 360.f),
                        motor->groundChecker->isOnGround ? "ground " : "air    ",
                        motor->accelerate ? "gas " : "", motor->brake ? "brake " : "",
                        motor->leanBack ? "back " : "", motor->leanForward ? "forward" : "");
        }
    }
    const Result result{run.outcome == "complete", run.cause, run.outcomeTime, run.fuelLeft};
    if (options.quiet)
        return result;
    // The level is built as the vehicle comes near: by the end of the run it has all been.
    const Contents contents = Survey(*engine, manager);
    std::printf(
        "flat %2d  mode %d level %2d  vehicle %d  %6.0f m  %-8s %-6s %6.1f s  fuel %3.0f%%"
        "  coins +%4d (%3d pickups)  cans %d  set pieces %2d  reached x %.0f\n",
        flat, choice.mode, choice.level, vehicle, contents.length, run.outcome.c_str(),
        run.cause.c_str(), run.outcomeTime, run.fuelLeft * 100.0, run.coinsAtEnd - run.coinsAtStart,
        contents.coins, contents.fuelCans, contents.setPieces, body.Position().x);
    return result;
}

std::string Cell(const Result& r, bool withTime) {
    char text[32];
    if (r.finished && withTime)
        std::snprintf(text, sizeof text, "%.1f s", r.seconds);
    else if (r.finished)
        std::snprintf(text, sizeof text, "%.0f%%", r.fuelLeft * 100.0);
    else
        std::snprintf(text, sizeof text, "%s",
                      r.cause == "fuel" ? "dry"
                      : r.cause.empty() ? "stuck"
                                        : r.cause.c_str());
    return text;
}

// One line per level: each vehicle's time with the autopilot and the fuel left at the finish with
// the cans and without them, and the vehicles that gas alone takes to the finish.
void Table(const std::vector<int>& levels) {
    std::printf(
        "| level | times: jeep / truck / bike / tractor | fuel left | fuel left, no cans |"
        " gas alone finishes |\n|---|---|---|---|---|\n");
    Options quiet;
    quiet.quiet = true;
    for (const int flat : levels) {
        std::string times, fuel, dry, gas;
        for (int v = 0; v < kVehicles; ++v) {
            const std::string sep = v ? " / " : "";
            const Result withCans = Drive(flat, v, quiet);
            Options noCans = quiet;
            noCans.noCans = true;
            Options gasOnly = quiet;
            gasOnly.gasOnly = true;
            times += sep + Cell(withCans, true);
            fuel += sep + Cell(withCans, false);
            dry += sep + Cell(Drive(flat, v, noCans), false);
            if (Drive(flat, v, gasOnly).finished)
                gas += (gas.empty() ? "" : ", ") + std::string(kShortNames[v]);
        }
        std::printf("| %d-%d | %s | %s | %s | %s |\n", flat / kLevelsPerMode,
                    flat % kLevelsPerMode + 1, times.c_str(), fuel.c_str(), dry.c_str(),
                    gas.empty() ? "none" : gas.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::LogCapture quiet;
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    if (const auto gas = std::find(args.begin(), args.end(), "--gas-only"); gas != args.end()) {
        options.gasOnly = true;
        args.erase(gas);
    }
    if (args.size() >= 3 && args[0] == "--trace") {
        options.trace = true;
        for (std::size_t i = 3; i < args.size(); ++i) {
            const auto colon = args[i].find(':');
            options.shots.push_back(
                {std::atof(args[i].substr(0, colon).c_str()), args[i].substr(colon + 1)});
        }
        return Drive(std::atoi(args[1].c_str()), std::atoi(args[2].c_str()), options).finished ? 0
                                                                                               : 3;
    }
    std::vector<int> levels;
    std::string vehicles = "0123";
    bool table = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-v" && i + 1 < args.size())
            vehicles = args[++i];
        else if (args[i] == "--no-cans")
            options.noCans = true;
        else if (args[i] == "--table")
            table = true;
        else
            levels.push_back(std::atoi(args[i].c_str()));
    }
    if (levels.empty())
        for (int flat = 0; flat <= 2 * kLevelsPerMode; ++flat)
            levels.push_back(flat);
    if (table) {
        Table(levels);
        return 0;
    }
    int status = 0;
    for (const int flat : levels)
        for (const char v : vehicles)
            status = Drive(flat, v - '0', options).finished ? status : 1;
    return status;
}
