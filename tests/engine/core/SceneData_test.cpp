/*
 * Feeds small JSON texts to the scene builder, the operation binding codec and the project
 * settings reader, and checks what they accept and how they report faults. A fault arrives as a
 * DataError carrying a JSON pointer to the place and a description of the problem, and the tests
 * compare both. Scene tests share one engine across their cases, so after the faults they also
 * check that no object was left in it. Components are found by name in the engine's registry,
 * which is why a test's own component has to be added before a scene uses it.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneBuilder.h"

using namespace coretest;

namespace {

// One faulty scene. The pointer must match exactly, while the problem need only occur somewhere in
// the reported text.
struct BrokenCase {
    const char* what;
    const char* scene;
    const char* pointer;
    const char* problem;
};

// Several numbers sit just past a limit. 4294967296 is 2^32, one more than 32 unsigned bits hold;
// 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were forced into a signed
// 64-bit integer. 1e300 is a valid double but overflows a float. A fault in an array element is
// reported at the element when its value is out of range, as in "/position/0", but at the whole
// array when an element has the wrong type, as in "/position".
const BrokenCase kBroken[] = {
    {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
     "/objects/0/components/0/type", "unknown component type \"Nope\""},
    {"unknown field",
     R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "colour": 1}]}]})",
     "/objects/0/components/0/colour", "Recorder has no field \"colour\""},
    {"wrong type", R"({"objects": [{"name": "A", "position": [1, "x"]}]})", "/objects/0/position",
     "expected [x, y]"},
    {"too big for 32 bits",
     R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 4294967296}]}]})",
     "/objects/0/components/0/counter", "does not fit 32 bits"},
    {"dangling reference",
     R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "partner": "Ghost/Child"}]}]})",
     "/objects/0/components/0/partner", "dangling reference: no object at 'Ghost/Child'"},
    {"missing prefab", R"({"objects": [{"prefab": "prefabs/none.json"}]})", "/objects/0/prefab",
     "missing prefab 'prefabs/none.json'"},
    {"unknown tag", R"({"objects": [{"name": "A", "tag": "lava"}]})", "/objects/0/tag",
     "tag \"lava\" is not listed"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": "red"}]})", "/objects/0/colour",
     "unknown key \"colour\""},
    {"nameless child", R"({"objects": [{"name": "A", "children": [{"active": true}]}]})",
     "/objects/0/children/0", "missing \"name\""},
    {"bad override",
     R"({"objects": [{"prefab": "prefabs/coin.json", "override": {"Nowhere:Recorder": {}}}]})",
     "/objects/0/override/Nowhere:Recorder", "the prefab has no object 'Nowhere'"},
    {"no objects array", R"({"things": []})", "/things", "unknown key \"things\""},
    {"unsigned beyond 32 bits",
     R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 18446744073709551615}]}]})",
     "/objects/0/components/0/counter", "integer 18446744073709551615 does not fit 32 bits"},
    {"float infinity", R"({"objects": [{"name": "A", "position": [1e300, 0]}]})",
     "/objects/0/position/0", "number 1e+300 is out of range"},
    {"far position", R"({"objects": [{"name": "A", "position": [0, -2e6]}]})",
     "/objects/0/position/1", "expected a number from -1000000 to 1000000, got -2000000"},
    {"huge scale", R"({"objects": [{"prefab": "prefabs/coin.json", "scale": [1, 1e5]}]})",
     "/objects/0/scale/1", "expected a number from -10000 to 10000, got 100000"},
};

// A component whose data must agree with another object's: its `next` lies to its right.
class Ordered : public engine::Component {
  public:
    // Given in JSON as an object path such as "B/C". It may be empty, in which case the check
    // below has nothing to compare.
    engine::Weak<engine::Object> next;

    // Ties the JSON key to the member and registers the check that runs on the whole component,
    // beside the checks made on single fields.
    static void Describe(engine::TypeBuilder<Ordered>& t) {
        t.Field("next", &Ordered::next);
        t.Check(&Ordered::CheckOrder);
    }
    // Needs final positions, so it can only run once the whole scene is built. Equal x counts as a
    // fault too. The parameter at is the component's JSON pointer and is passed on as the place of
    // the error.
    void CheckOrder(const engine::LoadContext& ctx, const std::string& at) const {
        if (next && next->Position().x <= GetObject().Position().x)
            ctx.Fail(at, "'" + next->Name() + "' lies before '" + GetObject().Name() + "'");
    }
};

}  // namespace

TEST(SceneData, WholeComponentChecksSeeTheFinishedSceneAndFailItsLoad) {
    auto e = MakeEngine();
    e->GetRegistry().Add<Ordered>("Ordered");
    // The check follows a reference to an object built after it, placed by its parent.
    const char* good = R"({"objects": [
        {"name": "A", "components": [{"type": "Ordered", "next": "B/C"}]},
        {"name": "B", "position": [5, 0], "children": [{"name": "C", "position": [-4, 0]}]}]})";
    // C is placed relative to B, so it ends at 5 - 4 = 1, to the right of A. An exception here
    // would fail the test.
    engine::SceneBuilder{*e, "level.json"}.BuildScene(engine::Json::parse(good));
    // Only C's offset differs: 5 - 6 = -1 puts it left of A. Comparing the local -4 and -6 would
    // reject both scenes, so the pair shows that the parent's position counts.
    const char* bad = R"({"objects": [
        {"name": "A", "components": [{"type": "Ordered", "next": "B/C"}]},
        {"name": "B", "position": [5, 0], "children": [{"name": "C", "position": [-6, 0]}]}]})";
    engine::SceneBuilder builder(*e, "level.json");
    try {
        builder.BuildScene(engine::Json::parse(bad));
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& error) {
        // The place is the component as a whole, not its "next" field, because the fault lies
        // between two objects.
        EXPECT_EQ(error.Pointer(), "/objects/0/components/0");
        EXPECT_EQ(error.Problem(), "'C' lies before 'A'");
    }
}

TEST(SceneData, EachFaultNamesTheFileThePlaceAndWhatIsWrong) {
    auto e = MakeEngine();
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.what);
        // A fresh builder for each case, but the same engine, so anything a failed load left
        // behind would be seen by the counts after the loop.
        engine::SceneBuilder builder(*e, "level.json");
        try {
            builder.BuildScene(engine::Json::parse(c.scene));
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.File(), "level.json");
            EXPECT_EQ(error.Pointer(), c.pointer);
            EXPECT_NE(error.Problem().find(c.problem), std::string::npos) << error.Problem();
        }
    }
    EXPECT_EQ(e->ObjectCount(), 0u);
    // Components read before the fault must not have run: a Recorder that had been woken would
    // have left an entry.
    EXPECT_TRUE(Journal().empty());
}

TEST(SceneData, DepthAndSizeHaveLimits) {
    auto e = MakeEngine();
    // Built from the inside out: the leaf is wrapped 100 times, so it ends up on level 101, the
    // first one over the limit. The pointer grows by one "/children/0" per wrap and therefore
    // names the leaf.
    engine::Json deep = {{"name", "Leaf"}};
    std::string deepest = "/objects/0";
    for (int level = 0; level < 100; ++level) {
        deep = {{"name", "Level"}, {"children", {deep}}};
        deepest += "/children/0";
    }
    // The loop runs to 100000 inclusive and makes 100001 objects; the last one, at index 100000,
    // is the first over the limit.
    engine::Json crowd = engine::Json::array();
    for (int i = 0; i <= 100000; ++i)
        crowd.push_back({{"name", "Someone"}});
    const struct {
        const char* what;
        engine::Json scene;
        std::string pointer, problem;
    } cases[] = {
        {"nested children", {{"objects", {deep}}}, deepest, "objects nest deeper than 100 levels"},
        {"crowd", {{"objects", crowd}}, "/objects/100000", "more than 100000 objects in one load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneBuilder builder(*e, "level.json");
        try {
            builder.BuildScene(c.scene);
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.Pointer(), c.pointer);
            EXPECT_EQ(error.Problem(), c.problem);
        }
    }
    EXPECT_EQ(e->ObjectCount(), 0u);
}

TEST(SceneData, ButtonBindingsResolveOperationsThroughTheRegistry) {
    auto e = MakeEngine();
    // Each call builds its own scene with a new Target, so counts do not add up from one call to
    // the next. The counter is read before the builder goes out of scope.
    const auto read = [&](const char* text) {
        engine::SceneBuilder builder(*e, "menu.json");
        builder.BuildScene(engine::Json::parse(
            R"({"objects": [{"name": "Target", "components": [{"type": "Recorder"}]}]})"));
        // Filled in by hand because the binding is read outside BuildScene. The roots let "Target"
        // be found by name, and the registry supplies the component type and its operations.
        engine::LoadContext ctx;
        ctx.file = "menu.json";
        ctx.engine = e.get();
        ctx.assets = &e->GetAssets();
        ctx.registry = &e->GetRegistry();
        ctx.roots = &builder.Roots();
        engine::OperationBinding binding;
        engine::FieldCodec<engine::OperationBinding>::Read(engine::Json::parse(text), binding, ctx,
                                                           "/onClick/0");
        binding.Call();
        return builder.Roots().front()->GetComponent<Recorder>()->counter;
    };
    EXPECT_EQ(
        read(R"({"object": "Target", "component": "Recorder", "operation": "Add", "argument": 4})"),
        4);
    EXPECT_EQ(read(R"({"object": "Target", "component": "Recorder", "operation": "Bump"})"), 1);
    // The same scene loads without error in the two calls above, so the exception must come from
    // the binding: Bump takes no argument, and below, Recorder has no Jump.
    EXPECT_THROW(
        read(
            R"({"object": "Target", "component": "Recorder", "operation": "Bump", "argument": 1})"),
        engine::DataError);
    EXPECT_THROW(read(R"({"object": "Target", "component": "Recorder", "operation": "Jump"})"),
                 engine::DataError);
}

TEST(ProjectFile, RejectsABadBuildTableWithItsPlace) {
    // Joins pointer and problem with a space; an empty result means the settings were accepted,
    // which the last expectation relies on.
    const auto fails = [](const char* text) -> std::string {
        try {
            engine::ProjectSettings::FromJson(engine::Json::parse(text), "project.json");
        } catch (const engine::DataError& e) {
            return e.Pointer() + " " + e.Problem();
        }
        return "";
    };
    EXPECT_EQ(fails(R"({"scenes": [{"name": "A"}]})"), "/scenes/0 missing \"file\"");
    // The second use of the name is the one reported, hence index 1.
    EXPECT_EQ(fails(R"({"scenes": [{"name": "A", "file": "a"}, {"name": "A", "file": "b"}]})"),
              "/scenes/1/name scene name used twice");
    EXPECT_EQ(fails(R"({"scenes": [], "time": {"fixedStep": 0}})"),
              "/time/fixedStep expected a number from 0.0001 to 1, got 0");
    // 2147483647 still fits a signed 32-bit integer, so it is the range check, not the integer
    // conversion, that has to stop it.
    EXPECT_EQ(fails(R"({"scenes": [], "time": {"maxStepsPerFrame": 2147483647}})"),
              "/time/maxStepsPerFrame expected a number from 1 to 100, got 2147483647");
    EXPECT_EQ(fails(R"({"scenes": []})"), "");
}
