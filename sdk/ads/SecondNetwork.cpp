/*
 * Keeps one placement per name, made on first use, and loads the two built-in ones at Initialize.
 * A show that starts files its callback under the show's number, while a refused one queues it;
 * Receive later matches the signal to the callback. Each close starts the next load.
 */
#include "sdk/ads/SecondNetwork.h"

#include "engine/core/Log.h"

namespace sdk::ads {

// One placement: its video, and the results its shows still owe.
class SecondNetwork::Placement final : public AdObject {
  public:
    Placement(AdServices& services, const std::string& name)
        : AdObject(&services, {AdNetwork::Second, AdFormat::Video, name}) {}

    bool Ready() {
        // Asking is also the retry: after a failed load both flags are false and a new load
        // starts, while loading_ keeps repeated asking from piling up requests.
        if (!loaded_ && !loading_)
            Load();
        return loaded_;
    }

    void Load() {
        loading_ = true;
        StartLoad();
    }

    void Show(std::function<void(ShowResult)> result) {
        const bool rewarded = slot_.unit == kRewardedPlacement;
        if (const std::uint64_t showing = ShowFullScreen(rewarded)) {
            shown_[showing] = std::move(result);
            return;
        }
        failed_.push_back(std::move(result));
        if (auto runtime = Runtime(); runtime && id_ != 0)
            runtime->FailShow(id_, slot_, "placement " + slot_.unit + " is not ready");
    }

  private:
    void Receive(const AdSignal& signal) override {
        if (!Take(signal))
            return;
        switch (signal.kind) {
            case AdSignal::Kind::Loaded:
            case AdSignal::Kind::FailedToLoad:
                loading_ = false;
                break;
            case AdSignal::Kind::Closed: {
                // Taken out of the map before it runs, since the callback may call Show again and
                // change the map. A number without an entry gives an empty callback, which is
                // skipped.
                auto result = std::move(shown_[signal.showing]);
                shown_.erase(signal.showing);
                // The next video loads while the result is handled.
                Load();
                if (result)
                    result(signal.result);
                break;
            }
            case AdSignal::Kind::FailedToShow: {
                // Refused shows are matched by order, not number: if A and then B were refused,
                // the first signal answers A and leaves B in front.
                auto result = std::move(failed_.front());
                failed_.erase(failed_.begin());
                if (result)
                    result(ShowResult::Failed);
                break;
            }
            // Rewards are passed over too, as the caller learns how the video ended from the
            // result at Closed.
            default:
                break;
        }
    }

    bool loading_ = false;
    std::map<std::uint64_t, std::function<void(ShowResult)>> shown_;
    std::vector<std::function<void(ShowResult)>> failed_;
};

SecondNetwork::SecondNetwork(AdServices& services) : services_(services) {}

SecondNetwork::~SecondNetwork() = default;

void SecondNetwork::Initialize(const std::string& gameId, bool testMode) {
    // A non-empty gameId_ is itself the started flag, so an empty id cannot start the network.
    if (IsInitialized() || gameId.empty())
        return;
    gameId_ = gameId;
    engine::Log::Line("Second ad network started for game ", gameId_,
                      testMode ? " in test mode" : "");
    for (const char* name : {kDefaultPlacement, kRewardedPlacement})
        Find(name).Load();
}

SecondNetwork::Placement& SecondNetwork::Find(const std::string& name) {
    auto& placement = placements_[name];
    if (!placement)
        placement = std::make_unique<Placement>(services_, name);
    return *placement;
}

bool SecondNetwork::IsReady(const std::string& placement) {
    // Before Initialize this stops at the first test, so no placement is made or loaded.
    return IsInitialized() && Find(placement).Ready();
}

void SecondNetwork::Show(const std::string& placement, std::function<void(ShowResult)> result) {
    Find(placement).Show(std::move(result));
}

}  // namespace sdk::ads
