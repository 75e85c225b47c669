#pragma once
// Where the local ad services put their ads: the game's window supplies a presenter that draws
// them over everything. All calls come on the main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace sdk::ads {

struct AdPixels {
    int width = 0;
    int height = 0;
};

struct BannerOnScreen {
    std::uint64_t id = 0;
    AdSlot slot;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
};

struct FullScreenAd {
    std::uint64_t id = 0;
    AdSlot slot;
    // Seconds the video runs from `openedAt` (real time); 0 for a still ad.
    double videoSeconds = 0.0;
    double openedAt = 0.0;
    // Whether running to the end earns a reward (the countdown says so).
    bool rewarded = false;
};

class AdPresenter {
  public:
    virtual ~AdPresenter() = default;
    // Puts the banner on screen, or moves it when its id is already there.
    virtual void ShowBanner(const BannerOnScreen& banner) = 0;
    virtual void RemoveBanner(std::uint64_t id) = 0;
    // Covers the game with the ad until the player closes it; then `closed` runs.
    virtual void OpenFullScreen(const FullScreenAd& ad, std::function<void()> closed) = 0;
    // The size a banner of `size` has on the screen now, in pixels.
    virtual AdPixels BannerPixels(const AdSize& size) const = 0;
};

}  // namespace sdk::ads
