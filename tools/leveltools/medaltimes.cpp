// medaltimes: derives every level's three target times from runs measured here, and writes them
// where the level generator takes them from:
//   medaltimes tools/scenegen/levels/medals.json
// The rule, for each level (the 15 of mode 0, the 15 sections of the course, the Long Run):
//   - the built-in driver drives it with each of the four vehicles, carefully (its own style)
//     and boldly (faster on the open road, braking later: how a good player drives it);
//   - gold: the bold driver's best finish, rounded up to the half second; a level the bold
//     driver cannot finish takes 90% of the careful driver's best instead: a clean run that
//     beats the driver by a tenth;
//   - silver: the careful driver's best finish plus 2%, rounded up: the driver earns silver with
//     its best vehicle;
//   - bronze: the careful driver's slowest finish plus 15%, rounded up: every vehicle earns it.
//   Each is at least half a second under the next. Times are on the run clock, from "Go" to the
//   finish line. Run it again whenever the levels or the vehicles change.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessLevel.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "game/GameManager.h"
#include "game/RunRecord.h"

namespace {

constexpr int kLevelsPerMode = game::GameManager::kLevelsPerMode;
constexpr int kVehicles = 4;
constexpr double kMaxSeconds = 900.0;  // the Long Run takes the careful driver about 8 minutes
constexpr double kStep = 0.5;

// The run clock at the finish; empty when the run did not finish.
std::optional<double> Finish(int flat, int vehicle, app::Autopilot::Driver driver) {
    game::RunRecord::Current() = {};
    auto engine = app::StartHeadlessLevel({flat / kLevelsPerMode, flat % kLevelsPerMode, vehicle},
                                          {}, std::make_unique<app::Autopilot>(driver));
    if (!engine)
        return std::nullopt;
    const game::RunRecord& run = game::RunRecord::Current();
    while (run.outcome == "none" && engine->GetTime().time < kMaxSeconds)
        engine->Frame();
    if (run.outcome != "complete")
        return std::nullopt;
    return run.runSeconds;
}

double RoundUp(double seconds) {
    return std::ceil(seconds / kStep - 1e-9) * kStep;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: medaltimes OUT.json\n");
        return 2;
    }
    engine::LogCapture quiet;
    // One level a line: {"levels": {"0": [gold, silver, bronze], ...}}.
    std::string levels;
    // Mode 2 plays the one Long Run whatever its level: flat 30 stands for it.
    for (int flat = 0; flat <= 2 * kLevelsPerMode; ++flat) {
        std::vector<double> careful, bold;
        for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
            if (const auto t = Finish(flat, vehicle, app::Autopilot::Driver::Careful))
                careful.push_back(*t);
            if (const auto t = Finish(flat, vehicle, app::Autopilot::Driver::Bold))
                bold.push_back(*t);
        }
        if (careful.empty()) {
            std::fprintf(stderr, "medaltimes: the driver finishes flat level %d with no vehicle\n",
                         flat);
            return 1;
        }
        const double best = *std::min_element(careful.begin(), careful.end());
        const double slowest = *std::max_element(careful.begin(), careful.end());
        const double bronze = RoundUp(slowest * 1.15);
        const double silver = std::min(RoundUp(best * 1.02), bronze - kStep);
        const double boldBest =
            bold.empty() ? best * 0.9 : *std::min_element(bold.begin(), bold.end());
        const double gold = std::min(RoundUp(boldBest), silver - kStep);
        levels += std::string(levels.empty() ? "" : ",\n") + "  \"" + std::to_string(flat) +
                  "\": " + engine::Json{gold, silver, bronze}.dump();
        std::printf(
            "flat %2d  careful %6.2f-%6.2f s  bold %s  ->  gold %.1f  silver %.1f  "
            "bronze %.1f\n",
            flat, best, slowest,
            bold.empty() ? "no finish" : (std::to_string(boldBest) + " s").c_str(), gold, silver,
            bronze);
    }
    std::ofstream out(argv[1]);
    out << "{\"levels\": {\n" << levels << "\n}}\n";
    return out ? 0 : 1;
}
