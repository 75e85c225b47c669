/*
 * Reads each identifier as text from the project settings and lets the rectangle banner fall back
 * on the standard one.
 */
#include "ads/ConfiguredAdIds.h"

#include "engine/core/ProjectSettings.h"

namespace ads {

ConfiguredAdIds ConfiguredAdIds::From(const engine::ProjectSettings& project) {
    const auto section = project.settings.find("ads");
    const bool present = section != project.settings.end() && section->is_object();
    auto text = [&](const char* key) {
        // Without the section the iterator may be the end one, which must not be dereferenced. A
        // value of another type, such as a number, counts as missing too.
        if (!present)
            return std::string();
        const auto found = section->find(key);
        return found != section->end() && found->is_string() ? found->get<std::string>()
                                                             : std::string();
    };
    ConfiguredAdIds ids;
    ids.appId = text("adMobAppId");
    ids.banner = text("bannerAdUnitId");
    ids.rectangleBanner = text("rectangleBannerAdUnitId");
    // The standard banner has to be read before this.
    if (ids.rectangleBanner.empty())
        ids.rectangleBanner = ids.banner;
    ids.interstitial = text("interstitialAdUnitId");
    ids.rewarded = text("rewardedAdUnitId");
    ids.secondNetworkGameId = text("secondNetworkGameId");
    return ids;
}

}  // namespace ads
