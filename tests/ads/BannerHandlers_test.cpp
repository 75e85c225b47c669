// The banner handlers on their own: the game's banner geometry in the service's words, a
// request that always starts over hidden, and the rectangle handler without an id.
#include <gtest/gtest.h>

#include <string>

#include "AdsFixture.h"
#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_ReactBannerHandler.h"
#include "ads/BannerGeometry.h"
#include "ads/TestAdOverlay.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"

namespace adstest {
namespace {

using P = sdk::ads::AdPosition;

// The table pairs equal names across the two enums, so a plain cast would fail here wherever their
// numbers differ.
TEST(BannerGeometry, PositionsGoByNameNotByNumber) {
    const struct {
        ads::BannerPosition game;
        P service;
    } cases[] = {{ads::BannerPosition::Bottom, P::Bottom},
                 {ads::BannerPosition::Top, P::Top},
                 {ads::BannerPosition::BottomLeft, P::BottomLeft},
                 {ads::BannerPosition::Center, P::Center}};
    for (const auto& c : cases)
        EXPECT_EQ(ads::ToAdPosition(c.game), c.service);
    // 9 is none of the positions tried above, and the conversion must yield no value for it
    // instead of passing the number on.
    EXPECT_FALSE(ads::ToAdPosition(static_cast<ads::BannerPosition>(9)));
    EXPECT_EQ(ads::ToAdSize(ads::BannerSize::MediumRectangle), sdk::ads::AdSize::MediumRectangle());
    EXPECT_FALSE(ads::ToAdSize(ads::BannerSize::Adaptive)) << "the service offers no such size";
}

class BannerHandlersTest : public AdsTest {
  protected:
    // The base class clears its flags first, then a small test scene takes build index 0, which is
    // the splash in the other boots.
    void SetUp() override {
        AdsTest::SetUp();
        Boot(0, {}, {{0, "Empty", std::string(TT_TEST_DATA_DIR) + "/scenes/empty.json"}});
    }
};

TEST_F(BannerHandlersTest, ARequestStartsOverWithAHiddenView) {
    // Set up before its first enable, as the mediator does.
    auto& object = Engine().CreateObject("Banner");
    object.SetActive(false);
    auto& handler = object.AddComponent<ads::AdMob_BannerHandler>();
    handler.bannerID = "ca-app-pub-1/1";
    handler.m_bannerPosition = ads::BannerPosition::Top;
    handler.m_bannerSize = ads::BannerSize::Adaptive;
    // Activation alone starts the load: nothing here calls `RequestBanner`, yet `isLoaded` must be
    // set within the second.
    object.SetActive(true);
    RunFor(1.0);
    ASSERT_TRUE(handler.isLoaded);
    EXPECT_EQ(handler.adPosition, P::Top);
    EXPECT_EQ(handler.adSize, sdk::ads::AdSize::Banner()) << "Adaptive keeps the size it had";
    EXPECT_TRUE(Overlay().Banners().empty()) << "loaded, and hidden";
    // The view is already loaded, so the banner must be up as soon as the call returns, with no
    // time run in between.
    handler.bannerShow();
    EXPECT_EQ(Overlay().Banners().size(), 1u);

    // Called while the banner is up: flag and view must both drop within the call. The earlier
    // show must not carry over either, so once the new ad is in the banner is loaded but still
    // hidden.
    handler.RequestBanner();
    EXPECT_FALSE(handler.isLoaded);
    EXPECT_TRUE(Overlay().Banners().empty()) << "the shown view went with the request";
    RunFor(1.0);
    EXPECT_TRUE(handler.isLoaded);
    EXPECT_TRUE(Overlay().Banners().empty());
}

TEST_F(BannerHandlersTest, TheRectangleHandlerWithoutAnIdAsksForNothing) {
    // The capture has to exist before the component is added, or a line logged at that moment
    // would be missed.
    engine::LogCapture log;
    auto& handler =
        Engine().CreateObject("Rectangle").AddComponent<ads::AdMob_ReactBannerHandler>();
    RunFor(1.0);
    EXPECT_TRUE(log.Contains("issue: emptyBannerCall"));
    EXPECT_FALSE(handler.bannerView);
    EXPECT_FALSE(handler.isLoaded);
}

}  // namespace
}  // namespace adstest
