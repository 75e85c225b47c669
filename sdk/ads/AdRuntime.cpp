/*
 * Carries ad requests from the main thread to the service thread and brings the answers back as
 * signals. A request queues work stamped with the time of the last Frame; the next Frame's
 * AdvanceTo runs it, and what it posts to the mailbox is handed out on the main thread. A
 * full-screen ad crosses twice: OpenOnThread posts Opened, PutUp draws it or schedules its end,
 * and CloseOnThread posts Closed. Showings are touched on the service thread only, while targets
 * and the open count belong to the main thread.
 */
#include "sdk/ads/AdRuntime.h"

#include "engine/core/Log.h"

namespace sdk::ads {
namespace {

// The size of a banner on a 1280x720 screen at one pixel a point, when nothing draws it.
constexpr int kPlainScreenWidth = 1280;
constexpr int kPlainScreenHeight = 720;

bool IsVideo(const AdSlot& slot, bool rewarded) {
    return rewarded || slot.network == AdNetwork::Second;
}

AdSignal Signal(AdSignal::Kind kind, std::uint64_t target, const AdSlot& slot, double at) {
    AdSignal s;
    s.target = target;
    s.kind = kind;
    s.slot = slot;
    s.at = at;
    return s;
}

}  // namespace

AdRuntime::AdRuntime(std::unique_ptr<AdServer> server, AdPresenter* presenter)
    : server_(std::move(server)), presenter_(presenter) {}

AdRuntime::~AdRuntime() = default;

std::uint64_t AdRuntime::Attach(AdTarget& target) {
    const std::uint64_t id = nextId_++;
    // Only a pointer is kept, so the target must Detach before it is destroyed. Ids start at 1,
    // which leaves 0 free to mean not attached.
    targets_[id] = &target;
    return id;
}

void AdRuntime::Detach(std::uint64_t id) {
    targets_.erase(id);
}

void AdRuntime::Post(AdSignal signal) {
    std::lock_guard lock(mailboxMutex_);
    mailbox_.push_back(std::move(signal));
}

void AdRuntime::Load(std::uint64_t target, const AdSlot& slot, std::uint64_t load) {
    const double at = now_;
    thread_.Schedule(at, [this, target, slot, load, at] {
        const LoadOutcome outcome = server_->Load(slot);
        // The latency counts from the request, not from when this work runs: asked at 2.0 with a
        // latency of 0.5, the answer is due at 2.5. If the next Frame is at 3.0, both steps run in
        // it and the signal still says 2.5.
        thread_.Schedule(
            at + outcome.latency, [this, target, slot, load, outcome, done = at + outcome.latency] {
                AdSignal s =
                    Signal(outcome.filled ? AdSignal::Kind::Loaded : AdSignal::Kind::FailedToLoad,
                           target, slot, done);
                s.load = load;
                s.message = outcome.error;
                Post(std::move(s));
            });
    });
}

void AdRuntime::Initialize(std::uint64_t target) {
    const double at = now_;
    thread_.Schedule(
        at, [this, target, at] { Post(Signal(AdSignal::Kind::Initialized, target, {}, at)); });
}

void AdRuntime::FetchRemote(std::uint64_t target) {
    const double at = now_;
    thread_.Schedule(at, [this, target, at] {
        const RemoteValues remote = server_->Remote();
        thread_.Schedule(at + remote.fetchDelay, [this, target, values = remote.values.dump(),
                                                  done = at + remote.fetchDelay] {
            AdSignal s = Signal(AdSignal::Kind::Updated, target, {}, done);
            s.message = values;
            Post(std::move(s));
        });
    });
}

std::uint64_t AdRuntime::Show(std::uint64_t target, const AdSlot& slot, bool rewarded) {
    const std::uint64_t showing = nextShowing_++;
    // Counted here rather than on Opened, so FullScreenOpen is already true between this call and
    // the next Frame.
    ++openShowings_;
    const double at = now_;
    thread_.Schedule(at, [this, target, slot, rewarded, showing, at] {
        OpenOnThread(target, slot, rewarded, showing, at);
    });
    return showing;
}

void AdRuntime::OpenOnThread(std::uint64_t target, const AdSlot& slot, bool rewarded,
                             std::uint64_t showing, double at) {
    const double video = IsVideo(slot, rewarded) ? server_->VideoSeconds(slot) : 0.0;
    // A still ad has no end to wait for, so it starts as having reached it and closes as Finished.
    showings_[showing] = {target, slot, video <= 0.0};
    AdSignal opened = Signal(AdSignal::Kind::Opened, target, slot, at);
    opened.showing = showing;
    opened.videoSeconds = video;
    opened.rewarded = rewarded;
    Post(opened);
    if (slot.format == AdFormat::RewardBasedVideo) {
        AdSignal started = opened;
        started.kind = AdSignal::Kind::Started;
        Post(std::move(started));
    }
    if (video <= 0.0)
        return;
    // For a 15 second video opened at 10, this runs at 25. If it was closed at 18, its entry is
    // already erased and nothing is granted; numbers are not reused, so a later showing cannot be
    // mistaken for it.
    thread_.Schedule(at + video, [this, showing, rewarded, end = at + video] {
        const auto up = showings_.find(showing);
        if (up == showings_.end())
            return;  // closed before its end
        up->second.reachedEnd = true;
        if (!rewarded)
            return;
        AdSignal s = Signal(AdSignal::Kind::Rewarded, up->second.target, up->second.slot, end);
        s.showing = showing;
        s.reward = {kRewardType, kRewardAmount};
        Post(std::move(s));
    });
}

void AdRuntime::CloseOnThread(std::uint64_t showing, double at) {
    const auto up = showings_.find(showing);
    // A second close of the same showing finds no entry, so Closed is posted once and
    // openShowings_ drops once.
    if (up == showings_.end())
        return;
    AdSignal s = Signal(AdSignal::Kind::Closed, up->second.target, up->second.slot, at);
    s.showing = showing;
    s.result = up->second.reachedEnd ? ShowResult::Finished : ShowResult::Skipped;
    Post(std::move(s));
    showings_.erase(up);
}

void AdRuntime::FailShow(std::uint64_t target, const AdSlot& slot, std::string message) {
    const double at = now_;
    // Sent through the service thread, so the answer comes in a Frame and never inside this call.
    // No showing is counted, since no ad went up.
    thread_.Schedule(at, [this, target, slot, message = std::move(message), at] {
        AdSignal s = Signal(AdSignal::Kind::FailedToShow, target, slot, at);
        s.message = message;
        s.result = ShowResult::Failed;
        Post(std::move(s));
    });
}

void AdRuntime::ShowBanner(const BannerOnScreen& banner) {
    // Banners skip the mailbox: they are recorded and drawn at once, stamped with the game time of
    // the last Frame.
    events_.push_back({banner.slot, "shown", "", gameTime_});
    if (presenter_)
        presenter_->ShowBanner(banner);
}

void AdRuntime::HideBanner(std::uint64_t id, const AdSlot& slot) {
    events_.push_back({slot, "hidden", "", gameTime_});
    if (presenter_)
        presenter_->RemoveBanner(id);
}

AdPixels AdRuntime::BannerPixels(const AdSize& size) const {
    if (presenter_)
        return presenter_->BannerPixels(size);
    return {size.WidthOn(kPlainScreenWidth), size.HeightOn(kPlainScreenHeight)};
}

void AdRuntime::PutUp(const AdSignal& opened) {
    FullScreenAd ad;
    ad.id = opened.showing;
    ad.slot = opened.slot;
    ad.videoSeconds = opened.videoSeconds;
    ad.openedAt = opened.at;
    ad.rewarded = opened.rewarded;
    const std::uint64_t showing = opened.showing;
    if (!presenter_) {
        // Nobody to close it: it plays through and closes itself at its end.
        const double end = ad.openedAt + ad.videoSeconds;
        // Due at the same moment as the work that marks the video's end, but scheduled after it,
        // so the close sees reachedEnd set and reports Finished. A still ad's end has already
        // come, so it closes in the next Frame.
        thread_.Schedule(end, [this, showing, end] { CloseOnThread(showing, end); });
        return;
    }
    // The presenter may keep this callback longer than the runtime lives; closing then does
    // nothing.
    presenter_->OpenFullScreen(ad, [runtime = weak_from_this(), showing] {
        auto alive = runtime.lock();
        if (!alive)
            return;
        // A raw pointer is enough for the queued work, since the runtime joins its thread before
        // its other members go.
        AdRuntime* self = alive.get();
        const double at = self->now_;
        self->thread_.Schedule(at, [self, showing, at] { self->CloseOnThread(showing, at); });
    });
}

void AdRuntime::Record(const AdSignal& s, double gameTime) {
    const char* event = nullptr;
    std::string detail;
    switch (s.kind) {
        case AdSignal::Kind::Loaded:
            event = "loaded";
            break;
        case AdSignal::Kind::FailedToLoad:
        case AdSignal::Kind::FailedToShow:
            event = "failed";
            detail = s.message;
            break;
        case AdSignal::Kind::Opened:
            event = "shown";
            break;
        case AdSignal::Kind::Rewarded:
            event = "rewarded";
            break;
        case AdSignal::Kind::Closed:
            event = "closed";
            detail = std::string(ToString(s.result));
            break;
        case AdSignal::Kind::Initialized:
        case AdSignal::Kind::Started:
        case AdSignal::Kind::Updated:
            break;
    }
    if (event)
        events_.push_back({s.slot, event, std::move(detail), gameTime});
}

void AdRuntime::Frame(double realTime, double gameTime) {
    now_ = realTime;
    gameTime_ = gameTime;
    thread_.AdvanceTo(realTime);
    std::vector<AdSignal> arrived;
    {
        std::lock_guard lock(mailboxMutex_);
        // Swapped out so the lock is not held while handlers run. What they request is queued for
        // the next Frame.
        arrived.swap(mailbox_);
    }
    for (const AdSignal& s : arrived) {
        Record(s, gameTime);
        if (s.kind == AdSignal::Kind::Opened)
            PutUp(s);
        // Counted down before the target is looked up, so the count also falls when the ad object
        // has gone.
        if (s.kind == AdSignal::Kind::Closed)
            --openShowings_;
        // Found anew for each: an ad object may go, or come, while an earlier one is handled.
        // An event whose ad object is gone (its scene was left) is dropped here.
        const auto found = targets_.find(s.target);
        if (found != targets_.end())
            found->second->Receive(s);
    }
}

}  // namespace sdk::ads
