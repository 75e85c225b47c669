/*
 * Tests two promotion buttons that show a game's picture and open its store link. One draws a
 * random game each time it is enabled and leaves out the game the other button links to, which
 * both derive from the "ImageNo" profile key. Pictures are compared by pointer, and links through
 * the list of addresses the application has opened. Buttons are built under a hidden panel,
 * because enabling triggers the draw and the pictures have to be in place first.
 */
#include <gtest/gtest.h>

#include <set>

#include "ServicesFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/ui/Image.h"
#include "services/Crosspromo.h"
#include "services/promolink.h"

namespace {

using servicestest::MakeWorld;
using servicestest::ServicesWorld;
using servicestest::StoreAddress;

// Each sprite is a separate object without a texture, so a pointer comparison tells them apart;
// nothing here needs to be drawn.
std::vector<std::shared_ptr<engine::Sprite>> Pictures(int n) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    for (int k = 0; k < n; ++k)
        out.push_back(std::make_shared<engine::Sprite>(nullptr, SDL_Rect{0, 0, k + 1, k + 1}));
    return out;
}

// A promo button on a panel that starts hidden, so the test decides when it is enabled.
template <class T>
T& MakeButton(ServicesWorld& world, engine::Object*& panel) {
    panel = &world.engine->CreateObject("Panel");
    // Hidden before the button is added, so the component is not enabled until the caller has set
    // its fields and shows the panel.
    panel->SetActive(false);
    auto& button = world.engine->CreateObject("Promo", panel);
    button.AddComponent<engine::Image>();
    return button.AddComponent<T>();
}

std::vector<std::string> Opened(const ServicesWorld& world) {
    return world.engine->App().OpenedAddresses();
}

// The two pictures of the main menu never show the same game: the draw leaves out the game of
// promolink beside it.
TEST(Crosspromo, OnlineEveryEnableDrawsAnotherGameThanPromolinksAndOpensItsLink) {
    // ImageNo 0 links to game 0 and ImageNo 1 to game 2, not 1, so those are the games missing
    // from the two sets.
    const struct {
        int imageNo;
        std::set<int> games;
    } cases[] = {{0, {1, 2, 3}}, {1, {0, 1, 3}}};
    for (const auto& c : cases) {
        ServicesWorld world = MakeWorld();
        world.engine->App().SetReachabilityOverride(true);
        world.engine->Profile().SetInt("ImageNo", c.imageNo);
        engine::Object* panel = nullptr;
        auto& promo = MakeButton<services::Crosspromo>(world, panel);
        promo.crossimage = Pictures(4);
        auto* image = promo.GetComponent<engine::Image>();

        std::set<int> drawn;
        // With three games equally likely, 48 draws miss a given one with a chance of (2/3)^48,
        // about 3 in a billion, so the set comparison below is practically stable.
        for (int visit = 0; visit < 48; ++visit) {
            panel->SetActive(true);
            // The range is asserted, not just expected, because the index is used on the picture
            // list right after.
            ASSERT_GE(promo.i, 0);
            ASSERT_LT(promo.i, 4);
            EXPECT_EQ(image->sprite, promo.crossimage[promo.i]);
            drawn.insert(promo.i);
            promo.GoStore();
            EXPECT_EQ(Opened(world).back(), StoreAddress(promo.i));
            // Hiding the panel makes the next round a new enable, and with it a new draw.
            panel->SetActive(false);
        }
        EXPECT_EQ(drawn, c.games) << "ImageNo " << c.imageNo;
    }
}

TEST(Crosspromo, OfflineHidesWhenSetElseKeepsThePreviousDraw) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "active set" : "active clear");
        ServicesWorld world = MakeWorld();
        world.engine->App().SetReachabilityOverride(false);
        engine::Object* panel = nullptr;
        auto& promo = MakeButton<services::Crosspromo>(world, panel);
        promo.active = hide;
        promo.crossimage = Pictures(4);
        auto scenePicture = Pictures(1)[0];
        promo.GetComponent<engine::Image>()->sprite = scenePicture;

        panel->SetActive(true);
        world.engine->Frame();
        EXPECT_EQ(promo.GetObject().ActiveSelf(), !hide);
        EXPECT_EQ(promo.GetComponent<engine::Image>()->sprite, scenePicture);
        promo.GoStore();
        // Offline nothing is drawn, so the index keeps its initial 0 and the press opens the first
        // link, even when the button has hidden itself.
        EXPECT_EQ(Opened(world), std::vector<std::string>{StoreAddress(0)});
    }
}

TEST(Crosspromo, OpensNothingOutsideTheConfiguredLinks) {
    ServicesWorld world = MakeWorld(/*storeLinks=*/2);
    engine::LogCapture log;
    // Offline, so that enabling draws nothing and the indices set below are the ones GoStore uses.
    world.engine->App().SetReachabilityOverride(false);
    engine::Object* panel = nullptr;
    auto& promo = MakeButton<services::Crosspromo>(world, panel);
    panel->SetActive(true);
    // -1 and 4 lie outside the four games. 3 is a valid game, but only two links are configured,
    // so it opens nothing and logs an error naming the missing entry.
    for (const int i : {-1, 4, 3}) {
        promo.i = i;
        promo.GoStore();
    }
    EXPECT_TRUE(Opened(world).empty());
    EXPECT_TRUE(log.ContainsError("crossPromotionLinks/3"));
}

TEST(promolink, PictureChosenOnceLinkFollowsTheKeyAtPressTime) {
    struct Case {
        std::optional<int> imageNo;
        std::optional<int> laterImageNo;
        int picture;
        int link;
    };
    // The third case shows the split: the key is 0 when the picture is chosen and 1 at the press,
    // giving picture 0 with link 2. A missing key behaves like 0.
    const Case cases[] = {
        {std::nullopt, std::nullopt, 0, 0},
        {1, std::nullopt, 1, 2},
        {0, 1, 0, 2},
        {1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "ImageNo " << c.imageNo.value_or(-1) << " then "
                                          << c.laterImageNo.value_or(-1));
        ServicesWorld world = MakeWorld();
        if (c.imageNo)
            world.engine->Profile().SetInt("ImageNo", *c.imageNo);
        engine::Object* panel = nullptr;
        auto& promo = MakeButton<services::promolink>(world, panel);
        promo.sprites = Pictures(2);
        panel->SetActive(true);
        // The picture has to be chosen before the key changes. The second frame, after the change,
        // would reveal a picture that followed the key.
        world.engine->Frame();
        if (c.laterImageNo)
            world.engine->Profile().SetInt("ImageNo", *c.laterImageNo);
        world.engine->Frame();
        promo.link();
        EXPECT_EQ(promo.GetComponent<engine::Image>()->sprite, promo.sprites[c.picture]);
        EXPECT_EQ(Opened(world), std::vector<std::string>{StoreAddress(c.link)});
    }
}

}  // namespace
