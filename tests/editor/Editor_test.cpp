// The editor's scene as a player works it: taps and drags on the screen and the toolbar's
// buttons make a level, which is saved, read back from its file and driven to the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "GameFixture.h"
#include "app/Autopilot.h"
#include "editor/EditorSession.h"
#include "editor/LevelEditor.h"
#include "engine/core/Engine.h"
#include "engine/core/ScratchFolder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/GameManager.h"
#include "game/LevelFile.h"
#include "game/LevelToPlay.h"
#include "game/SetPieceCatalog.h"

namespace {

constexpr int kLevelScene = 2;
constexpr int kEditorScene = 3;

class EditorTest : public gametest::GameFixture {
  protected:
    void SetUp() override {
        levelsFolder = folder_.Path();
        program = TT_PROGRAM;
        screen = {1280, 720};
        Boot(kEditorScene, {},
             {{0, "Splash", "scenes/splash.json"},
              {1, "Menu", "scenes/menu.json"},
              {kLevelScene, "Level", "scenes/level.json"},
              {kEditorScene, "Editor", "scenes/editor.json"}});
        RunFrames(2);
    }

    editor::EditorSession& Session() { return *editor::EditorSession::Of(Engine()); }
    const game::LevelDocument& Level() { return Session().Editing().Level(); }
    engine::Vec2 OnScreen(engine::Vec2 world) {
        return Find<engine::Camera>("Main Camera").WorldToScreen(world);
    }
    void TapWorld(engine::Vec2 world) { TapAt(OnScreen(world)); }
    // The mouse goes down where `from` is on the screen, moves over a few frames to where `to`
    // was when it went down and lets go there.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        auto* input = Engine().GetSystem<engine::Input>();
        const engine::Vec2 down = OnScreen(from);
        const engine::Vec2 up = OnScreen(to);
        input->InjectTouch(0, down, engine::TouchPhase::Began);
        RunFrames(1);
        for (int step = 1; step <= 5; ++step) {
            input->InjectTouch(0, down + (up - down) * (step / 5.f), engine::TouchPhase::Moved);
            RunFrames(1);
        }
        input->InjectTouch(0, up, engine::TouchPhase::Ended);
        RunFrames(2);
    }

    engine::ScratchFolder folder_{"tt-editor-test"};
};

TEST_F(EditorTest, ALevelMadeByHandIsSavedReadBackAndDrivenToTheFinish) {
    // The ground: a point added on the way, and a hill dragged up.
    Tap("Canvas/ToolGround");
    TapWorld({25.f, 1.f});
    ASSERT_EQ(Level().ground.size(), 14u);
    EXPECT_EQ(Level().ground[3], (engine::Vec2{25.f, 1.f}));
    const game::LevelDocument flat = Level();
    Drag({50.f, 0.f}, {50.f, 2.5f});
    const game::LevelDocument hill = Level();
    EXPECT_NEAR(hill.ground[6].y, 2.5f, 0.05f);
    // One drag is one step, by key and by button.
    Press(engine::Key::Z);
    EXPECT_EQ(Level(), flat);
    Press(engine::Key::Y);
    EXPECT_EQ(Level(), hill);
    Tap("Canvas/Undo");
    EXPECT_EQ(Level(), flat);
    Tap("Canvas/Redo");
    EXPECT_EQ(Level(), hill);

    // Coins, a fuel can, and a plank bridge: the piece button's second kind.
    Tap("Canvas/ToolCoin");
    for (const float x : {12.f, 14.f, 16.f})
        TapWorld({x, 1.5f});
    // Snapped to the grid: to the metre across and the half metre up.
    Tap("Canvas/Snap");
    EXPECT_EQ(TextOf("Canvas/Snap/Label"), "Snap: on");
    Tap("Canvas/ToolFuel");
    TapWorld({35.3f, 1.6f});
    EXPECT_EQ(Level().fuel.back(), (engine::Vec2{35.f, 1.5f}));
    Tap("Canvas/Snap");
    Tap("Canvas/PieceKind");
    EXPECT_EQ(TextOf("Canvas/PieceKind/Label"), "Plank bridge");
    TapWorld({60.f, 1.f});
    ASSERT_EQ(Level().pieces.size(), 1u);
    EXPECT_EQ(Level().pieces[0].kind, "bridge");
    EXPECT_EQ(Level().coins.size(), 3u);
    EXPECT_EQ(Level().fuel.size(), 1u);
    Tap("Canvas/Theme");
    EXPECT_EQ(Level().theme, "desert");
    EXPECT_EQ(TextOf("Canvas/Theme/Label"), "desert");
    EXPECT_TRUE(Find<editor::LevelEditor>("Editor").Faults().empty())
        << Find<editor::LevelEditor>("Editor").Faults().front().what;

    Tap("Canvas/Save");
    const game::SetPieceCatalog catalog = game::SetPieceCatalog::Read(TT_GAME_DATA_DIR);
    EXPECT_EQ(Session().File().parent_path(), folder_.Path());
    EXPECT_EQ(game::ReadLevelFile(Session().File(), catalog).level, Level());
    const game::LevelDocument made = Level();
    const engine::Vec2 view = Get("Main Camera").Position();

    // The test drive: the level scene plays it, the autopilot takes it to the finish.
    Press(engine::Key::T);
    ASSERT_TRUE(RunUntilScene(kLevelScene));
    Engine().AddSystem(std::make_unique<app::Autopilot>());
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->PlaysOwnLevel());
    // On its own ground: the course of the other modes is out of the world.
    EXPECT_FALSE(manager->course->ActiveSelf());
    for (double t = 0.0; t < 120.0 && !manager->win && !manager->gameover && !manager->fuel;
         t += 0.1)
        RunFor(0.1);
    ASSERT_TRUE(manager->win) << "stopped at x " << manager->vehicleObj->Position().x;
    // Its end panel offers no replay (none is kept) and no doubled reward (it pays none), and
    // shows no target times of a career level.
    for (double t = 0.0; t < 10.0 && !Shown("Canvas/CompletePanel/Window/Home"); t += 0.1)
        RunFor(0.1);
    EXPECT_TRUE(Shown("Canvas/CompletePanel/Window/Next"));
    EXPECT_FALSE(Shown("Canvas/CompletePanel/Window/Replay"));
    EXPECT_FALSE(Shown("Canvas/CompletePanel/Window/DoubleReward"));
    EXPECT_FALSE(Shown("Canvas/CompletePanel/Window/Targets"));

    // T brings the editor back as it was.
    Press(engine::Key::T);
    ASSERT_TRUE(RunUntilScene(kEditorScene));
    EXPECT_EQ(Level(), made);
    EXPECT_EQ(Get("Main Camera").Position(), view);
    EXPECT_TRUE(Session().Editing().CanUndo());
}

// The checks show at the place: a finish put before the start, a coin pushed into the ground.
TEST_F(EditorTest, FaultsAreShownWhereTheyAreAndKeepTheLevelFromBeingDriven) {
    auto& editor = Find<editor::LevelEditor>("Editor");
    ASSERT_TRUE(editor.Faults().empty());
    Tap("Canvas/ToolFinish");
    TapWorld({-5.f, 1.f});
    Tap("Canvas/ToolCoin");
    TapWorld({30.f, -1.f});
    const auto faults = editor.Faults();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].subject, game::LevelFault::Subject::Finish);
    EXPECT_NEAR(faults[0].at.x, -5.f, 0.1f);
    EXPECT_EQ(faults[1].subject, game::LevelFault::Subject::Coin);
    EXPECT_NEAR(faults[1].at.x, 30.f, 0.1f);
    EXPECT_EQ(TextOf("Canvas/Status"), faults[0].what + " (and 1 more)");
    Press(engine::Key::T);
    RunFrames(3);
    EXPECT_EQ(TextOf("Canvas/Status"), "Mend this first: " + faults[0].what);
    EXPECT_TRUE(Find<editor::LevelEditor>("Editor").Faults().size() == 2u);
}

// A second finger that comes down during a drag neither moves what the first one holds nor
// pans the view.
TEST_F(EditorTest, OneFingerEditsAtATime) {
    auto* input = Engine().GetSystem<engine::Input>();
    const engine::Vec2 view = Get("Main Camera").Position();
    input->InjectTouch(1, OnScreen({50.f, 0.f}), engine::TouchPhase::Began);
    RunFrames(1);
    input->InjectTouch(2, OnScreen({20.f, 5.f}), engine::TouchPhase::Began);
    RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
        input->InjectTouch(1, OnScreen({50.f, 0.5f * step}), engine::TouchPhase::Moved);
        input->InjectTouch(2, OnScreen({20.f - 2.f * step, 5.f}), engine::TouchPhase::Moved);
        RunFrames(1);
    }
    input->InjectTouch(1, OnScreen({50.f, 2.f}), engine::TouchPhase::Ended);
    input->InjectTouch(2, OnScreen({12.f, 5.f}), engine::TouchPhase::Ended);
    RunFrames(2);
    EXPECT_NEAR(Level().ground[5].y, 2.f, 0.05f);
    EXPECT_EQ(Get("Main Camera").Position(), view);
    Press(engine::Key::Z);
    EXPECT_EQ(Level(), editor::LevelEditing::Starter());
}

// The game's own levels open as new levels of the player's, to start from.
TEST_F(EditorTest, AShippedLevelIsAStartingPoint) {
    Tap("Canvas/Levels");
    Tap("Canvas/MyLevels/Window/Source");
    EXPECT_EQ(TextOf("Canvas/MyLevels/Window/Source/Label"), "My levels");
    EXPECT_TRUE(TextOf("Canvas/MyLevels/Window/Row0/Name").ends_with("level00.json"));
    Tap("Canvas/MyLevels/Window/Row0/Edit");
    EXPECT_FALSE(Level().pieces.empty());
    EXPECT_EQ(Session().File(), folder_.Path() / "level-1.json");
    EXPECT_TRUE(Find<editor::LevelEditor>("Editor").Faults().empty());
    Press(engine::Key::T);
    ASSERT_TRUE(RunUntilScene(kLevelScene));
    EXPECT_TRUE(game::GameManager::instance.Get()->PlaysOwnLevel());
}

// "From here" drives from the middle of the view, panned there by a drag across empty sky.
TEST_F(EditorTest, ATestDriveStartsFromTheMiddleOfTheView) {
    Drag({60.f, 20.f}, {30.f, 20.f});
    const float middle = Get("Main Camera").Position().x;
    ASSERT_NEAR(middle, 68.f, 0.5f);
    Tap("Canvas/DriveHere");
    ASSERT_TRUE(RunUntilScene(kLevelScene));
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager && manager->PlaysOwnLevel());
    EXPECT_NEAR(manager->vehicleObj->Position().x, middle, 1.f);
}

// "My levels" lists the saved levels (a damaged file among them, named as such); one opens in
// the editor as it was saved, another plays in the level scene and comes back.
TEST_F(EditorTest, MyLevelsOpensAndPlaysTheSavedLevels) {
    Tap("Canvas/ToolCoin");
    TapWorld({20.f, 3.f});
    Tap("Canvas/Save");
    const game::LevelDocument first = Level();
    Tap("Canvas/Levels");
    Tap("Canvas/MyLevels/Window/New");
    EXPECT_EQ(Level(), editor::LevelEditing::Starter());
    Tap("Canvas/ToolFuel");
    TapWorld({30.f, 3.f});
    std::ofstream(folder_.Path() / "level-9.json") << "{\"format\": \"torquetrail-level\"";

    Tap("Canvas/Levels");
    ASSERT_TRUE(Shown("Canvas/MyLevels"));
    EXPECT_EQ(TextOf("Canvas/MyLevels/Window/Row0/Name"), "My level  \u00b7  level-1.json");
    EXPECT_EQ(TextOf("Canvas/MyLevels/Window/Row1/Name"), "(damaged)  \u00b7  level-9.json");
    EXPECT_FALSE(Shown("Canvas/MyLevels/Window/Row2"));
    EXPECT_FALSE(Shown("Canvas/MyLevels/Window/More"));
    // The second level, not saved yet, is saved on the way to the first.
    const game::LevelDocument second = Level();
    Tap("Canvas/MyLevels/Window/Row0/Edit");
    EXPECT_FALSE(Shown("Canvas/MyLevels"));
    EXPECT_EQ(Level(), first);
    Tap("Canvas/Levels");
    EXPECT_EQ(TextOf("Canvas/MyLevels/Window/Row1/Name"), "My level  \u00b7  level-2.json");
    Tap("Canvas/MyLevels/Window/Row2/Edit");
    EXPECT_TRUE(TextOf("Canvas/Status").find("level-9.json") != std::string::npos)
        << TextOf("Canvas/Status");
    EXPECT_EQ(Level(), first);

    // Seven to a page.
    for (int n = 3; n <= 8; ++n)
        std::filesystem::copy_file(folder_.Path() / "level-1.json",
                                   folder_.Path() / ("level-" + std::to_string(n) + ".json"));
    Tap("Canvas/Levels");
    ASSERT_TRUE(Shown("Canvas/MyLevels/Window/More"));
    Tap("Canvas/MyLevels/Window/More");
    EXPECT_EQ(TextOf("Canvas/MyLevels/Window/Row1/Name"), "(damaged)  \u00b7  level-9.json");
    EXPECT_FALSE(Shown("Canvas/MyLevels/Window/Row2"));
    // Escape closes the list, and only the list.
    Press(engine::Key::Escape);
    EXPECT_FALSE(Shown("Canvas/MyLevels"));
    EXPECT_TRUE(Shown("Canvas/Status"));
    Tap("Canvas/Levels");
    Tap("Canvas/MyLevels/Window/Row1/Play");
    ASSERT_TRUE(RunUntilScene(kLevelScene));
    const game::GameManager* manager = game::GameManager::instance.Get();
    ASSERT_TRUE(manager && manager->PlaysOwnLevel());
    EXPECT_EQ(game::LevelToPlay::Of(Engine())->Chosen()->level, second);
    Press(engine::Key::T);
    ASSERT_TRUE(RunUntilScene(kEditorScene));
    EXPECT_EQ(Level(), first);
}

// "Can it be finished?" drives the level in a program of its own while the editor runs on, and
// tells how it went: a plain course is finished, a wall stops the autopilot where it stands.
TEST_F(EditorTest, TheCheckDrivesTheLevelBesideTheEditor) {
    // The sanitized program drives far slower than the check waits for.
    if (gametest::kSanitized)
        GTEST_SKIP() << "the check's drive outlasts its wait under the sanitizers";
    struct Case {
        const char* name;
        std::vector<engine::Vec2> wall;
        bool finished;
    };
    for (const Case& c :
         {Case{"a plain course", {}, true},
          Case{"a wall across it", {{40.f, 0.f}, {41.f, 40.f}, {42.f, 40.f}}, false}}) {
        SCOPED_TRACE(c.name);
        game::LevelDocument level = editor::LevelEditing::Starter();
        level.ground.erase(std::remove_if(level.ground.begin(), level.ground.end(),
                                          [](engine::Vec2 p) { return p.x == 40.f; }),
                           level.ground.end());
        for (const engine::Vec2 p : c.wall)
            level.ground.insert(std::find_if(level.ground.begin(), level.ground.end(),
                                             [&](engine::Vec2 q) { return q.x > p.x; }),
                                p);
        Session().Editing().Replace(level);
        RunFrames(1);
        Tap("Canvas/CheckFinish");
        EXPECT_EQ(TextOf("Canvas/Status"), "Can it be finished? The autopilot is driving it...");
        // The editor goes on meanwhile.
        Tap("Canvas/ToolCoin");
        TapWorld({20.f, 3.f});
        EXPECT_EQ(Level().coins.size(), 1u);
        for (int wait = 0; wait < 3000 && !Session().checked; ++wait) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(Session().checked) << TextOf("Canvas/Status");
        EXPECT_EQ(Session().checked->finished, c.finished) << TextOf("Canvas/Status");
        if (c.finished) {
            EXPECT_TRUE(TextOf("Canvas/Status").starts_with("Can it be finished? Yes: finished in"))
                << TextOf("Canvas/Status");
        } else {
            EXPECT_NE(Session().checked->cause, "finish");
            EXPECT_GT(Session().checked->reachedX, 20.f);
            EXPECT_LT(Session().checked->reachedX, 41.f);
        }
    }
}

}  // namespace
