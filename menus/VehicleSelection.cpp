/*
 * Runs the garage: stepping through the vehicles, buying them with coins, and earning coins by
 * watching a video. Awake sizes the unlock flags from prices and picks the opening vehicle, and
 * OnEnable then fills those flags and the coin count from the profile, so Awake has to come first.
 * currentVehicle is the shared index into the models, prices and bar values; moving it is followed
 * by RefreshButtons, which chooses between select and buy. The profile holds the lasting balance
 * and ownership, while coins and vehiclesUnlocked are working copies of it.
 */
#include "menus/VehicleSelection.h"

#include <cstddef>

#include "ads/Data.h"
#include "ads/RewardedVideoCall.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EntryAt.h"
#include "shared/GlobalConstant.h"
#include "shared/SoundManager.h"

namespace menus {

using shared::SoundManager;

namespace {

// The share of the remaining distance a bar covers in each Update, so its speed follows the frame
// rate.
constexpr float kBarEasing = 0.05f;

// Takes a plain pointer, so a list entry or a resolved reference can be passed directly; null is
// skipped.
void SetShown(engine::Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

template <class T>
bool InRange(const std::vector<T>& list, int index) {
    // The sign is tested before the cast to an unsigned type. An empty list accepts no index at
    // all.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

void EaseBar(engine::Image* bar, const std::vector<float>& values, int index) {
    // A bar at 0 with a target of 0.8 goes to 0.04, then to 0.078, with smaller steps as it gets
    // closer. An index without a value leaves the bar where it is.
    if (bar && InRange(values, index))
        bar->SetFillAmount(bar->FillAmount() + (values[index] - bar->FillAmount()) * kBarEasing);
}

}  // namespace

void VehicleSelection::Describe(engine::TypeBuilder<VehicleSelection>& t) {
    t.Field("selectButton", &VehicleSelection::selectButton);
    t.Field("buyButton", &VehicleSelection::buyButton);
    t.Field("mainPanel", &VehicleSelection::mainPanel);
    t.Field("modeSelectionPanel", &VehicleSelection::modeSelectionPanel);
    t.Field("notEnoughCashPanel", &VehicleSelection::notEnoughCashPanel);
    t.Field("storePanel", &VehicleSelection::storePanel);
    t.Field("vehicles", &VehicleSelection::vehicles);
    t.Field("vehicleImage", &VehicleSelection::vehicleImage);
    t.Field("vehicleSprites", &VehicleSelection::vehicleSprites);
    t.Field("raceFillBar", &VehicleSelection::raceFillBar);
    t.Field("brakeFillBar", &VehicleSelection::brakeFillBar);
    t.Field("handlingFillBar", &VehicleSelection::handlingFillBar);
    t.Field("priceText", &VehicleSelection::priceText);
    t.Field("coinsText", &VehicleSelection::coinsText);
    t.Field("next", &VehicleSelection::next);
    t.Field("perivous", &VehicleSelection::perivous);
    t.Field("vehicleAnimator", &VehicleSelection::vehicleAnimator);
    t.Field("vehiclesChidImages", &VehicleSelection::vehiclesChidImages);
    t.Field("currentVehicle", &VehicleSelection::currentVehicle);
    // Prices are declared non-negative because BuyVehicle subtracts them: a price of -100 would
    // pass its balance check and raise 500 coins to 600.
    t.Field("prices", &VehicleSelection::prices, engine::kNonNegativeInt);
    t.Field("race", &VehicleSelection::race);
    t.Field("brake", &VehicleSelection::brake);
    t.Field("handling", &VehicleSelection::handling);
    t.Operation("Next", &VehicleSelection::Next);
    t.Operation("Previous", &VehicleSelection::Previous);
    t.Operation("SelectVehicle", &VehicleSelection::SelectVehicle);
    t.Operation("BuyVehicle", &VehicleSelection::BuyVehicle);
    t.Operation("CloseNotEnoughCashPanel", &VehicleSelection::CloseNotEnoughCashPanel);
    t.Operation("Continue", &VehicleSelection::Continue);
    t.Operation("Back", &VehicleSelection::Back);
    t.Operation("OpenStore", &VehicleSelection::OpenStore);
    t.Operation("BuyCoinPack1", &VehicleSelection::BuyCoinPack1);
    t.Operation("ShowRewardedAd", &VehicleSelection::ShowRewardedAd);
    t.Operation("RewardUser", &VehicleSelection::RewardUser);
}

std::string VehicleSelection::OwnershipKey(int index) {
    // Vehicle 2 is stored under "Vehicle2". The index is part of the saved key, so reordering the
    // vehicles would hand a player's purchases to different ones.
    return "Vehicle" + std::to_string(index);
}

void VehicleSelection::Awake() {
    // Hands over both the method that pays the reward and the flag that marks a video as being
    // watched, under the route that BuyCoinPack1 selects.
    ads::Data::PaysRoute(shared::GlobalConstant::kGarageCoinsRoute, *this,
                         &VehicleSelection::RewardUser, &VehicleSelection::watchvideoad);
    // Every per-vehicle list is read at the indices `prices` spans; a short one is a scene
    // data mistake that would otherwise only show as a bar or model that never appears.
    const std::pair<const char*, std::size_t> lists[] = {{"vehicles", vehicles.size()},
                                                         {"race", race.size()},
                                                         {"brake", brake.size()},
                                                         {"handling", handling.size()}};
    for (const auto& [name, size] : lists)
        if (size < prices.size())
            engine::Log::ErrorLine(GetObject().Path(), ": VehicleSelection '", name, "' has ", size,
                                   " entries for ", prices.size(), " prices");
    watchvideoad = false;
    // There is one flag per price, all false until OnEnable reads the profile. Owned and
    // BuyVehicle check their index against this length.
    vehiclesUnlocked.assign(prices.size(), false);
    // The garage opens on the vehicle the player drives, so Continue keeps it.
    const int stored = GetEngine().Profile().GetInt("CurrentVehicle");
    // The stored index needs both a price and a model. With five prices and four models, a stored
    // 4 is refused and the scene's own currentVehicle stays.
    if (InRange(prices, stored) && InRange(vehicles, stored))
        currentVehicle = stored;
    for (std::size_t i = 0; i < vehicles.size(); ++i)
        SetShown(vehicles[i].Get(), static_cast<int>(i) == currentVehicle);
    // With no vehicles last is -1, so an index of 0 shows neither arrow.
    const int last = static_cast<int>(vehicles.size()) - 1;
    SetShown(perivous.Get(), currentVehicle > 0);
    SetShown(next.Get(), currentVehicle < last);
}

void VehicleSelection::OnEnable() {
    auto& profile = GetEngine().Profile();
    // The balance is read at every enable, since coins may have changed in the profile while the
    // garage was closed.
    coins = profile.GetInt("Coins");
    ShowCoins();
    for (std::size_t i = 0; i < vehiclesUnlocked.size(); ++i)
        vehiclesUnlocked[i] = profile.GetInt(OwnershipKey(static_cast<int>(i))) != 0;
    // The first vehicle counts as owned without any stored key, so the player has one to drive
    // from the start. The test guards against a garage with no prices.
    if (!vehiclesUnlocked.empty())
        vehiclesUnlocked[0] = true;
    // The buttons are set here on the first enable only. After that, the methods that change the
    // vehicle or buy it update them.
    if (!shownOnce_)
        RefreshButtons();
    shownOnce_ = true;
}

void VehicleSelection::Update() {
    EaseBar(raceFillBar.Get(), race, currentVehicle);
    EaseBar(brakeFillBar.Get(), brake, currentVehicle);
    EaseBar(handlingFillBar.Get(), handling, currentVehicle);
}

bool VehicleSelection::Owned(int index) const {
    // An index with no flag counts as not owned.
    return InRange(vehiclesUnlocked, index) && vehiclesUnlocked[index];
}

void VehicleSelection::RefreshButtons() {
    const bool owned = Owned(currentVehicle);
    SetShown(selectButton.Get(), owned);
    SetShown(buyButton.Get(), !owned);
    // The price text is written only for a vehicle still to be bought. For an owned one it keeps
    // its old words, as its button is hidden.
    if (!owned && priceText && InRange(prices, currentVehicle))
        priceText->text = "Buy: " + std::to_string(prices[currentVehicle]);
}

void VehicleSelection::ShowCoins() {
    if (coinsText)
        coinsText->text = std::to_string(coins);
}

void VehicleSelection::Next() {
    SoundManager::PlayButtonClick();
    const int last = static_cast<int>(vehicles.size()) - 1;
    // An empty list gives a last of -1, so this return also covers a garage with no vehicles.
    if (currentVehicle >= last)
        return;
    // The old model is hidden while currentVehicle still names it; after the increment its index
    // would be gone and two models would stay visible.
    SetShown(game::EntryAt(vehicles, currentVehicle), false);
    ++currentVehicle;
    SetShown(game::EntryAt(vehicles, currentVehicle), true);
    engine::Log::Line(currentVehicle);
    if (currentVehicle < last)
        SetShown(perivous.Get(), true);
    else
        SetShown(next.Get(), false);
    RefreshButtons();
}

void VehicleSelection::Previous() {
    SoundManager::PlayButtonClick();
    // At index 0 only the click is heard. The index never goes below zero through this method.
    if (currentVehicle < 1)
        return;
    SetShown(game::EntryAt(vehicles, currentVehicle), false);
    --currentVehicle;
    SetShown(game::EntryAt(vehicles, currentVehicle), true);
    if (currentVehicle > 0)
        SetShown(next.Get(), true);
    else
        SetShown(perivous.Get(), false);
    engine::Log::Line(currentVehicle);
    RefreshButtons();
}

void VehicleSelection::SelectVehicle(int index) {
    // The index comes from the caller, so it is checked before anything changes. A refused one
    // leaves the highlight, picture and current vehicle as they were.
    if (!InRange(prices, index)) {
        engine::Log::ErrorLine(GetObject().Path(), ": SelectVehicle ", index, " is not a vehicle (",
                               prices.size(), " priced)");
        return;
    }
    // All highlights are cleared first, so it does not matter which was lit before.
    for (const auto& highlight : vehiclesChidImages)
        SetShown(highlight.Get(), false);
    SetShown(game::EntryAt(vehiclesChidImages, index), true);
    if (vehicleAnimator) {
        vehicleAnimator->Rebind();
        vehicleAnimator->Restart();
    }
    currentVehicle = index;
    if (vehicleImage && InRange(vehicleSprites, index))
        vehicleImage->sprite = vehicleSprites[index];
    // This reads currentVehicle, so it has to follow the assignment above.
    RefreshButtons();
    SoundManager::PlayButtonClick();
}

void VehicleSelection::BuyVehicle() {
    SoundManager::PlayButtonClick();
    if (!InRange(prices, currentVehicle) || !InRange(vehiclesUnlocked, currentVehicle)) {
        engine::Log::ErrorLine(GetObject().Path(), ": vehicle ", currentVehicle, " has no price");
        return;
    }
    auto& profile = GetEngine().Profile();
    // The balance is read again from the profile, so the price is checked against the stored coins
    // and not an older copy.
    coins = profile.GetInt("Coins");
    const int price = prices[currentVehicle];
    // A balance equal to the price is enough: 500 coins buy a vehicle at 500 and leave 0. With 499
    // the panel opens and nothing is stored.
    if (coins < price) {
        SetShown(notEnoughCashPanel.Get(), true);
        return;
    }
    vehiclesUnlocked[currentVehicle] = true;
    coins -= price;
    {
        // Ownership and the reduced balance belong together, so both writes share one transaction.
        // It ends with this block, before the display is updated.
        const engine::ProfileStore::Transaction purchase(profile);
        profile.SetInt(OwnershipKey(currentVehicle), 1);
        profile.SetInt("Coins", coins);
    }
    ShowCoins();
    SetShown(buyButton.Get(), false);
    SetShown(selectButton.Get(), true);
}

void VehicleSelection::CloseNotEnoughCashPanel() {
    SetShown(notEnoughCashPanel.Get(), false);
}

void VehicleSelection::Continue() {
    GetObject().SetActive(false);
    SetShown(modeSelectionPanel.Get(), true);
    SoundManager::PlayButtonClick();
    // This is the index Awake looks up when the garage is next built.
    GetEngine().Profile().SetInt("CurrentVehicle", currentVehicle);
}

void VehicleSelection::Back() {
    GetObject().SetActive(false);
    SetShown(mainPanel.Get(), true);
    SoundManager::PlayButtonClick();
}

void VehicleSelection::OpenStore() {
    SetShown(storePanel.Get(), true);
    SoundManager::PlayButtonClick();
}

void VehicleSelection::BuyCoinPack1() {
    ShowRewardedAd();
    shared::GlobalConstant::watchvideo = shared::GlobalConstant::kGarageCoinsRoute;
}

// With neither the ad mediator's rewarded video nor the second network's placement to show,
// the coin video does nothing.
void VehicleSelection::ShowRewardedAd() {
    const auto started = ads::PlayRewardedVideo(
        GetEngine(), [garage = engine::Weak<VehicleSelection>(this)](sdk::ads::ShowResult result) {
            // The video can outlast the garage, so the callback holds a weak reference and drops
            // the result if the garage is gone.
            if (auto* alive = garage.Get())
                alive->HandleShowResult(result);
        });
    // Only a video started through the mediator raises the flag; RewardUser lowers it again.
    if (started == ads::RewardedVideoStart::Mediator)
        watchvideoad = true;
}

void VehicleSelection::RewardUser() {
    auto& profile = GetEngine().Profile();
    // The reward is added to the stored balance, not to the coins member, which may be out of
    // date. The sum stops at the integer limit instead of wrapping to a negative balance.
    coins = engine::SaturatingAdd(profile.GetInt("Coins"), kVideoReward);
    profile.SetInt("Coins", coins);
    ShowCoins();
    watchvideoad = false;
}

void VehicleSelection::HandleShowResult(sdk::ads::ShowResult result) {
    // The result decides whether coins are paid; one that earns no reward changes nothing here.
    if (ads::RewardDue(result))
        RewardUser();
}

}  // namespace menus
