/*
 * Runs the real game without a window and gives tests a player's hands and eyes on it. Boot builds
 * an engine from the project file and the fixture's settings, fills the profile and loads a scene;
 * after that the virtual clock moves with the frames a test runs. Taps and key presses are
 * injected into the input system and run frames of their own, while Get, Find, Shown and TextOf
 * look objects up by path. `engine_` is null until Boot, so the other helpers need it first.
 */
#include "GameFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <cmath>
#include <stdexcept>

#include "ads/TestAdOverlay.h"
#include "app/Components.h"
#include "app/ControllerLayout.h"
#include "app/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonFile.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/ProjectSettings.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/Analytics.h"

namespace gametest {

engine::ProjectSettings GameProject(const std::vector<engine::SceneEntry>& scenes) {
    const std::string file = std::string(TT_GAME_DATA_DIR) + "/project.json";
    engine::Json j = engine::ReadJsonFile(file, "project.json");
    if (!scenes.empty()) {
        // Replaces the scene table alone; the other settings stay those of the game. Only name and
        // file are written, not the entry's number, so the list must be in build index order.
        j["scenes"] = engine::Json::array();
        for (const auto& s : scenes)
            j["scenes"].push_back({{"name", s.name}, {"file", s.file}});
    }
    return engine::ProjectSettings::FromJson(j, "project.json");
}

std::unique_ptr<engine::Engine> MakeGameEngine(engine::ProjectSettings project,
                                               const std::filesystem::path& profilePath,
                                               sdk::ads::AdServerConfig ads, TestScreen screen,
                                               const std::filesystem::path& levelsFolder,
                                               const std::filesystem::path& program) {
    // Read before `project` is moved into the engine. The clock steps by this value and RunFor
    // divides by it, which keeps frames and seconds in agreement.
    const double frame = project.headlessFrameSeconds;
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_GAME_DATA_DIR;
    options.assetDir = TT_GAME_ASSET_DIR;
    options.profilePath =
        profilePath.empty() ? std::filesystem::path(engine::ProfileStore::kInMemory) : profilePath;
    options.seed = 11;
    options.clock = std::make_unique<engine::VirtualClock>(frame);
    auto e = std::make_unique<engine::Engine>(std::move(project), std::move(options));

    app::RegisterComponents(e->GetRegistry());
    // A small offscreen surface, drawn only for screenshots: the tests read state, not pixels.
    app::ServiceOptions services;
    services.render.width = screen.width;
    services.render.height = screen.height;
    services.render.drawOnlyForScreenshots = true;
    services.ads = std::move(ads);
    services.levelsFolder = levelsFolder;
    services.program = program;
    app::AddServices(
        *e, std::make_unique<engine::Input>(screen.readDevices, app::ControllerLayout()), services);
    return e;
}

void GameFixture::Boot(int buildIndex, const std::map<std::string, int>& profile,
                       const std::vector<engine::SceneEntry>& scenes) {
    // The settings are read here, so a test changes them before Boot. A second Boot replaces the
    // engine, and references taken from the earlier one dangle.
    engine_ = MakeGameEngine(GameProject(scenes), {}, adServer, screen, levelsFolder, program);
    // Written before the scene loads, so that the level finds the values as it starts.
    for (const auto& [key, value] : profile)
        engine_->Profile().SetInt(key, value);
    const auto error = engine_->LoadSceneNow(buildIndex);
    ASSERT_FALSE(error) << error->what();
}

void GameFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_->Frame();
}

void GameFixture::RunFor(double seconds) {
    // Rounded, not cut off: 1.4 s of 1/60 s frames is 84, and a quotient a hair below that must
    // not lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / engine_->Project().headlessFrameSeconds)));
}

engine::ProfileStore& GameFixture::Profile() {
    return engine_->Profile();
}

sdk::Analytics& GameFixture::Analytics() {
    return *engine_->GetSystem<sdk::Analytics>();
}

engine::Object& GameFixture::Get(const std::string& path) {
    // Splits at the first slash: "Canvas/Complete/Total" looks up "Canvas" in the engine and
    // "Complete/Total" below it. Without a slash the first part is the whole path. A child that is
    // switched off is still found, which the tests of ActiveSelf rely on.
    const auto slash = path.find('/');
    engine::Object* found = engine_->Find(path.substr(0, slash));
    if (found && slash != std::string::npos)
        found = found->FindChild(path.substr(slash + 1));
    if (!found)
        throw std::runtime_error("no active object at " + path);
    return *found;
}

// Looks up as Get does, but a missing object counts as not shown instead of throwing.
bool GameFixture::Shown(const std::string& path) const {
    const auto slash = path.find('/');
    const engine::Object* found = engine_->Find(path.substr(0, slash));
    if (found && slash != std::string::npos)
        found = found->FindChild(path.substr(slash + 1));
    return found && found->ActiveInHierarchy();
}

std::string GameFixture::TextOf(const std::string& path) {
    return Find<engine::Text>(path).text;
}

testing::AssertionResult GameFixture::RunUntilScene(int buildIndex, double withinSeconds) {
    const double until = engine_->GetTime().realtimeSinceStartup + withinSeconds;
    // The scene is looked at before a frame runs, so one that is already active costs no wait.
    // With `withinSeconds` 0 a single frame still runs, for a switch that has been asked for.
    do {
        if (engine_->ActiveSceneIndex() == buildIndex)
            break;
        RunFrames(1);
    } while (engine_->GetTime().realtimeSinceStartup < until);
    if (engine_->ActiveSceneIndex() != buildIndex)
        return testing::AssertionFailure()
               << "scene " << buildIndex << " did not come within " << withinSeconds << " s; scene "
               << engine_->ActiveSceneIndex() << " is active";
    RunFrames(2);
    return testing::AssertionSuccess();
}

void GameFixture::Tap(const std::string& path) {
    const auto rect = engine_->GetSystem<engine::UiSystem>()->ScreenRect(Get(path));
    ASSERT_TRUE(rect) << path << " is not on screen";
    TapAt({rect->x + rect->w / 2, rect->y + rect->h / 2});
}

void GameFixture::TapAt(engine::Vec2 point) {
    // A finger of its own: the mouse is touch 0.
    constexpr int kFinger = 9;
    auto* input = engine_->GetSystem<engine::Input>();
    input->InjectTouch(kFinger, point, engine::TouchPhase::Began);
    input->InjectTouch(kFinger, point, engine::TouchPhase::Ended);
    // Down, up (the click, which may load a scene at the end of its frame), the start of what
    // it showed, and that laid out.
    RunFrames(4);
}

void GameFixture::CloseAd() {
    const auto close =
        engine_->GetSystem<ads::TestAdOverlay>()->Locate(ads::TestAdOverlay::kClosePath);
    ASSERT_TRUE(close) << "no full-screen ad is up";
    TapAt(*close);
}

// Unlike TapAt, runs a frame between down and up, so the key is held for one whole frame.
void GameFixture::Press(engine::Key key) {
    auto* input = engine_->GetSystem<engine::Input>();
    input->InjectKey(key, true);
    RunFrames(1);
    input->InjectKey(key, false);
    RunFrames(1);
}

void GameFixture::PressPad(engine::PadControl control) {
    auto* input = engine_->GetSystem<engine::Input>();
    input->InjectPad(control, true);
    RunFrames(1);
    input->InjectPad(control, false);
    RunFrames(1);
}

}  // namespace gametest
