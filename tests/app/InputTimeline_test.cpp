/*
 * Plays JSON scripts of timed events through app::InputTimeline and reads the outcome back from an
 * engine::Input. A test writes its script to a temporary file, adds the timeline and then the
 * Input to a headless engine, and runs frames while it collects keys, touches or menu moves.
 * Object paths become screen points through a callback the test supplies, so no scene has to be
 * loaded. Malformed scripts are refused while the timeline is being constructed, before any frame.
 */
#include "app/InputTimeline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

class InputTimelineTest : public testing::Test {
  protected:
    InputTimelineTest() {
        engine::EngineOptions options;
        options.headless = true;
        options.profilePath = ":memory:";
        engine_ = std::make_unique<engine::Engine>(
            engine::ProjectSettings::Load(fs::path(TT_GAME_DATA_DIR) / "project.json"),
            std::move(options));
        // The process id and the test's name keep tests that run at the same time from writing
        // over each other's script.
        file_ =
            fs::temp_directory_path() /
            ("tt-timeline-" + std::to_string(getpid()) + "-" +
             std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    }
    ~InputTimelineTest() override { fs::remove(file_); }

    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // timeline opens it. A second call replaces the first text.
    void Write(const std::string& text) { std::ofstream(file_) << text; }

    std::unique_ptr<engine::Engine> engine_;
    fs::path file_;
};

TEST_F(InputTimelineTest, KeysAndTouchesArriveAtTheirTimes) {
    // The events are deliberately out of time order, 0.25 before 0.1, and each must still arrive
    // at its own time. Right is never released.
    Write(R"({"events": [
        {"at": 0.25, "press": "Canvas/Gas"},
        {"at": 0.1, "key": "Right", "down": true},
        {"at": 0.5, "release": "Canvas/Gas"},
        {"at": 0.5, "click": "Canvas/Missing"}]})");
    auto input = std::make_unique<engine::Input>(false);
    // Taken before the unique_ptr is moved into the engine; the object stays where it is, so the
    // reference remains good for the timeline and the checks.
    engine::Input& in = *input;
    auto locate = [](std::string_view path) -> std::optional<engine::Vec2> {
        if (path == "Canvas/Gas")
            return engine::Vec2{100.f, 600.f};
        // No position means the object is not on screen, which the timeline logs as an error while
        // the run goes on.
        return std::nullopt;
    };
    engine_->AddSystem(std::make_unique<app::InputTimeline>(file_, in, locate));
    engine_->AddSystem(std::move(input));
    engine::LogCapture log;

    bool keySeen = false, touchSeen = false, touchEnded = false;
    for (int frame = 0; frame < 60; ++frame) {
        engine_->Frame();
        const double t = engine_->GetTime().realtimeSinceStartup;
        if (in.GetKeyDown(engine::Key::Right)) {
            keySeen = true;
            // Never early, and less than 0.05 seconds late.
            EXPECT_GE(t, 0.1);
            EXPECT_LT(t, 0.15);
        }
        for (const engine::Touch& touch : in.Touches()) {
            // Holds for the frame in which the touch ends too, as an ended touch is still listed
            // once with its last position.
            EXPECT_EQ(touch.position, (engine::Vec2{100.f, 600.f}));
            touchSeen = true;
            if (touch.phase == engine::TouchPhase::Ended) {
                touchEnded = true;
                EXPECT_GE(t, 0.5);
            }
        }
    }
    EXPECT_TRUE(keySeen);
    EXPECT_TRUE(in.GetKey(engine::Key::Right));
    EXPECT_TRUE(touchSeen);
    EXPECT_TRUE(touchEnded);
    EXPECT_TRUE(log.ContainsError("'Canvas/Missing' is not on screen"));
}

// The keys and controller buttons the menus take reach them as menu moves: Tab steps, Return and
// a pad's A choose, B goes back, the d-pad moves; a trigger holds the key it is bound to.
TEST_F(InputTimelineTest, MenuKeysAndControllerButtonsArriveAsMenuMoves) {
    // Traced through: Tab alone gives Next, Tab with Shift held gives Previous, Return and the
    // pad's A give an Accept each, then B gives Back and the d-pad Left, six moves in all.
    Write(R"({"events": [
        {"at": 0.1, "key": "Tab", "down": true}, {"at": 0.2, "key": "Tab", "down": false},
        {"at": 0.3, "key": "Shift", "down": true}, {"at": 0.3, "key": "Tab", "down": true},
        {"at": 0.4, "key": "Return", "down": true}, {"at": 0.45, "key": "Return", "down": false},
        {"at": 0.5, "pad": "A", "down": true}, {"at": 0.6, "pad": "B", "down": true},
        {"at": 0.7, "pad": "DpadLeft", "down": true},
        {"at": 0.8, "pad": "RightTrigger", "down": true}]})");
    // Only the trigger is bound to a key; the pad's other controls reach the menus without a
    // binding.
    auto input = std::make_unique<engine::Input>(
        false, engine::PadBindings{{engine::PadControl::RightTrigger, engine::Key::Right}});
    engine::Input& in = *input;
    engine_->AddSystem(std::make_unique<app::InputTimeline>(
        file_, in, [](std::string_view) { return std::nullopt; }));
    engine_->AddSystem(std::move(input));
    using engine::MenuAction;
    std::vector<MenuAction> moves;
    for (int frame = 0; frame < 60; ++frame) {
        engine_->Frame();
        // Moves seen in the same frame would be stored in this list's order. The script spaces
        // them at least 0.1 seconds apart, so the vector shows the order in time.
        for (MenuAction a : {MenuAction::Next, MenuAction::Previous, MenuAction::Accept,
                             MenuAction::Back, MenuAction::Left})
            if (in.GetMenuDown(a))
                moves.push_back(a);
    }
    EXPECT_EQ(moves,
              (std::vector<MenuAction>{MenuAction::Next, MenuAction::Previous, MenuAction::Accept,
                                       MenuAction::Accept, MenuAction::Back, MenuAction::Left}));
    EXPECT_TRUE(in.GetKey(engine::Key::Right)) << "the trigger holds gas";
}

TEST_F(InputTimelineTest, MalformedTimelinesNameTheEvent) {
    struct Case {
        std::string text, mentions;
    };
    // The message points at the faulty event by its index and, where one field is wrong, by that
    // field. A script cut off in the middle has no event to point at, so its error names the file.
    const Case cases[] = {
        {R"([])", "\"events\" array"},
        {R"({"events": [{"key": "Right", "down": true}]})", "/events/0: each event needs \"at\""},
        {R"({"events": [{"at": 1, "key": "Jump", "down": true}]})", "/events/0/key: unknown key"},
        {R"({"events": [{"at": 1, "key": "Left"}]})", "needs \"down\""},
        {R"({"events": [{"at": 1, "pad": "Z", "down": true}]})",
         "/events/0/pad: unknown controller button; use A, B"},
        {R"({"events": [{"at": 1}, {"at": 2, "tap": "x"}]})", "/events/0: an event needs"},
        {R"({"events": [{"at": 1, "click": ""}]})", "/events/0/click: needs an object path"},
        {R"({"events": [)", file_.string()},
    };
    engine::Input input(false);
    for (const Case& c : cases) {
        Write(c.text);
        try {
            app::InputTimeline timeline(file_, input,
                                        [](std::string_view) { return std::nullopt; });
            // Reached only when the constructor accepted the script.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos)
                << c.text << " gave: " << e.what();
        }
    }
}

}  // namespace
