/*
 * Checks the coin store opened from the main menu: the balance it shows, the progress text of its
 * two packs and the coins paid for watched videos. The tests call RewardUser directly in place of
 * a finished video, after choosing a pack with its buy handler. Coins and the pack 2 count are
 * read back from the profile, and the texts must agree with them.
 */
#include "menus/IAPPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/ProfileStore.h"
#include "menus/MainMenu.h"

namespace menutest {
namespace {

using menus::IAPPanel;

class StoreTest : public MenuTest {
  protected:
    // Goes through the menu's own button, so the panel is activated and refreshes its texts before
    // the component is returned. The reference must not be used after the menu scene is loaded
    // again.
    IAPPanel& OpenStore() {
        Menu().OpenStore();
        return *Get("Canvas/Store").GetComponent<IAPPanel>();
    }
    std::string Pack1() { return TextOf("Canvas/Store/Pack1"); }
    std::string Pack2() { return TextOf("Canvas/Store/Pack2"); }
};

TEST_F(StoreTest, OpeningShowsTheStoredBalanceAndEachPacksProgress) {
    BootMenu({{"Coins", 40}});
    IAPPanel& store = OpenStore();
    EXPECT_EQ(TextOf("Canvas/Store/Coins"), "40");
    EXPECT_EQ(Pack1(), "0 / 1");
    EXPECT_EQ(Pack2(), "0 / 3");

    // Coins earned elsewhere while the store was closed.
    store.Back();
    EXPECT_FALSE(Shown("Canvas/Store"));
    // Changed while the panel is hidden, so showing 90 proves that opening reads the profile
    // again.
    Profile().SetInt("Coins", 90);
    OpenStore();
    EXPECT_EQ(TextOf("Canvas/Store/Coins"), "90");
}

// Pack 1 needs one video and pays 300, so its progress is back at "0 / 1" after a reward. Pack 2
// needs three and pays 500 on the third: 700 becomes 1200 and the count returns to 0.
TEST_F(StoreTest, VideosPayTowardTheChosenPack) {
    struct Step {
        void (IAPPanel::*choose)();  // null: keep the chosen pack
        int coins;
        const char* pack2;
        int video2Count;  // -1: not written yet
    };
    const std::vector<Step> steps = {
        // Before any pack is chosen a video counts toward pack 2.
        {nullptr, 100, "1 / 3", 1},  {&IAPPanel::BuyCoinPack1, 400, "1 / 3", 1},
        {nullptr, 700, "1 / 3", 1},  {&IAPPanel::BuyCoinPack2, 700, "2 / 3", 2},
        {nullptr, 1200, "0 / 3", 0}, {nullptr, 1200, "1 / 3", 1},
    };
    BootMenu({{"Coins", 100}});
    IAPPanel& store = OpenStore();
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const auto& step = steps[n];
        if (step.choose)
            (store.*step.choose)();
        // The chosen pack is kept between rewards, so a row without a choice pays toward the one
        // picked earlier.
        store.RewardUser();
        EXPECT_EQ(Profile().GetInt("Coins"), step.coins) << "video " << n;
        EXPECT_EQ(TextOf("Canvas/Store/Coins"), std::to_string(step.coins)) << "video " << n;
        EXPECT_EQ(Pack1(), "0 / 1") << "video " << n;
        EXPECT_EQ(Pack2(), step.pack2) << "video " << n;
        EXPECT_EQ(Profile().GetInt("Video2Count", -1), step.video2Count) << "video " << n;
    }
}

// Hiding the panel keeps the progress at "1 / 3". Loading the scene again starts it at "0 / 3",
// although the profile itself survives the reload.
TEST_F(StoreTest, PackTwoCountOutlivesClosingThePanelButNotTheScene) {
    BootMenu();
    IAPPanel& store = OpenStore();
    store.BuyCoinPack2();
    store.RewardUser();
    store.Back();
    OpenStore();
    EXPECT_EQ(Pack2(), "1 / 3");

    ReloadMenu();
    OpenStore();
    EXPECT_EQ(Pack2(), "0 / 3");
}

}  // namespace
}  // namespace menutest
