#pragma once
// The words the ad services speak in: banner sizes and positions, ad requests, rewards, and the
// networks and formats that ad events are reported under.
#include <cstdint>
#include <string>
#include <string_view>

namespace sdk::ads {

// Where a banner view sits. The mobile ads service numbers its positions top first.
enum class AdPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

// A banner's size in density-independent points. A full-width size spans the screen, and its
// height follows the screen's height as the smart banner's does.
struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;

    static AdSize Banner() { return {320, 50, false}; }
    static AdSize SmartBanner() { return {0, 0, true}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    static AdSize IABBanner() { return {468, 60, false}; }
    static AdSize Leaderboard() { return {728, 90, false}; }

    // Points on a screen this many points wide and high.
    int WidthOn(int screenWidth) const { return fullWidth ? screenWidth : width; }
    int HeightOn(int screenHeight) const;

    bool operator==(const AdSize&) const = default;
};

// What a load asks for. The game sends requests without targeting options.
class AdRequest {
  public:
    class Builder {
      public:
        AdRequest Build() const { return {}; }
    };
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

// How a video of the second network ended.
enum class ShowResult { Failed, Skipped, Finished };

enum class AdNetwork { AdMob, Second };

enum class AdFormat {
    Banner,
    // A banner view of the medium rectangle size.
    MediumRectangle,
    Interstitial,
    Rewarded,
    RewardBasedVideo,
    // A placement of the second network.
    Video,
};

std::string_view ToString(AdNetwork network);
std::string_view ToString(AdFormat format);
std::string_view ToString(ShowResult result);

// One ad unit (or, on the second network, one placement) of one format.
struct AdSlot {
    AdNetwork network = AdNetwork::AdMob;
    AdFormat format = AdFormat::Banner;
    std::string unit;
};

}  // namespace sdk::ads
