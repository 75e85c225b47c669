/*
 * Keeps one rewarded ad loaded and passes earned rewards on to Data. The first enable starts a
 * routine that waits, creates the ad object, attaches its handlers and makes the first request.
 * From then on the same object is reused: a close, or a show attempt that finds nothing loaded,
 * asks it to load again.
 */
#include "ads/AdMob_RewardedVideoHandler.h"

#include "ads/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"

namespace ads {

void AdMob_RewardedVideoHandler::Describe(engine::TypeBuilder<AdMob_RewardedVideoHandler>& t) {
    t.Field("rewardAdUnitId", &AdMob_RewardedVideoHandler::rewardAdUnitId);
    t.Field("waitTime", &AdMob_RewardedVideoHandler::waitTime);
    t.Operation("requestAd", &AdMob_RewardedVideoHandler::requestAd);
    t.Operation("ShowRewardedAdmob", &AdMob_RewardedVideoHandler::ShowRewardedAdmob);
}

void AdMob_RewardedVideoHandler::Awake() {
    // Unconditional here, with no dontDestroyOnLoad setting as on the banner and interstitial
    // handlers.
    GetEngine().DontDestroyOnLoad(GetObject());
}

void AdMob_RewardedVideoHandler::OnEnable() {
    if (started_)
        return;
    started_ = true;
    StartRoutine(StartUp());
}

engine::Routine AdMob_RewardedVideoHandler::StartUp() {
    // Until this wait ends rewardedAd is null, so Loaded() is false and requestAd does nothing; a
    // show attempt in that time has no effect.
    co_await engine::Wait(waitTime);
    rewardedAd = std::make_unique<sdk::ads::RewardedAd>(
        GetEngine().GetSystem<sdk::ads::AdServices>(), rewardAdUnitId);
    // Attached once, because later loads reuse this object. Adding them in requestAd instead would
    // make each reward count once per load.
    rewardedAd->OnAdLoaded.Add([this] { HandleRewardedAdLoaded(); });
    // A failed load waits for the next show attempt to ask again.
    rewardedAd->OnAdFailedToLoad.Add([](const std::string&) {});
    rewardedAd->OnAdOpening.Add([this] { HandleRewardedAdOpening(); });
    rewardedAd->OnAdFailedToShow.Add(
        [this](const std::string& message) { HandleRewardedAdFailedToShow(message); });
    rewardedAd->OnUserEarnedReward.Add(
        [this](const sdk::ads::Reward&) { HandleUserEarnedReward(); });
    rewardedAd->OnAdClosed.Add([this] { HandleRewardedAdClosed(); });
    requestAd();
}

void AdMob_RewardedVideoHandler::requestAd() {
    // Covers calls that come before StartUp has made the ad object.
    if (!rewardedAd)
        return;
    rewardedAd->LoadAd(sdk::ads::AdRequest::Builder().Build());
    engine::Log::Line("add requested!");
}

// The result lets the caller turn to something else when no ad was ready; the load started on
// failure serves a later attempt, not this one.
bool AdMob_RewardedVideoHandler::ShowRewardedAdmobCheck() {
    if (Loaded()) {
        rewardedAd->Show();
        return true;
    }
    requestAd();
    return false;
}

void AdMob_RewardedVideoHandler::ShowRewardedAdmob() {
    if (!Loaded()) {
        requestAd();
        return;
    }
    rewardedAd->Show();
    if (rewardedAd->IsLoaded())
        requestAd();
}

void AdMob_RewardedVideoHandler::HandleRewardedAdLoaded() {
    engine::Log::Line("HandleRewardedAdLoaded event received");
}

void AdMob_RewardedVideoHandler::HandleRewardedAdOpening() {
    engine::Log::Line("HandleRewardedAdOpening event received");
}

void AdMob_RewardedVideoHandler::HandleRewardedAdFailedToShow(const std::string& message) {
    engine::Log::Line(
        "HandleRewardedAdFailedToShow event received with message: ", GetObject().Name(), message);
}

void AdMob_RewardedVideoHandler::HandleUserEarnedReward() {
    // The event's amount and type are dropped by the lambda in StartUp, so Data gets only the
    // engine and has to decide the reward by itself.
    Data::RewardedAdWatched(GetEngine());
}

void AdMob_RewardedVideoHandler::HandleRewardedAdClosed() {
    engine::Log::Line("HandleRewardedAdClosed event received");
    // Prepares the next ad whether or not the closed one earned a reward.
    requestAd();
}

}  // namespace ads
