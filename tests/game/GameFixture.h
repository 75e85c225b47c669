#pragma once
// A headless engine for game tests: the real project settings, every component type, the
// systems the program runs (input, physics, offscreen rendering, UI, loopback audio, analytics
// kept in memory), a profile in memory and a virtual clock of 1/60 s frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/PadBindings.h"
#include "sdk/ads/AdServerConfig.h"

namespace sdk {
class Analytics;
}

namespace gametest {

// Under the sanitizers a drive through a level takes some two hundred times as long as in the
// plain build: the tests that drive whole levels drive a sample of them there, and all of them
// in the plain build.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

// The project file of the game with its build table replaced by `scenes` when that is not
// empty (test scenes given by absolute path).
engine::ProjectSettings GameProject(const std::vector<engine::SceneEntry>& scenes = {});

// The screen of a test engine, drawn only for screenshots, and whether its input reads SDL's
// events, so that game controllers SDL knows (virtual ones) take part.
struct TestScreen {
    int width = 320;  // 16:9
    int height = 180;
    bool readDevices = false;
};

// `profilePath` empty: the profile lives in memory; else in that file (restart tests). The
// local ad server answers by `ads` (by default every ad fills after a short latency).
std::unique_ptr<engine::Engine> MakeGameEngine(engine::ProjectSettings project,
                                               const std::filesystem::path& profilePath = {},
                                               sdk::ads::AdServerConfig ads = {},
                                               TestScreen screen = {},
                                               const std::filesystem::path& levelsFolder = {},
                                               const std::filesystem::path& program = {});

class GameFixture : public ::testing::Test {
  protected:
    // Makes the engine, writes `profile` to its store and loads scene `buildIndex`.
    void Boot(int buildIndex, const std::map<std::string, int>& profile = {},
              const std::vector<engine::SceneEntry>& scenes = {});
    // Runs the frames of `seconds` of the virtual clock; game time follows unless paused.
    void RunFor(double seconds);
    void RunFrames(int frames);

    engine::Engine& Engine() { return *engine_; }
    // How the local ad server of the next Boot answers, and its screen.
    sdk::ads::AdServerConfig adServer;
    TestScreen screen;
    // Where the editor keeps the player's levels, and the game's program its check runs;
    // none by default.
    std::filesystem::path levelsFolder;
    std::filesystem::path program;
    engine::ProfileStore& Profile();
    sdk::Analytics& Analytics();
    // An object by path below an active top-level object; throws when there is none.
    engine::Object& Get(const std::string& path);
    // The `T` on the object at `path`; throws when there is none.
    template <class T>
    T& Find(const std::string& path) {
        T* found = Get(path).GetComponent<T>();
        if (!found)
            throw std::runtime_error(path + " has no such component");
        return *found;
    }

    // The screen as a player sees it. Whether the object at `path` is on screen: there, and
    // active in the hierarchy.
    bool Shown(const std::string& path) const;
    // The words of the Text at `path`; throws, naming the path, when there is none.
    std::string TextOf(const std::string& path);
    // Runs frames until scene `buildIndex` is active, then two more: its start, and the layout
    // of the panels its start shows. The game asks for the switch within `withinSeconds` of
    // real time (a splash's or loading screen's wait; none when it has asked already): on the
    // virtual clock a load switches at the end of the frame that asked for it.
    testing::AssertionResult RunUntilScene(int buildIndex, double withinSeconds = 0);
    // A finger taps the centre of the UI element at `path`, down in one frame and up in the
    // next; the tap goes to whatever the player would hit there.
    void Tap(const std::string& path);
    void TapAt(engine::Vec2 point);
    // Closes the full-screen ad that is up with its close button.
    void CloseAd();
    // A key, or a game controller's control, goes down for a frame and up for the next.
    void Press(engine::Key key);
    void PressPad(engine::PadControl control);

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace gametest
