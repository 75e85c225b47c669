/*
 * Tests the vehicle panel: browsing, buying, leaving, rewarded coins, stat bars and incomplete
 * data. Most tests open the garage with a chosen profile, call the panel's methods as its buttons
 * would, and compare the widgets with what is stored. The profile is the lasting record of coins
 * and ownership, so several tests change it directly or reopen the panel to see that it is read
 * again. The last test builds a component of its own, with lists that do not match.
 */
#include "menus/VehicleSelection.h"

#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "shared/GlobalConstant.h"

namespace garagetest {
namespace {

constexpr const char* kPanel = "Canvas/vehicleSelection";

std::string At(const std::string& child) {
    return std::string(kPanel) + "/" + child;
}

TEST_F(GarageTest, BrowsingOffersSelectForOwnedAndBuyWithPriceForTheRest) {
    // A stored 0 for vehicle 0 does not take it away.
    OpenGarage({{"Coins", 40}, {"Vehicle0", 0}, {"Vehicle2", 1}});
    auto& garage = Garage();
    EXPECT_EQ(TextOf(At("Coins")), "40");
    EXPECT_EQ(garage.vehiclesUnlocked, (std::vector<bool>{true, false, true, false}));

    // One press and the whole state expected after it; the steps run in order on the same panel,
    // so each starts where the one before ended.
    struct Step {
        void (menus::VehicleSelection::*op)();
        int vehicle;
        bool select, previousArrow, nextArrow;
        const char* label;
    };
    // The label changes only on reaching a vehicle that is not owned. Vehicle 2 is owned, so it
    // keeps "Buy: 2500" when reached from vehicle 1 and "Buy: 9000" when reached from vehicle 3.
    // The stale text does not show, because the Buy button is hidden there.
    const Step steps[] = {
        {&menus::VehicleSelection::Next, 1, false, true, true, "Buy: 2500"},
        {&menus::VehicleSelection::Next, 2, true, true, true, "Buy: 2500"},
        {&menus::VehicleSelection::Next, 3, false, true, false, "Buy: 9000"},
        {&menus::VehicleSelection::Next, 3, false, true, false, "Buy: 9000"},  // last: click only
        {&menus::VehicleSelection::Previous, 2, true, true, true, "Buy: 9000"},
        {&menus::VehicleSelection::Previous, 1, false, true, true, "Buy: 2500"},
        {&menus::VehicleSelection::Previous, 0, true, false, true, "Buy: 2500"},
        {&menus::VehicleSelection::Previous, 0, true, false, true, "Buy: 2500"},  // first
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        // No frame runs inside the loop, so earlier clicks are still playing and each press must
        // add exactly one, even at either end of the list.
        const int clicksBefore = Clicks();
        (garage.*s.op)();
        SCOPED_TRACE("step " + std::to_string(i));
        EXPECT_EQ(Clicks(), clicksBefore + 1);
        EXPECT_EQ(garage.currentVehicle, s.vehicle);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(Shown("Garage/Turntable/Vehicle" + std::to_string(v)), v == s.vehicle);
        EXPECT_EQ(Shown(At("Select")), s.select);
        EXPECT_EQ(Shown(At("Buy")), !s.select);
        EXPECT_EQ(Shown(At("Previous")), s.previousArrow);
        EXPECT_EQ(Shown(At("Next")), s.nextArrow);
        EXPECT_EQ(TextOf(At("Buy/Label")), s.label);
    }
}

TEST_F(GarageTest, PurchaseNeedsTheWholePrice) {
    struct Case {
        int coins;
        bool bought;
    };
    // The price is 2500: the exact sum is enough and leaves 0, while one coin less buys nothing
    // and costs nothing.
    for (const Case c : {Case{2500, true}, Case{2499, false}}) {
        SCOPED_TRACE(c.coins);
        OpenGarage({{"Coins", c.coins}});
        auto& garage = Garage();
        garage.Next();
        garage.BuyVehicle();
        EXPECT_EQ(Shown(At("NotEnoughCash")), !c.bought);
        EXPECT_EQ(Profile().GetInt("Coins"), c.bought ? 0 : c.coins);
        // GetInt gives 0 for a missing key as well as for a stored 0, so HasKey is what shows that
        // a refused purchase writes nothing.
        EXPECT_EQ(Profile().HasKey("Vehicle1"), c.bought);
        EXPECT_EQ(Profile().GetInt("Vehicle1"), c.bought ? 1 : 0);
        EXPECT_EQ(TextOf(At("Coins")), std::to_string(c.bought ? 0 : c.coins));
        EXPECT_EQ(Shown(At("Select")), c.bought);
        EXPECT_EQ(Shown(At("Buy")), !c.bought);
        // Called in both cases: closing a message that never opened must do no harm.
        garage.CloseNotEnoughCashPanel();
        EXPECT_FALSE(Shown(At("NotEnoughCash")));

        // Ownership comes back from the profile when the panel is shown again.
        garage.Back();
        Get(kPanel).SetActive(true);
        // Read without running a frame, so ownership must be loaded by the activation itself.
        EXPECT_EQ(garage.vehiclesUnlocked[1], c.bought);
    }
}

TEST_F(GarageTest, ContinueStoresTheVehicleAndBackReturnsToTheMainPanel) {
    OpenGarage({{"Vehicle1", 1}});
    auto& garage = Garage();
    garage.Next();
    // Hands over to the modes panel and hides this one, which is why it is shown again below.
    garage.Continue();
    EXPECT_EQ(Profile().GetInt("CurrentVehicle"), 1);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Shown("Canvas/Modes"));

    Get(kPanel).SetActive(true);
    // Unlike Continue, this leaves the garage panel up beneath the store.
    garage.OpenStore();
    EXPECT_TRUE(Shown("Canvas/Store"));
    EXPECT_TRUE(Shown(kPanel));
    garage.Back();
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Shown("Canvas/Main"));
}

TEST_F(GarageTest, ThumbnailSelectionLeavesTheModelsAndArrowsAlone) {
    OpenGarage();
    auto& garage = Garage();
    // Picking a thumbnail moves the current vehicle, highlight, preview and price to 3. The model
    // on the turntable stays at 0, and so does the Previous arrow, hidden as for the first
    // vehicle.
    garage.SelectVehicle(3);
    EXPECT_EQ(garage.currentVehicle, 3);
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Shown(At("Highlights/H" + std::to_string(v))), v == 3);
    auto* thumb = Get(At("Thumb")).GetComponent<engine::Image>();
    ASSERT_TRUE(thumb->sprite);
    EXPECT_EQ(thumb->sprite->AssetPath(), "sprites/vehicles/vehicle3_preview.png");
    EXPECT_TRUE(Shown(At("Buy")));
    EXPECT_EQ(TextOf(At("Buy/Label")), "Buy: 9000");
    EXPECT_TRUE(Shown("Garage/Turntable/Vehicle0"));
    EXPECT_FALSE(Shown("Garage/Turntable/Vehicle3"));
    EXPECT_FALSE(Shown(At("Previous")));
}

TEST_F(GarageTest, RewardedCoinsCountTowardTheNextPurchase) {
    OpenGarage({{"Coins", 1500}});
    auto& garage = Garage();
    // The value is static and may be left over from another test; starting from 0 shows that the
    // call below sets it.
    shared::GlobalConstant::watchvideo = 0;
    garage.BuyCoinPack1();  // no ad network: nothing plays, nothing is paid
    EXPECT_EQ(shared::GlobalConstant::watchvideo, 1);
    EXPECT_EQ(Profile().GetInt("Coins"), 1500);

    engine::LogCapture log;
    // Skipped and failed ads are logged, the second as an error, and pay nothing. Only a finished
    // one adds 500, taking 1500 to 2000.
    garage.HandleShowResult(sdk::ads::ShowResult::Skipped);
    garage.HandleShowResult(sdk::ads::ShowResult::Failed);
    EXPECT_EQ(Profile().GetInt("Coins"), 1500);
    EXPECT_TRUE(log.Contains("The ad was skipped before reaching the end."));
    EXPECT_TRUE(log.ContainsError("The ad failed to be shown."));

    // Set by hand, since no ad played, so that its clearing can be seen.
    garage.watchvideoad = true;
    garage.HandleShowResult(sdk::ads::ShowResult::Finished);
    EXPECT_TRUE(log.Contains("The ad was successfully shown."));
    EXPECT_FALSE(garage.watchvideoad);
    EXPECT_EQ(Profile().GetInt("Coins"), 2000);
    EXPECT_EQ(TextOf(At("Coins")), "2000");

    // Coins credited behind the panel's back count too.
    Profile().SetInt("Coins", Profile().GetInt("Coins") + 500);
    garage.Next();
    // 2000 and the 500 just stored make exactly the price of 2500, so a purchase that trusted an
    // older balance would be refused.
    garage.BuyVehicle();
    EXPECT_EQ(Profile().GetInt("Vehicle1"), 1);
    EXPECT_EQ(Profile().GetInt("Coins"), 0);
}

TEST_F(GarageTest, BarsCloseFivePercentOfTheGapEachFrame) {
    OpenGarage();
    auto& garage = Garage();
    auto* race = Get(At("Race")).GetComponent<engine::Image>();
    race->SetFillAmount(0.f);
    RunFrames(1);
    // The first vehicle's target is 0.4, so one frame from empty covers 0.4 * 0.05 = 0.02.
    EXPECT_NEAR(race->FillAmount(), 0.4f * 0.05f, 1e-5f);
    garage.Next();
    // Read after Next, so the step is measured from where the bar stands when its target becomes
    // 0.6: from 0.02 it goes to 0.02 + 0.58 * 0.05 = 0.049.
    const float from = race->FillAmount();
    RunFrames(1);
    EXPECT_NEAR(race->FillAmount(), from + (0.6f - from) * 0.05f, 1e-5f);
    // Each frame leaves 95 percent of the gap, so it never quite closes in theory; after 300
    // frames far less than a millionth of it remains.
    RunFrames(300);
    EXPECT_NEAR(race->FillAmount(), 0.6f, 1e-3f);
    EXPECT_NEAR(Get(At("Handling")).GetComponent<engine::Image>()->FillAmount(), 0.6f, 1e-3f);
}

TEST_F(GarageTest, ShortVehicleListsAreReportedAndNeverReadPastTheirEnd) {
    BootAt(kGarageScene);
    engine::LogCapture log;
    auto& object = Engine().CreateObject("Odd");
    // Kept inactive until the lists are filled, because activation is what checks them.
    object.SetActive(false);
    auto& garage = object.AddComponent<menus::VehicleSelection>();
    // The prices set the number of vehicles, here 3; there are no models and the race list covers
    // vehicle 0 alone.
    garage.prices = {0, 100, 200};
    garage.race = {0.5f};
    object.SetActive(true);
    EXPECT_TRUE(log.ContainsError("Odd: VehicleSelection 'vehicles' has 0 entries for 3 prices"));
    EXPECT_TRUE(log.ContainsError("'brake' has 0 entries"));
    // Index 2 is valid by the price count even without a model.
    garage.SelectVehicle(2);
    garage.Next();  // no models to move through
    EXPECT_EQ(garage.currentVehicle, 2);
    // Goes from 2 to 1 although there is no model to show. The request for 7 that follows is
    // refused and leaves 1 selected, as the purchase below confirms.
    garage.Previous();
    garage.SelectVehicle(7);
    EXPECT_TRUE(log.ContainsError("Odd: SelectVehicle 7 is not a vehicle"));
    // Lets the bars update for vehicle 1, which has no race entry.
    RunFrames(2);
    Profile().SetInt("Coins", 500);
    // Vehicle 1 costs 100, so 500 coins become 400.
    garage.BuyVehicle();
    EXPECT_EQ(garage.currentVehicle, 1);
    EXPECT_EQ(Profile().GetInt("Vehicle1"), 1);
    EXPECT_EQ(Profile().GetInt("Coins"), 400);
}

}  // namespace
}  // namespace garagetest
