// The real splash, menu and level scenes played headless through taps on their buttons, as a
// player's finger would, with the autopilot at the wheel of the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "ads/TestAdOverlay.h"
#include "app/Autopilot.h"
#include "engine/audio/Audio.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameManager.h"
#include "sdk/Analytics.h"
#include "shared/GlobalConstant.h"

namespace menustest {
namespace {

constexpr int kSplash = 0;
constexpr int kMenu = 1;
constexpr int kLevel = 2;

const std::string kGarage = "Canvas/vehicleSelection";
const std::string kLevels = "Canvas/LevelSelection";
const std::string kSettings = "Canvas/Settings/Window";

class MenuFlowTest : public gametest::GameFixture {
  protected:
    // Next sends the player to the level selection through state that outlives a scene. The static
    // flag is cleared around each test, so one test's run does not decide where the next one's
    // menu opens.
    void SetUp() override { shared::GlobalConstant::nextbtn = false; }
    void TearDown() override { shared::GlobalConstant::nextbtn = false; }

    // The connectivity gate would cover every panel on a machine without a network.
    void BootOnline(int scene, const std::map<std::string, int>& profile = {}) {
        Boot(scene, profile);
        Engine().App().SetReachabilityOverride(true);
    }

    // A key that was never stored reads as -1, which keeps it apart from a stored 0. A vehicle
    // that was not bought is expected to read -1.
    int Stored(const std::string& key) { return Profile().GetInt(key, -1); }
    float MasterVolume() { return Engine().GetSystem<engine::Audio>()->MasterVolume(); }
    float GroupVolume(engine::AudioGroup group) {
        return Engine().GetSystem<engine::Audio>()->GroupVolume(group);
    }

    // Level n of the selection (from 1) can be pressed and shows no lock.
    bool LevelOpen(int n) {
        const std::string button = kLevels + "/Levels/Level" + std::to_string(n);
        // The button and the lock mark must disagree: pressable without a lock, or locked and
        // dead. Buttons count from 1 while the stored LevelNo counts from 0, so Level1 stores 0.
        const bool playable = Get(button).GetComponent<engine::Button>()->interactable;
        EXPECT_NE(playable, Shown(button + "/Lock")) << "lock mark of level " << n;
        return playable;
    }

    // Runs until `path` shows, at most `seconds`.
    bool RunUntilShown(const std::string& path, double seconds) {
        // Looks every half second, so a limit that is no multiple of it is rounded up: 1.2 s gives
        // looks at 0.5, 1.0 and 1.5 s. A limit of zero returns false without looking.
        for (double t = 0; t < seconds; t += 0.5) {
            RunFor(0.5);
            if (Shown(path))
                return true;
        }
        return false;
    }
};

TEST_F(MenuFlowTest, WholeLoopFromAnEmptyProfile) {
    BootOnline(kSplash);
    RunFrames(1);
    EXPECT_TRUE(Analytics().IsInitialized());
    // The two waits lie on either side of the splash time: 0.05 s is short of a tenth of a second,
    // 0.15 s is past it.
    RunFor(0.05);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kSplash) << "the splash stays up a tenth of a second";
    RunFor(0.1);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kMenu) << "and no longer: the menu loads at once";

    // First start: consent over the main panel, sound on.
    EXPECT_TRUE(Shown("Canvas/MainPanel"));
    EXPECT_TRUE(Shown("Canvas/PrivacyPolicy"));
    // The profile was empty, so these values were written by the game itself on its way to the
    // menu.
    EXPECT_EQ(Stored("Sound"), 1);
    EXPECT_EQ(Stored("Sceneno"), 1);
    EXPECT_EQ(MasterVolume(), 1.f);
    EXPECT_EQ(TextOf("Canvas/MainPanel/Coins/Text"), "0");
    Tap("Canvas/PrivacyPolicy/Window/Accept");
    EXPECT_FALSE(Shown("Canvas/PrivacyPolicy"));
    EXPECT_EQ(Stored("PrivacyPolicy"), 1);

    Tap("Canvas/MainPanel/Play");
    EXPECT_FALSE(Shown("Canvas/MainPanel"));
    ASSERT_TRUE(Shown(kGarage));
    EXPECT_TRUE(Shown(kGarage + "/Continue")) << "vehicle 0 is owned from the start";
    EXPECT_FALSE(Shown(kGarage + "/Buy"));

    Tap(kGarage + "/Continue");
    EXPECT_FALSE(Shown(kGarage));
    ASSERT_TRUE(Shown("Canvas/ModePanel"));
    EXPECT_EQ(Stored("CurrentVehicle"), 0);

    Tap("Canvas/ModePanel/Mode0");
    EXPECT_FALSE(Shown("Canvas/ModePanel"));
    ASSERT_TRUE(Shown(kLevels));
    EXPECT_EQ(Stored("Mode"), 0);
    EXPECT_TRUE(LevelOpen(1));
    EXPECT_FALSE(LevelOpen(2));

    Tap(kLevels + "/Levels/Level1");
    EXPECT_TRUE(Shown("Canvas/Loading"));
    EXPECT_EQ(Stored("LevelNo"), 0);
    // Half a second short of the loading time the menu must still be active. The next half second
    // reaches it, and RunUntilScene allows for the change of scene.
    RunFor(2.5);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kMenu) << "the loading screen stays for 3 s";
    RunFor(0.5);
    ASSERT_TRUE(RunUntilScene(kLevel));

    // Added only once the level is running, as the menus before it are worked by taps. The 180 s
    // are the most the run may take, not its expected length.
    Engine().AddSystem(std::make_unique<app::Autopilot>());
    ASSERT_TRUE(RunUntilShown("Canvas/CompletePanel/Window/Next", 180.0));
    // The value is the highest open level counted from 0, so 1 opens the buttons Level1 and Level2
    // and leaves Level3 locked, as checked after Next.
    EXPECT_EQ(Stored("Mode0LevelsUnlocked"), 1);
    // Only a lower bound is checked, since the drive may earn more than the reward.
    const int coins = Stored("Coins");
    EXPECT_GE(coins, 100) << "at least the level's reward";

    // A new player's first completed level comes without an interstitial.
    EXPECT_FALSE(Engine().GetSystem<ads::TestAdOverlay>()->FullScreenUp());
    Tap("Canvas/CompletePanel/Window/Next");
    ASSERT_EQ(Engine().ActiveSceneIndex(), kMenu);
    EXPECT_EQ(Stored("LevelNo"), 1);
    EXPECT_TRUE(Shown(kLevels)) << "Next opens the menu at the level selection";
    EXPECT_FALSE(Shown("Canvas/MainPanel"));
    EXPECT_FALSE(Shown("Canvas/PrivacyPolicy"));
    EXPECT_TRUE(LevelOpen(2));
    EXPECT_FALSE(LevelOpen(3));

    // The next visit, home from a paused level, opens on the main panel again.
    Tap(kLevels + "/Levels/Level2");
    RunFor(3.0);
    ASSERT_TRUE(RunUntilScene(kLevel));
    // The second button plays level 1, again because levels count from 0.
    EXPECT_EQ(game::GameManager::instance->currentLevel, 1);
    RunFor(1.0);
    Press(engine::Key::Escape);
    RunFrames(1);
    Tap("Canvas/PausePanel/Window/Home");
    ASSERT_EQ(Engine().ActiveSceneIndex(), kMenu);
    EXPECT_TRUE(Shown("Canvas/MainPanel"));
    EXPECT_FALSE(Shown(kLevels));
    // Home was pressed on a paused level, so the clock has to be running again, or the menu would
    // stand still.
    EXPECT_EQ(Engine().GetTime().timeScale, 1.f);
    EXPECT_EQ(TextOf("Canvas/MainPanel/Coins/Text"), std::to_string(Stored("Coins")));
}

TEST_F(MenuFlowTest, BuyingAVehicleTakesTheWholePrice) {
    // The price is 2500. Exactly that much is enough and leaves 0; one coin less buys nothing, and
    // both the coins and the missing ownership key stay as they were.
    const struct {
        int coins;
        bool bought;
    } cases[] = {{2500, true}, {2499, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        BootOnline(kMenu, {{"PrivacyPolicy", 1}, {"Coins", c.coins}});
        RunFrames(2);
        Tap("Canvas/MainPanel/Play");
        Tap(kGarage + "/Next");
        ASSERT_TRUE(Shown(kGarage + "/Buy"));
        EXPECT_FALSE(Shown(kGarage + "/Continue"));
        EXPECT_EQ(TextOf(kGarage + "/Buy/Label"), "Buy: 2500");

        Tap(kGarage + "/Buy");
        EXPECT_EQ(Stored("Coins"), c.bought ? 0 : c.coins);
        EXPECT_EQ(Stored("Vehicle1"), c.bought ? 1 : -1);
        EXPECT_EQ(Shown(kGarage + "/Continue"), c.bought);
        EXPECT_EQ(Shown(kGarage + "/Buy"), !c.bought);
        EXPECT_EQ(Shown(kGarage + "/NotEnoughCash"), !c.bought);
        // The label has to follow the purchase at once, without the garage being opened again.
        EXPECT_EQ(TextOf(kGarage + "/Coins/Text"), std::to_string(c.bought ? 0 : c.coins));
        if (!c.bought) {
            Tap(kGarage + "/NotEnoughCash/Window/Ok");
            EXPECT_FALSE(Shown(kGarage + "/NotEnoughCash"));
        }
    }
}

TEST_F(MenuFlowTest, OfflinePanelCoversTheMenuUntilARetryFindsTheNetwork) {
    // Uses Boot and not BootOnline, because here the network has to be reported as missing.
    Boot(kMenu, {{"PrivacyPolicy", 1}});
    Engine().App().SetReachabilityOverride(false);
    // The gate is given more than five seconds to notice, as the panel is not expected right at
    // the start.
    RunFor(5.5);
    ASSERT_TRUE(Shown("InternetGate/Offline"));
    Tap("Canvas/MainPanel/Play");
    EXPECT_FALSE(Shown(kGarage)) << "the offline panel takes the tap";

    // The network coming back does not have to close the panel by itself; the test presses Retry
    // and allows a moment for the answer.
    Engine().App().SetReachabilityOverride(true);
    Tap("InternetGate/Offline/Window/Retry");
    RunFor(0.2);
    EXPECT_FALSE(Shown("InternetGate/Offline"));
    Tap("Canvas/MainPanel/Play");
    EXPECT_TRUE(Shown(kGarage));
}

TEST_F(MenuFlowTest, QualityAndSoundSurviveARestart) {
    // The process id in the name keeps test runs side by side from sharing one store.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                       ("menu_flow_restart_" + std::to_string(getpid()) + ".db");
    // The two suffixes are the side files SQLite may leave next to a database; a stale one could
    // bring old settings back. Removing a file that does not exist is no error.
    auto removeStore = [&] {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix);
    };
    removeStore();
    auto start = [&] {
        // The old engine goes before the new one opens the same file, so the two never hold the
        // store together and what the second reads comes from the file.
        engine_.reset();
        engine_ = gametest::MakeGameEngine(gametest::GameProject(), file);
        Profile().SetInt("PrivacyPolicy", 1);
        ASSERT_FALSE(Engine().LoadSceneNow(kMenu));
        Engine().App().SetReachabilityOverride(true);
        RunFrames(2);
    };

    start();
    Tap("Canvas/MainPanel/Settings");
    ASSERT_TRUE(Shown(kSettings));
    EXPECT_TRUE(Shown(kSettings + "/Quality/Medium"));
    // Quality levels count from 0, so Medium is 1 and High is 2.
    EXPECT_EQ(Engine().App().QualityLevel(), 1);
    Tap(kSettings + "/High");
    EXPECT_EQ(Engine().App().QualityLevel(), 2);
    ASSERT_TRUE(Shown(kSettings + "/Sound/On"));
    Tap(kSettings + "/Sound/On");
    EXPECT_EQ(MasterVolume(), 0.f);
    EXPECT_TRUE(Shown(kSettings + "/Sound/Off"));
    // The music three tenths down, the effects one step past the top (they stay full).
    for (int i = 0; i < 3; ++i)
        Tap(kSettings + "/Music/Down");
    Tap(kSettings + "/Effects/Up");
    EXPECT_FLOAT_EQ(GroupVolume(engine::AudioGroup::Music), 0.7f);
    EXPECT_FLOAT_EQ(GroupVolume(engine::AudioGroup::Effects), 1.f);
    EXPECT_FLOAT_EQ(Find<engine::Image>(kSettings + "/Music/Bar/Fill").FillAmount(), 0.7f);

    // Same file, new engine. Volumes are checked before the settings panel is opened, so they must
    // have been applied on starting and not by the panel.
    start();
    EXPECT_EQ(MasterVolume(), 0.f) << "the menu starts muted";
    EXPECT_FLOAT_EQ(GroupVolume(engine::AudioGroup::Music), 0.7f) << "and the music lower";
    Tap("Canvas/MainPanel/Settings");
    EXPECT_TRUE(Shown(kSettings + "/Quality/High"));
    EXPECT_FALSE(Shown(kSettings + "/Quality/Medium"));
    EXPECT_EQ(Engine().App().QualityLevel(), 2);
    EXPECT_TRUE(Shown(kSettings + "/Sound/Off"));
    EXPECT_FALSE(Shown(kSettings + "/Sound/On"));
    // Turning the sound on again restores the full master volume, so muting has not lost it.
    Tap(kSettings + "/Sound/Off");
    EXPECT_EQ(MasterVolume(), 1.f);

    // The engine is closed first, so that the store is no longer in use when its files are
    // removed.
    engine_.reset();
    removeStore();
}

}  // namespace
}  // namespace menustest
