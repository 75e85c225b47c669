#pragma once
// The ad stand-ins of one run: the mobile ads service with its banners, interstitials and
// rewarded videos, the second ad network and the remote settings, all served by one ad server
// and drawn by one presenter. Their events are raised on the services' own thread and reach
// game code at the start of a frame on the main thread (BeginFrame), in the order raised.
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "sdk/ads/AdRuntime.h"

namespace sdk::ads {

class MobileAds;
class RemoteSettings;
class RewardBasedVideoAd;
class SecondNetwork;

class AdServices final : public engine::System {
  public:
    // `presenter` null: nothing is drawn, and full-screen ads close once they have run. The
    // presenter must outlive the services.
    AdServices(std::unique_ptr<AdServer> server, AdPresenter* presenter);
    ~AdServices() override;
    AdServices(const AdServices&) = delete;
    AdServices& operator=(const AdServices&) = delete;

    MobileAds& Mobile() { return *mobile_; }
    SecondNetwork& Second() { return *second_; }
    RemoteSettings& Remote() { return *remote_; }
    // The mobile ads service's one reward-based video object.
    std::shared_ptr<RewardBasedVideoAd> RewardBasedVideo() const { return rewardBasedVideo_; }

    // Every ad event so far, in the order it reached the game.
    const std::vector<AdEventRecord>& Events() const { return runtime_->Events(); }
    // A full-screen ad is up or on its way.
    bool FullScreenOpen() const { return runtime_->FullScreenOpen(); }
    std::weak_ptr<AdRuntime> Runtime() const { return runtime_; }

    void BeginFrame(engine::Engine& engine) override;

  private:
    std::shared_ptr<AdRuntime> runtime_;
    std::unique_ptr<MobileAds> mobile_;
    std::unique_ptr<SecondNetwork> second_;
    std::unique_ptr<RemoteSettings> remote_;
    std::shared_ptr<RewardBasedVideoAd> rewardBasedVideo_;
};

}  // namespace sdk::ads
