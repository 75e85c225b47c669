// Numbers in scene data that the engine, Box2D or the game cannot use are refused at load with
// their place, for every component type the program registers.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Components.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneBuilder.h"

namespace {

// Builds a scene of one object with one component for each case and expects a DataError naming the
// file, the JSON pointer of the value and the problem. One engine serves all cases.
TEST(SceneDataLimits, NumbersAFieldCannotUseAreRefusedWithTheirPlace) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_GAME_DATA_DIR;
    options.assetDir = TT_GAME_DATA_DIR;
    options.profilePath = ":memory:";
    engine::Engine e(
        engine::ProjectSettings::Load(std::filesystem::path(TT_GAME_DATA_DIR) / "project.json"),
        std::move(options));
    // The builder looks types up by name in this registry, so they are registered before the first
    // scene is built.
    app::RegisterComponents(e.GetRegistry());

    // The first point and the 1000 added by the loop make 1001, one more than a list may hold.
    std::string manyPoints = "[[0, 0]";
    for (int i = 0; i < 1000; ++i)
        manyPoints += ", [0, 0]";
    manyPoints += "]";
    struct Case {
        std::string component;  // the one component of the one object
        const char* pointer;    // below /objects/0/components/0
        const char* problem;
    };
    // Each problem is matched as a part of the message, so it may be shortened. The two large
    // integers fail differently: 2147483647 fits 32 bits but exceeds its field's limit of 1000,
    // while 18446744073709551615 does not fit at all.
    const Case cases[] = {
        {R"({"type": "CircleCollider2D", "radius": 1e38})", "/radius",
         "expected a number from 0 to 1000000, got 1e+38"},
        {R"({"type": "EdgeCollider2D", "points": [[-1e38, 0], [1e38, 0]]})", "/points/0/0",
         "expected a number from -1000000 to 1000000"},
        {R"({"type": "BoxCollider2D", "size": [1, -1]})", "/size/1",
         "expected a number from 0 to 1000000, got -1"},
        {R"({"type": "Rigidbody2D", "drag": -0.5})", "/drag", "expected a number from 0"},
        {R"({"type": "CircleCollider2D", "friction": -1})", "/friction", "from 0"},
        {R"({"type": "HingeJoint2D", "maxMotorTorque": 1e30})", "/maxMotorTorque", "to 1000000"},
        {R"({"type": "ParticleSystem", "maxParticles": 2000000000})", "/maxParticles",
         "expected a number from 0 to 10000, got 2000000000"},
        {R"({"type": "GameManager", "numOfiteration": 2147483647, "rate": 0})", "/numOfiteration",
         "expected a number from 0 to 1000, got 2147483647"},
        {R"({"type": "GameManager", "levelsreward": [100, 18446744073709551615]})",
         "/levelsreward/1", "integer 18446744073709551615 does not fit 32 bits"},
        {R"({"type": "GameManager", "levelsreward": [-100]})", "/levelsreward/0",
         "expected a number from 0"},
        {R"({"type": "VehicleSelection", "prices": [0, -5000]})", "/prices/1",
         "expected a number from 0"},
        {R"({"type": "PolygonCollider2D", "points": )" + manyPoints + "}", "/points",
         "a list of more than 1000 entries"},
        {R"({"type": "ShapeRenderer", "points": )" + manyPoints + "}", "/points",
         "a list of more than 1000 entries"},
    };
    for (const Case& c : cases) {
        // The point lists run to thousands of characters, so the trace shows only the start, which
        // includes the type.
        SCOPED_TRACE(c.component.substr(0, 80));
        // The name serves the error message; the scene itself is parsed from the string below.
        engine::SceneBuilder builder(e, "level.json");
        try {
            builder.BuildScene(engine::Json::parse(R"({"objects": [{"name": "A", "components": [)" +
                                                   c.component + "]}]}"));
            // Reached only when BuildScene accepted the bad number.
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), "level.json");
            EXPECT_EQ(error.Pointer(), std::string("/objects/0/components/0") + c.pointer);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
    // A refused scene must leave no objects behind, not even the one whose component failed;
    // leftovers from any case would show in this count.
    EXPECT_EQ(e.ObjectCount(), 0u);
}

}  // namespace
