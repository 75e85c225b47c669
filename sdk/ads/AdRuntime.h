#pragma once
// The machinery the ad stand-ins share: the service thread and the mailbox that carries its
// events to the main thread, the ad objects those events are for, the presenter that puts ads
// on screen, and the record of every ad event. Ad objects, the second network and the remote
// settings use it; game code never does.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/ads/AdNetworkThread.h"
#include "sdk/ads/AdPresenter.h"
#include "sdk/ads/AdServer.h"

namespace sdk::ads {

// One line of the ad record, in the order the events reached the game.
struct AdEventRecord {
    AdSlot slot;
    std::string event;   // "loaded", "failed", "shown", "hidden", "closed" or "rewarded"
    std::string detail;  // the error of a failure, the result of a second-network video
    double gameTime = 0.0;
};

// What the service thread tells an ad object.
struct AdSignal {
    enum class Kind {
        Initialized,
        Loaded,
        FailedToLoad,
        Opened,
        Started,
        FailedToShow,
        Rewarded,
        Closed,
        Updated,
    };

    std::uint64_t target = 0;
    Kind kind = Kind::Loaded;
    AdSlot slot;
    std::uint64_t load = 0;     // the load a Loaded or FailedToLoad answers
    std::uint64_t showing = 0;  // the showing an Opened ... Closed belongs to
    std::string message;        // an error, or the values of an update (JSON)
    Reward reward;
    double videoSeconds = 0.0;  // of an Opened: how long it plays
    bool rewarded = false;      // of an Opened: whether running to its end earns a reward
    ShowResult result = ShowResult::Finished;  // of a Closed: whether it ran to its end
    double at = 0.0;                           // service time when it was raised
};

class AdTarget {
  public:
    virtual void Receive(const AdSignal& signal) = 0;

  protected:
    ~AdTarget() = default;
};

class AdRuntime : public std::enable_shared_from_this<AdRuntime> {
  public:
    // What a rewarded video grants when it has run to its end.
    static constexpr const char* kRewardType = "coins";
    static constexpr double kRewardAmount = 10.0;

    // `presenter` null: ads are not drawn, and a full-screen ad closes once it has run.
    AdRuntime(std::unique_ptr<AdServer> server, AdPresenter* presenter);
    ~AdRuntime();
    AdRuntime(const AdRuntime&) = delete;
    AdRuntime& operator=(const AdRuntime&) = delete;

    // --- main thread
    std::uint64_t Attach(AdTarget& target);
    void Detach(std::uint64_t id);
    // The answer comes as Loaded or FailedToLoad carrying `load`.
    void Load(std::uint64_t target, const AdSlot& slot, std::uint64_t load);
    // Puts a full-screen ad up: Opened (and Started for a reward-based video), Rewarded when a
    // `rewarded` ad has run to its end while up, Closed once the player closes it, with
    // whether it ran to its end. Returns the showing's number, which those signals carry.
    std::uint64_t Show(std::uint64_t target, const AdSlot& slot, bool rewarded);
    // A show that had nothing to show answers FailedToShow with `message`.
    void FailShow(std::uint64_t target, const AdSlot& slot, std::string message);
    // An Updated carrying the server's remote values, once their fetch delay has passed.
    void FetchRemote(std::uint64_t target);
    // Initialized, at the next frame.
    void Initialize(std::uint64_t target);

    void ShowBanner(const BannerOnScreen& banner);
    void HideBanner(std::uint64_t id, const AdSlot& slot);
    AdPixels BannerPixels(const AdSize& size) const;

    // Runs the service thread up to `realTime` and hands what it raised to the ad objects.
    void Frame(double realTime, double gameTime);
    double Now() const { return now_; }
    bool FullScreenOpen() const { return openShowings_ > 0; }
    const std::vector<AdEventRecord>& Events() const { return events_; }

  private:
    // What the service thread knows of an ad that is up.
    struct Showing {
        std::uint64_t target = 0;
        AdSlot slot;
        bool reachedEnd = false;
    };

    // --- service thread
    void Post(AdSignal signal);
    void OpenOnThread(std::uint64_t target, const AdSlot& slot, bool rewarded,
                      std::uint64_t showing, double at);

    void CloseOnThread(std::uint64_t showing, double at);

    // --- main thread
    void PutUp(const AdSignal& opened);
    void Record(const AdSignal& signal, double gameTime);

    std::unique_ptr<AdServer> server_;
    AdPresenter* presenter_;

    std::mutex mailboxMutex_;
    std::vector<AdSignal> mailbox_;
    // Service thread only.
    std::unordered_map<std::uint64_t, Showing> showings_;

    std::unordered_map<std::uint64_t, AdTarget*> targets_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextShowing_ = 1;
    int openShowings_ = 0;
    double now_ = 0.0;
    double gameTime_ = 0.0;
    std::vector<AdEventRecord> events_;
    // Last: it stops, with everything it might still run, before the rest goes.
    AdNetworkThread thread_;
};

}  // namespace sdk::ads
