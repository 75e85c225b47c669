#pragma once
// The game's own words for where a banner sits and how big it is, as scene data writes them,
// and what they mean to the mobile ads service. Bottom is 0 here and top 1, the other way round
// from the service's numbering, so the mapping goes by name.
#include <optional>
#include <string>

#include "engine/core/Registry.h"
#include "sdk/ads/AdTypes.h"

namespace ads {

enum class BannerPosition {
    Bottom = 0,
    Top = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

enum class BannerSize {
    Banner = 0,
    SmartBanner = 1,
    MediumRectangle = 2,
    IABBanner = 3,
    Leaderboard = 4,
    // Not offered by this service: a banner asking for it keeps the size it has.
    Adaptive = 5,
};

// The service's position of the same name; empty for a value outside the enum.
std::optional<sdk::ads::AdPosition> ToAdPosition(BannerPosition position);
// The service's size; empty for Adaptive and for values outside the enum.
std::optional<sdk::ads::AdSize> ToAdSize(BannerSize size);

// Declares a scene-data field of either enum, written by name ("Bottom", "SmartBanner").
template <class T, class C>
void BannerPositionField(engine::TypeBuilder<T>& t, std::string name, BannerPosition C::*member) {
    using P = BannerPosition;
    t.Enum(std::move(name), member,
           {{"Bottom", P::Bottom},
            {"Top", P::Top},
            {"TopLeft", P::TopLeft},
            {"TopRight", P::TopRight},
            {"BottomLeft", P::BottomLeft},
            {"BottomRight", P::BottomRight},
            {"Center", P::Center}});
}

template <class T, class C>
void BannerSizeField(engine::TypeBuilder<T>& t, std::string name, BannerSize C::*member) {
    using S = BannerSize;
    t.Enum(std::move(name), member,
           {{"Banner", S::Banner},
            {"SmartBanner", S::SmartBanner},
            {"MediumRectangle", S::MediumRectangle},
            {"IABBanner", S::IABBanner},
            {"Leaderboard", S::Leaderboard},
            {"Adaptive", S::Adaptive}});
}

}  // namespace ads
