/*
 * Turns ad sizes into points for a given screen and gives the fixed words for networks, formats
 * and show results.
 */
#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

// Only a full-width size looks at the screen; a fixed size returns its own height. Both limits
// belong to the lower step: 400 gives 32, 401 and 720 give 50, and 721 gives 90.
int AdSize::HeightOn(int screenHeight) const {
    if (!fullWidth)
        return height;
    // The smart banner's heights: short screens get a thin strip, tall ones a thick one.
    if (screenHeight <= 400)
        return 32;
    if (screenHeight <= 720)
        return 50;
    return 90;
}

std::string_view ToString(AdNetwork network) {
    switch (network) {
        case AdNetwork::AdMob:
            return "AdMob";
        case AdNetwork::Second:
            return "second network";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new enumerator lacks its case.
    return "unknown";
}

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MediumRectangle:
            return "medium rectangle";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardBasedVideo:
            return "reward-based video";
        case AdFormat::Video:
            return "video";
    }
    return "unknown";
}

std::string_view ToString(ShowResult result) {
    switch (result) {
        case ShowResult::Failed:
            return "failed";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Finished:
            return "finished";
    }
    return "unknown";
}

}  // namespace sdk::ads
