/*
 * Tries the mediator and then the second network, returning at the first that takes the request,
 * and turns a second-network result into a yes or no on the reward. The caller's handler belongs
 * to the second path alone; a mediator video leaves it uncalled.
 */
#include "ads/RewardedVideoCall.h"

#include "ads/AdsMediatorManagerKw.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/ads/AdServices.h"
#include "sdk/ads/SecondNetwork.h"

namespace ads {
RewardedVideoStart PlayRewardedVideo(engine::Engine& engine,
                                     std::function<void(sdk::ads::ShowResult)> onResult) {
    if (auto* mediator = AdsMediatorManagerKw::instance.Get();
        mediator && mediator->playRewardedVideo())
        return RewardedVideoStart::Mediator;
    // An engine without ad services ends as None, the same as a placement that is not ready.
    auto* services = engine.GetSystem<sdk::ads::AdServices>();
    if (!services || !services->Second().IsReady(sdk::ads::SecondNetwork::kRewardedPlacement))
        return RewardedVideoStart::None;
    services->Second().Show(sdk::ads::SecondNetwork::kRewardedPlacement,
                            [onResult = std::move(onResult)](sdk::ads::ShowResult result) {
                                // Calling an empty std::function would throw; with this test a
                                // caller may pass none.
                                if (onResult)
                                    onResult(result);
                            });
    return RewardedVideoStart::SecondNetwork;
}

bool RewardDue(sdk::ads::ShowResult result) {
    switch (result) {
        case sdk::ads::ShowResult::Failed:
            engine::Log::Error("The ad failed to be shown.");
            return false;
        case sdk::ads::ShowResult::Skipped:
            engine::Log::Line("The ad was skipped before reaching the end.");
            return false;
        case sdk::ads::ShowResult::Finished:
            engine::Log::Line("The ad was successfully shown.");
            return true;
    }
    // Reached only by a value outside the enum, which earns nothing.
    return false;
}

}  // namespace ads
