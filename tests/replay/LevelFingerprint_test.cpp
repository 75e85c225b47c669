/*
 * Checks that a level's fingerprint depends on the data that makes the level and on nothing else.
 * One test compares prints across levels and vehicles on the game's own data. The other works on a
 * private copy of that data, edits one file at a time and compares the print with the one taken
 * before the edit.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "replay/LevelFingerprint.h"

namespace {

namespace fs = std::filesystem;

const fs::path kData = TT_GAME_DATA_DIR;

TEST(LevelFingerprint, EachLevelAndVehicleHasItsOwnAndItIsStable) {
    using replay::Flow;
    const replay::LevelId ids[] = {{Flow::Career, 0, 6, 0},
                                   {Flow::Career, 0, 6, 1},
                                   {Flow::Career, 0, 7, 0},
                                   {Flow::Career, 1, 3, 0},
                                   {Flow::Bike, 0, 3, 1}};
    // A set drops duplicates, so its size reaches that of the list only if all the prints differ.
    std::set<std::uint64_t> seen;
    for (const auto& id : ids) {
        const std::uint64_t print = replay::LevelFingerprint(kData, id);
        EXPECT_EQ(print, replay::LevelFingerprint(kData, id));
        seen.insert(print);
    }
    EXPECT_EQ(seen.size(), std::size(ids));
}

// A copy of the data with one of level 7's parts changed: level 7 is another level now,
// level 3 is not. In a bike level, what the player sees and hears may change; where its finish
// stands may not.
TEST(LevelFingerprint, ChangingALevelsPartChangesThatLevelsAlone) {
    // The process id keeps test runs that go on at the same time out of each other's copy.
    const fs::path copy =
        fs::temp_directory_path() / ("tt_fingerprint_data-" + std::to_string(getpid()));
    fs::remove_all(copy);
    fs::copy(kData, copy, fs::copy_options::recursive);
    const replay::LevelId seven{replay::Flow::Career, 0, 6, 0};
    const replay::LevelId three{replay::Flow::Career, 0, 2, 0};
    const std::uint64_t before7 = replay::LevelFingerprint(copy, seven);
    const std::uint64_t before3 = replay::LevelFingerprint(copy, three);
    // Levels are counted from zero in ids and folder names, so level 7 is index 6 and lives in
    // level6.
    const fs::path part = copy / "levels/level6/part0.json";
    engine::Json moved = engine::ReadJsonFile(part, "part0.json");
    moved["position"] = {0.25, 0.0};
    // The unnamed stream is closed at the end of the statement, so the new file is complete before
    // the next print reads it.
    std::ofstream(part) << moved.dump();
    EXPECT_NE(replay::LevelFingerprint(copy, seven), before7);
    EXPECT_EQ(replay::LevelFingerprint(copy, three), before3);

    const replay::LevelId bike{replay::Flow::Bike, 0, 2, 1};
    const std::uint64_t beforeBike = replay::LevelFingerprint(copy, bike);
    const fs::path scene = copy / "scenes/bikeflow/level2.json";
    engine::Json level = engine::ReadJsonFile(scene, "level2.json");
    // These edits touch only sound clips and something drawn on the Canvas, so the bike level's
    // print has to stay the same.
    for (engine::Json& object : level["objects"]) {
        if (object.contains("components"))
            for (engine::Json& component : object["components"])
                if (component.at("type") == "AudioSource")
                    component["clip"] = "sounds/another.ogg";
        if (object["name"] == "Canvas")
            object["children"].push_back({{"name", "Note"}, {"components", engine::Json::array()}});
    }
    std::ofstream(scene) << level.dump();
    EXPECT_EQ(replay::LevelFingerprint(copy, bike), beforeBike);
    // `level` still carries the sound and Canvas edits, which makes the finish's position the only
    // difference from the print just checked.
    for (engine::Json& object : level["objects"])
        if (object["name"] == "Finish")
            object["position"] = {1.0, 2.0};
    std::ofstream(scene) << level.dump();
    EXPECT_NE(replay::LevelFingerprint(copy, bike), beforeBike);
    // A career level also needs this scene file; without it there must be an error, not a print of
    // whatever is left.
    fs::remove(copy / "scenes/level.json");
    EXPECT_THROW(replay::LevelFingerprint(copy, three), engine::DataError);
    fs::remove_all(copy);
}

}  // namespace
