// The garage shows what the vehicles can do: its bars are the figures measured from the vehicle
// prefabs, as the menu scene holds them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "tools/leveltools/VehicleFigures.h"

namespace {

// The VehicleSelection component of the menu scene, wherever it sits.
const nlohmann::json* FindGarage(const nlohmann::json& o) {
    // Searches depth first, an object's own components before its children, and the first match
    // wins. The pointer leads into the tree passed in, so that document must outlive it.
    if (o.contains("components"))
        for (const auto& c : o["components"])
            if (c.value("type", "") == "VehicleSelection")
                return &c;
    if (o.contains("children"))
        for (const auto& child : o["children"])
            if (const auto* found = FindGarage(child))
                return found;
    return nullptr;
}

// Measured once for both tests: it drives every vehicle over its test grounds.
const std::vector<leveltools::VehicleFigures>& Measured() {
    // The static is filled on the first call and shared afterwards. A failed measurement is
    // therefore reported in whichever test asks first, and both tests check the size again before
    // indexing.
    static const std::vector<leveltools::VehicleFigures> figures = [] {
        engine::LogCapture quiet;
        std::string why;
        auto all = leveltools::MeasureVehicles(4, &why);
        EXPECT_EQ(all.size(), 4u) << why;
        return all;
    }();
    return figures;
}

TEST(GarageBars, AreTheFiguresMeasuredFromTheVehicles) {
    const auto& measured = Measured();
    ASSERT_EQ(measured.size(), 4u);

    std::ifstream file(std::string(TT_GAME_DATA_DIR) + "/scenes/menu.json");
    // The garage pointer below points into this document, so it has to stay alive to the end of
    // the test.
    const nlohmann::json menu = nlohmann::json::parse(file);
    const nlohmann::json* garage = nullptr;
    for (const auto& o : menu["objects"])
        if (!garage)
            garage = FindGarage(o);
    ASSERT_NE(garage, nullptr);
    // Pairs each field of the scene with the bar it must equal, since the names differ: "race"
    // holds the speed bar. Pointers to members let one loop check all three.
    const struct {
        const char* field;
        float leveltools::GarageBars::*bar;
    } bars[] = {{"race", &leveltools::GarageBars::speed},
                {"brake", &leveltools::GarageBars::brakes},
                {"handling", &leveltools::GarageBars::handling}};
    for (const auto& b : bars) {
        const auto shown = (*garage)[b.field].get<std::vector<float>>();
        // Stops before the loop below could index past a list that is too short.
        ASSERT_EQ(shown.size(), measured.size()) << b.field;
        // The allowance is absolute: a bar stored as 0.70 passes against a measured 0.715 and
        // fails against 0.73.
        for (std::size_t v = 0; v < measured.size(); ++v)
            EXPECT_NEAR(shown[v], leveltools::BarsOf(measured[v]).*b.bar, 0.02f)
                << b.field << " of vehicle " << v
                << ": measure again (tools/leveltools/vehiclefigures --write) and regenerate the "
                   "menu";
    }
}

// Each vehicle is the garage's best at something a player feels.
TEST(GarageBars, EachVehicleLeadsAtSomething) {
    const auto& f = Measured();
    ASSERT_EQ(f.size(), 4u);
    // Gives the index of the largest figure, or of the smallest where less is better, as with a
    // stopping distance. The comparison is strict, so a tie goes to the lower index: 10, 12, 12, 9
    // gives 1.
    auto best = [&f](auto figure, bool lowest = false) {
        std::size_t at = 0;
        for (std::size_t v = 1; v < f.size(); ++v)
            if (lowest ? f[v].*figure < f[at].*figure : f[v].*figure > f[at].*figure)
                at = v;
        return static_cast<int>(at);
    };
    using F = leveltools::VehicleFigures;
    // The expected numbers are positions in the measured list: 0 is the jeep, 1 the truck, 2 the
    // dirt bike and 3 the tractor.
    EXPECT_EQ(best(&F::topSpeed), 2) << "the dirt bike is the fastest";
    EXPECT_EQ(best(&F::leanRate), 2) << "and the quickest to turn in the air";
    EXPECT_EQ(best(&F::climb), 3) << "the tractor climbs the steepest";
    EXPECT_EQ(best(&F::stopDistance, true), 3) << "and stops the shortest";
    EXPECT_EQ(best(&F::toTen, true), 3) << "and pulls away the quickest";
    EXPECT_EQ(best(&F::tankSeconds), 3) << "and goes the longest on a tank";
    EXPECT_GT(f[1].mass, f[0].mass) << "the truck is heavier than the jeep";
    EXPECT_LT(f[1].bounce, f[3].bounce) << "on softer springs than the tractor";
}

}  // namespace
