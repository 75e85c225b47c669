// The four reward buttons end to end, through the real scenes and the local ad server: the
// doubled mission reward, the garage's coins and the reward store's two packs, on AdMob and on
// the second network when AdMob has nothing to show.
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/Data.h"
#include "ads/TestAdOverlay.h"
#include "engine/core/ProfileStore.h"
#include "game/GameManager.h"
#include "menus/IAPPanel.h"
#include "menus/VehicleSelection.h"
#include "shared/GlobalConstant.h"

namespace adstest {
namespace {

// The tests append child names to these paths, so kStore + "/Pack1" is the button to tap and
// kStore + "/Pack1/Progress" the text that counts its videos.
const std::string kComplete = "Canvas/CompletePanel/Window";
const std::string kGarage = "Canvas/vehicleSelection";
const std::string kStore = "Canvas/Store/Window";
// What a won level leaves in the profile before any doubling; a doubled reward makes it 200.
constexpr int kLevelReward = 100;

// Every tap goes through the real buttons, so a test has to bring the right screen to the front
// before it calls WatchVideo.
class RewardsTest : public AdsTest {
  protected:
    // Taps the button, lets its video play `seconds` and closes it.
    void WatchVideo(const std::string& button, double seconds) {
        // An ad already on screen would satisfy the check below without the tap having done
        // anything, so earlier ads must be closed first. A failed ASSERT leaves this helper only;
        // the calling test goes on.
        Tap(button);
        ASSERT_TRUE(AdUp()) << button << " brought no video";
        RunFor(seconds);
        CloseAd();
    }
};

TEST_F(RewardsTest, TheDoubledRewardComesOnceAndOnlyForAVideoRunToItsEnd) {
    const struct {
        double watched;
        bool doubled;
    } cases[] = {{kWholeVideo, true}, {2.0, false}};
    // Each round expects exactly 100 coins after WinLevel, so nothing of the first round's 200 may
    // carry over into the second.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched);
        WinLevel();
        ASSERT_TRUE(AdUp()) << "an interstitial comes with the complete panel";
        // The interstitial has to go before the button is tapped, or WatchVideo would take it for
        // the reward's video.
        CloseAd();
        EXPECT_EQ(Stored("Coins"), kLevelReward);

        WatchVideo(kComplete + "/DoubleReward", c.watched);
        RunFor(1.5);  // the second count-up
        EXPECT_EQ(Stored("Coins"), c.doubled ? 2 * kLevelReward : kLevelReward);
        EXPECT_EQ(TextOf(kComplete + "/Reward"),
                  std::to_string(c.doubled ? 2 * kLevelReward : kLevelReward));
        EXPECT_EQ(Shown(kComplete + "/DoubleReward"), !c.doubled)
            << "the button goes once the reward is paid, and stays for another try";
        // The flag must be down once the reward is paid. After a video cut short the expression is
        // false whatever the flag holds, so its state is left open there.
        EXPECT_FALSE(game::GameManager::instance->doublerewarded && c.doubled);
        // Nothing more comes later, and the game has its input and sound back.
        RunFor(6.0);
        EXPECT_EQ(Stored("Coins"), c.doubled ? 2 * kLevelReward : kLevelReward);
        EXPECT_FALSE(AdUp());
    }
}

TEST_F(RewardsTest, TheGaragesVideoPaysFiveHundredCoins) {
    // Starting from 40 rather than nothing shows that the payment is added to the balance: 40 +
    // 500 = 540.
    BootOnline(kMenu, {{"Coins", 40}});
    RunFor(1.0);
    Tap("Canvas/MainPanel/Play");
    auto* garage = Get(kGarage).GetComponent<menus::VehicleSelection>();
    Tap(kGarage + "/Video");
    EXPECT_TRUE(garage->watchvideoad) << "a video of the mediator is awaited";
    RunFor(kWholeVideo);
    CloseAd();
    EXPECT_EQ(Stored("Coins"), 540);
    EXPECT_EQ(TextOf(kGarage + "/Coins/Text"), "540");
    // The wait that began with the tap ends with the payment, so a later reward cannot be taken
    // for this one.
    EXPECT_FALSE(garage->watchvideoad);
}

TEST_F(RewardsTest, TheStorePaysPackOneForAVideoAndPackTwoForEveryThird) {
    BootOnline(kMenu);
    RunFor(1.0);
    Tap("Canvas/MainPanel/Store");
    WatchVideo(kStore + "/Pack1", kWholeVideo);
    EXPECT_EQ(Stored("Coins"), 300);
    EXPECT_EQ(TextOf(kStore + "/Coins/Text"), "300");
    // A full count starts over at once, so the text reads "0 / 1" after the payment and not "1 /
    // 1".
    EXPECT_EQ(TextOf(kStore + "/Pack1/Progress"), "0 / 1");

    // The text expected after each video. The first two only count and leave the 300 coins of pack
    // one; the third adds 500, making 800, and sets the count back to zero.
    const char* progress[] = {"1 / 3", "2 / 3", "0 / 3"};
    for (int video = 0; video < 3; ++video) {
        WatchVideo(kStore + "/Pack2", kWholeVideo);
        EXPECT_EQ(TextOf(kStore + "/Pack2/Progress"), progress[video]);
        EXPECT_EQ(Stored("Coins"), video < 2 ? 300 : 800);
    }
    // A video closed early counts for nothing.
    WatchVideo(kStore + "/Pack2", 1.0);
    // Had the short video counted, this would read "1 / 3".
    EXPECT_EQ(TextOf(kStore + "/Pack2/Progress"), "0 / 3");
    EXPECT_EQ(Stored("Coins"), 800);
}

// Every counter on screen shows what the rewards paid, the ones behind the store included.
TEST_F(RewardsTest, EveryBalanceShownFollowsThePayments) {
    // Read without opening its panel again: 40 coins and 300 from the store make 340, another 300
    // make 640, and the garage's 500 make 1140.
    const std::string main = "Canvas/MainPanel/Coins/Text";
    const std::string garage = kGarage + "/Coins/Text";
    BootOnline(kMenu, {{"Coins", 40}});
    RunFor(1.0);
    Tap("Canvas/MainPanel/Store");
    WatchVideo(kStore + "/Pack1", kWholeVideo);
    EXPECT_EQ(TextOf(main), "340") << "behind the store";
    Tap(kStore + "/Back");
    // Read once more after leaving the store, since going back must not bring an older number to
    // the screen.
    EXPECT_EQ(TextOf(main), "340");

    Tap("Canvas/MainPanel/Play");
    // This time the store is opened from the garage, so another screen lies behind it and has to
    // follow the payment.
    Tap(kGarage + "/Store");
    WatchVideo(kStore + "/Pack1", kWholeVideo);
    EXPECT_EQ(TextOf(garage), "640") << "the garage behind the store";
    Tap(kStore + "/Back");
    Tap(kGarage + "/Video");
    RunFor(kWholeVideo);
    CloseAd();
    EXPECT_EQ(TextOf(garage), "1140");
    Tap(kGarage + "/Back");
    EXPECT_EQ(TextOf(main), "1140");
}

// AdMob has nothing in any round. A whole video on the second network doubles the 100 coins to
// 200; a video cut short, or none at all, leaves them at 100.
TEST_F(RewardsTest, WithoutAnAdMobVideoTheSecondNetworksResultDecides) {
    const struct {
        bool secondFills;
        double watched;
        int coins;
    } cases[] = {
        {true, kWholeVideo, 2 * kLevelReward},
        {true, 2.0, kLevelReward},
        {false, 0.0, kLevelReward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.secondFills << " " << c.watched);
        // Resetting the server first keeps one round's fill settings out of the next.
        adServer = {};
        adServer.admob.all.fill = false;
        // Only the rewarded slot varies; the second network's interstitial keeps its default and
        // can still appear after the win.
        adServer.second.slots["rewardedVideo"].fill = c.secondFills;
        WinLevel();
        ASSERT_TRUE(AdUp()) << "the second network's interstitial stands in for AdMob's";
        EXPECT_EQ(Overlay().CloseButton().has_value(), true);
        CloseAd();

        Tap(kComplete + "/DoubleReward");
        EXPECT_EQ(AdUp(), c.secondFills);
        EXPECT_FALSE(game::GameManager::instance->doublerewarded) << "no AdMob video to wait for";
        // In the last round neither network has a video, so there is nothing to watch or close.
        if (c.secondFills) {
            RunFor(c.watched);
            CloseAd();
        }
        RunFor(1.5);
        EXPECT_EQ(Stored("Coins"), c.coins);
        EXPECT_EQ(Shown(kComplete + "/DoubleReward"), c.coins == kLevelReward);
    }
}

TEST_F(RewardsTest, ARewardThatArrivesAfterItsSceneWasLeftIsDropped) {
    const bool admobFills[] = {true, false};
    for (const bool admob : admobFills) {
        SCOPED_TRACE(admob ? "AdMob" : "second network");
        adServer = {};
        // With AdMob empty the same tap falls through to the second network, so both ways of
        // delivering a reward are tried against a missing garage.
        adServer.admob.all.fill = admob;
        BootOnline(kMenu);
        RunFor(1.0);
        Tap("Canvas/MainPanel/Play");
        Tap(kGarage + "/Video");
        ASSERT_TRUE(AdUp());
        // The menu goes while the video plays; the reward has no garage to pay any more.
        Engine().LoadScene(kLevel);
        // The frames let the level replace the menu, and the check after them makes sure of it
        // before the video ends; with the garage still there, the zero below would mean something
        // else.
        RunFrames(2);
        ASSERT_EQ(Engine().ActiveSceneIndex(), kLevel);
        RunFor(kWholeVideo);
        CloseAd();
        RunFor(1.0);
        EXPECT_EQ(Profile().GetInt("Coins"), 0);
        EXPECT_FALSE(AdUp());
    }
}

TEST_F(RewardsTest, EachGameInAProcessPaysItsOwnScreen) {
    // Two games at once, each with its garage: a video watched in one pays only that one.
    BootOnline(kMenu);
    RunFor(1.0);
    auto other = gametest::MakeGameEngine(gametest::GameProject());
    // LoadSceneNow's result is false when the load succeeded.
    ASSERT_FALSE(other->LoadSceneNow(kMenu));
    other->Frame();
    Tap("Canvas/MainPanel/Play");
    other->Find("Canvas")->FindChild("vehicleSelection")->SetActive(true);
    other->Frame();

    // This static is shared by both games and set once for both calls below, so only the engine
    // passed to RewardedAdWatched tells which garage is paid.
    shared::GlobalConstant::watchvideo = shared::GlobalConstant::kGarageCoinsRoute;
    ads::Data::RewardedAdWatched(*other);
    EXPECT_EQ(other->Profile().GetInt("Coins"), 500);
    EXPECT_EQ(Profile().GetInt("Coins"), 0) << "the garage of the other game is not this one's";
    ads::Data::RewardedAdWatched(Engine());
    EXPECT_EQ(Profile().GetInt("Coins"), 500);
    // The second payment must leave the first game's 500 as they were, not raise them to 1000.
    EXPECT_EQ(other->Profile().GetInt("Coins"), 500);
}

}  // namespace
}  // namespace adstest
