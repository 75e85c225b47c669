#pragma once
// The identifiers the game is configured with, from the "ads" object of the project settings:
// the AdMob application id, one ad unit id per format and the second network's game id. A
// missing one reads as empty (no ad of that kind loads).
#include <string>

namespace engine {
struct ProjectSettings;
}

namespace ads {

struct ConfiguredAdIds {
    std::string appId;
    std::string banner;
    std::string rectangleBanner;  // the standard banner's id unless one of its own is set
    std::string interstitial;
    std::string rewarded;
    std::string secondNetworkGameId;

    static ConfiguredAdIds From(const engine::ProjectSettings& project);
};

}  // namespace ads
