// vehiclefigures: drives each vehicle on test grounds and prints what it can do, with the bars
// the garage shows for it.
//   vehiclefigures                 the table
//   vehiclefigures --write FILE    and the figures and bars as JSON into FILE, which the menu
//                                  generator (tools/scenegen/gen_menu.py) reads
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "tools/leveltools/VehicleFigures.h"

namespace {

constexpr int kVehicles = 4;

// Three decimals: the file is read by people as well as by the menu generator.
double Rounded(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}
const char* const kNames[kVehicles] = {"Rally Jeep", "Monster Truck", "Dirt Bike", "Heavy Tractor"};

}  // namespace

int main(int argc, char** argv) {
    engine::LogCapture quiet;
    const std::string args = argc > 1 ? argv[1] : "";
    if ((args == "--write" && argc != 3) || (!args.empty() && args != "--write")) {
        std::fprintf(stderr, "usage: vehiclefigures [--write FILE]\n");
        return 2;
    }
    std::string why;
    const auto all = leveltools::MeasureVehicles(kVehicles, &why);
    if (all.empty()) {
        std::fprintf(stderr, "vehiclefigures: %s\n", why.c_str());
        return 1;
    }
    std::printf("%-14s %6s %8s %8s %9s %7s %7s %8s %7s   %5s %6s %8s\n", "vehicle", "mass",
                "top m/s", "0-10 s", "stop10 m", "climb", "lean", "tank s", "bounce", "speed",
                "brakes", "handling");
    engine::Json out = engine::Json::array();
    for (const auto& f : all) {
        const auto bars = leveltools::BarsOf(f);
        std::printf(
            "%-14s %6.1f %8.1f %8.2f %9.2f %6.1f° %6.0f° %8.0f %5.1fHz   %5.2f %6.2f %8.2f\n",
            kNames[f.vehicle], f.mass, f.topSpeed, f.toTen, f.stopDistance, f.climb, f.leanRate,
            f.tankSeconds, f.bounce, bars.speed, bars.brakes, bars.handling);
        out.push_back({{"vehicle", kNames[f.vehicle]},
                       {"mass", Rounded(f.mass)},
                       {"topSpeed", Rounded(f.topSpeed)},
                       {"toTen", Rounded(f.toTen)},
                       {"stopDistance", Rounded(f.stopDistance)},
                       {"climb", Rounded(f.climb)},
                       {"leanRate", Rounded(f.leanRate)},
                       {"tankSeconds", Rounded(f.tankSeconds)},
                       {"bounce", Rounded(f.bounce)},
                       {"bars",
                        {{"speed", Rounded(bars.speed)},
                         {"brakes", Rounded(bars.brakes)},
                         {"handling", Rounded(bars.handling)}}}});
    }
    if (args == "--write") {
        std::ofstream file(argv[2]);
        file << out.dump(1) << "\n";
        if (!file) {
            std::fprintf(stderr, "vehiclefigures: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return 0;
}
