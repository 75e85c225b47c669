#pragma once
// The game's real scenes with the local ad server, played through taps as a player would: the
// test ads are closed with their close button, rewards are read from the profile.
#include <map>
#include <string>

#include "GameFixture.h"
#include "sdk/ads/AdTypes.h"

namespace ads {
class TestAdOverlay;
}
namespace sdk::ads {
class AdServices;
}

namespace adstest {

class AdsTest : public gametest::GameFixture {
  protected:
    static constexpr int kSplash = 0;
    static constexpr int kMenu = 1;
    static constexpr int kLevel = 2;
    // The default ad server's video length, and a little more.
    static constexpr double kWholeVideo = 5.5;

    void SetUp() override;
    void TearDown() override;

    // Boots a scene with the consent given and the network up, unless `profile` says otherwise.
    void BootOnline(int scene, std::map<std::string, int> profile = {});
    // The level scene at mode 0 level 0 with its ads loaded, won by a player due an
    // interstitial: the complete panel is up, its count-up done, and the interstitial over it
    // (if one came).
    void WinLevel();

    bool AdUp();
    // Whether a banner of `format` is on the screen.
    bool BannerUp(sdk::ads::AdFormat format);
    int Stored(const std::string& key);
    ads::TestAdOverlay& Overlay();
    sdk::ads::AdServices& Services();
    // How many events of the record say `event` for `unit`.
    int Events(const std::string& unit, const std::string& event);
};

}  // namespace adstest
