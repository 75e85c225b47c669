// A level laid out wrongly does not load: the error names the level and the object at fault.
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneBuilder.h"

namespace {

// A small level: a route from a start to a finish, and ground from x -10 to 40 at height 0 with
// a hill of 4 m at x 20 that one coin lies over.
std::string Level(
    const std::string& start, const std::string& finish, const std::string& coin,
    const std::string& route = R"("start": "Level/Start", "finish": "Level/Finish")",
    const std::string& layout = R"("ground": "Level/Ground", "pickups": "Level/Pickups")") {
    // The arguments are pasted in as raw JSON: positions as "[x, y]", and route and layout as the
    // key lists of their components, so a case can drop or redirect a single key. The hill rises
    // from (15, 0) to (20, 4), which puts the ground at 3.2 where x is 19: a coin at (19, 3) is
    // inside it, while one at (20, 5) clears the top.
    return R"({"objects": [{"name": "Level", "components": [
        {"type": "LevelRoute", )" +
           route + R"(}, {"type": "LevelLayout", )" + layout + R"(}],
      "children": [
        {"name": "Ground", "tag": "ground", "components": [{"type": "Ground",
          "surface": [[-10, 0], [15, 0], [20, 4], [25, 0], [40, 0]]}]},
        {"name": "Start", "position": )" +
           start + R"(},
        {"name": "Finish", "position": )" +
           finish + R"(},
        {"name": "Pickups", "children": [
          {"name": "Coin3", "prefab": "prefabs/pickups/coin25.json", "position": )" +
           coin + R"(}]}]}]})";
}

// Each case spoils one thing in an otherwise valid level, and the first two cases show that the
// valid forms do load. The expected text is matched as the beginning of the reported problem, so a
// message may carry more detail after it.
TEST(LevelLayout, AFaultyLevelFailsItsLoadNamingTheLevelAndTheObject) {
    const struct {
        const char* what;
        std::string scene;
        const char* problem;  // empty: the level loads
    } cases[] = {
        {"as laid out", Level("[0, 2]", "[30, 1]", "[10, 1.5]"), ""},
        {"a coin over the hill", Level("[0, 2]", "[30, 1]", "[20, 5]"), ""},
        {"finish before start", Level("[30, 2]", "[0, 1]", "[10, 1.5]"),
         "level 'Level': its finish 'Level/Finish' (x 0.0) lies before its start 'Level/Start' "
         "(x 30.0)"},
        {"a coin in the hill", Level("[0, 2]", "[30, 1]", "[19, 3]"),
         "level 'Level': pickup 'Level/Pickups/Coin3' at (19.0, 3.0) lies inside the ground"},
        {"no finish", Level("[0, 2]", "[30, 1]", "[10, 1.5]", R"("start": "Level/Start")"),
         "level 'Level': needs a start point and a finish point"},
        {"pickups on no ground",
         Level("[0, 2]", "[30, 1]", "[10, 1.5]",
               R"("start": "Level/Start", "finish": "Level/Finish")",
               R"("pickups": "Level/Pickups")"),
         "level 'Level': needs a ground line"},
        {"a finish that is not there",
         Level("[0, 2]", "[30, 1]", "[10, 1.5]",
               R"("start": "Level/Start", "finish": "Level/Goal")"),
         "dangling reference: no object at 'Level/Goal'"},
    };
    // One engine serves all the cases, while each case gets a builder of its own.
    auto engine = gametest::MakeGameEngine(gametest::GameProject());
    for (const auto& c : cases) {
        // The path is only the name that errors are reported under; the scene itself is parsed
        // from the case's string.
        engine::SceneBuilder builder(*engine, "levels/test.json");
        try {
            builder.BuildScene(engine::Json::parse(c.scene));
            // Reached only when nothing was thrown, so a case that expects a problem fails here.
            EXPECT_STREQ(c.problem, "") << c.what << ": loaded";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), "levels/test.json") << c.what;
            // An empty string is a prefix of every message, so without this check a valid level
            // that failed to load would pass the prefix test below.
            EXPECT_NE(std::string(c.problem), "") << c.what << ": " << error.what();
            EXPECT_EQ(error.Problem().rfind(c.problem, 0), 0u) << c.what << ": " << error.what();
        }
    }
}

}  // namespace
