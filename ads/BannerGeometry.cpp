/*
 * Two switches translate the game's banner enums into the ad service's types, leaving the caller
 * to decide what an empty result means.
 */
#include "ads/BannerGeometry.h"

namespace ads {

std::optional<sdk::ads::AdPosition> ToAdPosition(BannerPosition position) {
    using P = sdk::ads::AdPosition;
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a newly added position. A number outside the enum, such as 7, matches no case and falls
    // through to the empty result.
    switch (position) {
        case BannerPosition::Bottom:
            return P::Bottom;
        case BannerPosition::Top:
            return P::Top;
        case BannerPosition::TopLeft:
            return P::TopLeft;
        case BannerPosition::TopRight:
            return P::TopRight;
        case BannerPosition::BottomLeft:
            return P::BottomLeft;
        case BannerPosition::BottomRight:
            return P::BottomRight;
        case BannerPosition::Center:
            return P::Center;
    }
    return std::nullopt;
}

std::optional<sdk::ads::AdSize> ToAdSize(BannerSize size) {
    using S = sdk::ads::AdSize;
    switch (size) {
        case BannerSize::Banner:
            return S::Banner();
        case BannerSize::SmartBanner:
            return S::SmartBanner();
        case BannerSize::MediumRectangle:
            return S::MediumRectangle();
        case BannerSize::IABBanner:
            return S::IABBanner();
        case BannerSize::Leaderboard:
            return S::Leaderboard();
        case BannerSize::Adaptive:
            break;
    }
    return std::nullopt;
}

}  // namespace ads
