#pragma once
// How a screen of the game asks for a rewarded video: the ad mediator's first; when it has none
// ready, the second network's "rewardedVideo" placement when that is ready, whose result then
// goes to the screen's own handler. When neither has a video nothing is shown.
#include <functional>

#include "sdk/ads/AdTypes.h"

namespace engine {
class Engine;
}

namespace ads {

enum class RewardedVideoStart {
    Mediator,       // the reward follows through Data's router
    SecondNetwork,  // the result follows through `onResult`
    None,
};

// `onResult` runs on the main thread once the second network's video has closed; it must not
// outlive what it calls (hold a weak handle).
RewardedVideoStart PlayRewardedVideo(engine::Engine& engine,
                                     std::function<void(sdk::ads::ShowResult)> onResult);

// Writes the log line of a second-network result; true when the video ran to its end and its
// reward is due.
bool RewardDue(sdk::ads::ShowResult result);

}  // namespace ads
