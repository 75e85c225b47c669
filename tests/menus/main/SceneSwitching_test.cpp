/*
 * Checks the components that move the player between scenes: the splash with its delayed change to
 * the menu, and the restart, intro and home handlers on the level scene's stub object. A handler
 * only asks for a scene, so frames are run before the active index is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/core/Log.h"
#include "menus/BackHome.h"
#include "menus/DemoManager.h"
#include "menus/IntroManager.h"
#include "sdk/Analytics.h"

namespace menutest {
namespace {

TEST_F(MenuTest, SplashStartsAnalyticsAndShowsTheMenuAfterItsDelay) {
    BootAt(kSplashScene, {{"QualityLevel", 0}});
    EXPECT_TRUE(Analytics().IsInitialized());
    EXPECT_EQ(Engine().App().QualityLevel(), 0);
    // The two runs bracket the delay: still the splash after 1.9 s, and the menu is due once 2.1 s
    // have passed.
    RunFor(1.9);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kSplashScene);
    RunFor(0.2);
    ASSERT_TRUE(RunUntilScene(kMenuScene));
}

TEST_F(MenuTest, SplashLeavesTheQualityAloneWhenTheStoredOneIsUnknown) {
    BootAt(kSplashScene, {{"QualityLevel", 9}});
    EXPECT_EQ(Engine().App().QualityLevel(), Engine().Project().defaultQualityLevel);
}

TEST_F(MenuTest, SceneSwitchersLoadTheirScenes) {
    BootAt(kLevelScene);
    // A restart loads the same build index, so only a new object at another address shows that the
    // scene was really loaded again.
    engine::Object* level = &Get("LevelStub");
    Get("LevelStub").GetComponent<menus::DemoManager>()->OnClickRestart();
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kLevelScene);
    EXPECT_NE(&Get("LevelStub"), level);

    Get("LevelStub").GetComponent<menus::IntroManager>()->LoadScene(kMenuScene);
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kMenuScene);

    Engine().LoadScene(kLevelScene);
    RunFrames(1);
    Get("LevelStub").GetComponent<menus::BackHome>()->LoadHome();
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kSplashScene);
}

TEST_F(MenuTest, IntroManagerReportsAMissingSceneAndOpensThePublisherPage) {
    BootAt(kLevelScene);
    auto& intro = *Get("LevelStub").GetComponent<menus::IntroManager>();
    {
        engine::LogCapture log;
        // The scene table ends at index 2, so 7 cannot be loaded. The error has to name the object
        // that asked, and the level must stay active.
        intro.LoadScene(7);
        EXPECT_TRUE(log.ContainsError("LevelStub"));
    }
    RunFrames(1);
    EXPECT_EQ(Engine().ActiveSceneIndex(), kLevelScene);

    intro.OpenAssetStorePage();
    EXPECT_EQ(Engine().App().OpenedAddresses(),
              std::vector<std::string>{*Engine().Project().Setting("assetStorePageUrl")});
}

}  // namespace
}  // namespace menutest
