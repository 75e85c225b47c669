/*
 * Turns show and hide calls into work on lists of handlers, each paired by index with an ad unit
 * id. Awake makes the first mediator the shared one, completes the id lists and starts one routine
 * per format. Banner calls record what is wanted and whether a banner is showing; Update compares
 * the two and shows a banner that loads late. Full-screen calls keep no such wish: they show what
 * is ready at that moment or return false.
 */
#include "ads/AdsMediatorManagerKw.h"

#include "ads/AdMob_BannerHandler.h"
#include "ads/AdMob_InterstitialHandler.h"
#include "ads/AdMob_RewardedVideoHandler.h"
#include "ads/ConfiguredAdIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ads {
namespace {

// With two handlers per format, the waits put the rectangles at about 0 and 0.3, the standard
// banners at 0.1 and 0.4, the interstitials at 0.2 and 0.5 and the rewarded ads at 0.3 and 0.6.
// The formats overlap because initializeAds does not wait for one routine to finish before
// starting the next.
constexpr double kStepBetweenFormats = 0.1;
constexpr double kStepBetweenHandlers = 0.3;
constexpr double kAfterLastHandler = 0.1;
constexpr float kRewardedWaitTime = 0.01f;

template <class Handler>
Handler* HandlerAt(std::vector<engine::Weak<Handler>>& handlers, std::size_t index) {
    // Null covers both an index past the end and an empty weak reference, so callers need one
    // test.
    return index < handlers.size() ? handlers[index].Get() : nullptr;
}

}  // namespace

void AdsMediatorManagerKw::Describe(engine::TypeBuilder<AdsMediatorManagerKw>& t) {
    BannerSizeField(t, "m_bannerSize", &AdsMediatorManagerKw::m_bannerSize);
    BannerPositionField(t, "m_bannerPosition", &AdsMediatorManagerKw::m_bannerPosition);
    t.Field("bannerAdUnitIds", &AdsMediatorManagerKw::bannerAdUnitIds);
    t.Field("RectbannerAdUnitIds", &AdsMediatorManagerKw::RectbannerAdUnitIds);
    t.Field("interstitalAdUnitIds", &AdsMediatorManagerKw::interstitalAdUnitIds);
    t.Field("rewardAdUnitIds", &AdsMediatorManagerKw::rewardAdUnitIds);
    t.Field("bannerHandlers", &AdsMediatorManagerKw::bannerHandlers);
    t.Field("RectbannerHandlers", &AdsMediatorManagerKw::RectbannerHandlers);
    t.Field("interHandlers", &AdsMediatorManagerKw::interHandlers);
    t.Field("rewardedHandlers", &AdsMediatorManagerKw::rewardedHandlers);
    t.Operation("showBanner", &AdsMediatorManagerKw::showBanner);
    t.Operation("hideBanner", &AdsMediatorManagerKw::hideBanner);
    t.Operation("ShowRectBanner", &AdsMediatorManagerKw::ShowRectBanner);
    t.Operation("HideRectBanner", &AdsMediatorManagerKw::HideRectBanner);
}

void AdsMediatorManagerKw::Awake() {
    // A later copy (the same scene loaded again) leaves the first in charge, and neither
    // survives loads nor starts handlers of its own: copies would pile up and load ads for
    // nobody.
    if (instance && instance.Get() != this) {
        engine::Log::Line(GetObject().Path(),
                          ": an ad mediator is already running; this one stays idle");
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(GetObject());
    TakeConfiguredIds();
    StartRoutine(initializeAds());
}

void AdsMediatorManagerKw::TakeConfiguredIds() {
    const ConfiguredAdIds ids = ConfiguredAdIds::From(GetEngine().Project());
    auto fill = [](std::vector<std::string>& list, const std::string& id) {
        // Only a wholly empty list is filled, so each list ends with at least one entry. A format
        // with no handlers therefore counts 1 id against 0 handlers and is reported below.
        if (list.empty())
            list.push_back(id);
    };
    fill(bannerAdUnitIds, ids.banner);
    fill(RectbannerAdUnitIds, ids.rectangleBanner);
    fill(interstitalAdUnitIds, ids.interstitial);
    fill(rewardAdUnitIds, ids.rewarded);
    // A mismatch is logged, not corrected. With 3 ids and 2 handlers the third id finds no
    // handler; with 2 ids and 3 handlers the third handler is not switched on by start-up.
    auto check = [this](const char* what, std::size_t ids, std::size_t handlers) {
        if (ids != handlers)
            engine::Log::ErrorLine(GetObject().Path(), ": ", ids, " ", what, " ad unit ids but ",
                                   handlers, " handlers; only the pairs are used");
    };
    check("banner", bannerAdUnitIds.size(), bannerHandlers.size());
    check("rectangle banner", RectbannerAdUnitIds.size(), RectbannerHandlers.size());
    check("interstitial", interstitalAdUnitIds.size(), interHandlers.size());
    check("rewarded", rewardAdUnitIds.size(), rewardedHandlers.size());
}

// --- start-up ---------------------------------------------------------------------------------

engine::Routine AdsMediatorManagerKw::initializeAds() {
    StartRoutine(initialize_RectbannerAds());
    co_await engine::Wait(kStepBetweenFormats);
    StartRoutine(initialize_bannerAds());
    co_await engine::Wait(kStepBetweenFormats);
    StartRoutine(initialize_interstitialAds());
    co_await engine::Wait(kStepBetweenFormats);
    StartRoutine(initialize_rewardAds());
    co_await engine::Wait(kStepBetweenFormats);
}

engine::Routine AdsMediatorManagerKw::initialize_RectbannerAds() {
    for (std::size_t i = 0; i < RectbannerAdUnitIds.size(); ++i) {
        if (auto* handler = HandlerAt(RectbannerHandlers, i)) {
            handler->m_bannerSize = BannerSize::MediumRectangle;
            handler->m_bannerPosition = BannerPosition::BottomLeft;
            handler->bannerID = RectbannerAdUnitIds[i];
            // Enabling comes last because a handler's first enable makes its first request, which
            // needs the id and geometry set above.
            handler->SetEnabled(true);
        }
        co_await engine::Wait(kStepBetweenHandlers);
    }
    co_await engine::Wait(kAfterLastHandler);
}

engine::Routine AdsMediatorManagerKw::initialize_bannerAds() {
    for (std::size_t i = 0; i < bannerAdUnitIds.size(); ++i) {
        if (auto* handler = HandlerAt(bannerHandlers, i)) {
            handler->m_bannerSize = m_bannerSize;
            handler->m_bannerPosition = m_bannerPosition;
            handler->bannerID = bannerAdUnitIds[i];
            handler->SetEnabled(true);
        }
        co_await engine::Wait(kStepBetweenHandlers);
    }
    co_await engine::Wait(kAfterLastHandler);
}

engine::Routine AdsMediatorManagerKw::initialize_interstitialAds() {
    for (std::size_t i = 0; i < interstitalAdUnitIds.size(); ++i) {
        if (auto* handler = HandlerAt(interHandlers, i)) {
            handler->interstitialID = interstitalAdUnitIds[i];
            handler->SetEnabled(true);
        }
        co_await engine::Wait(kStepBetweenHandlers);
    }
    co_await engine::Wait(kAfterLastHandler);
}

engine::Routine AdsMediatorManagerKw::initialize_rewardAds() {
    for (std::size_t i = 0; i < rewardAdUnitIds.size(); ++i) {
        if (auto* handler = HandlerAt(rewardedHandlers, i)) {
            // Replaces the handler's default of 0.025 and is set before enabling, since the delay
            // runs from the first enable.
            handler->waitTime = kRewardedWaitTime;
            handler->rewardAdUnitId = rewardAdUnitIds[i];
            handler->SetEnabled(true);
        }
        co_await engine::Wait(kStepBetweenHandlers);
    }
    co_await engine::Wait(kAfterLastHandler);
}

// --- banners ----------------------------------------------------------------------------------

// A handler that start-up has not switched on yet has no id to ask with: it is passed over.
void AdsMediatorManagerKw::ShowFirstLoaded(BannerList& handlers,
                                           engine::Weak<AdMob_BannerHandler>& current,
                                           bool& showing) {
    // Hiding first means this walk leaves at most one view of the list shown, and `showing` stays
    // false when nothing is loaded.
    HideAll(handlers, showing);
    bool looking = true;
    for (auto& weak : handlers) {
        AdMob_BannerHandler* handler = weak.Get();
        if (!handler || !handler->HasStarted())
            continue;
        // Take A not loaded, B loaded, C not loaded, D loaded. A is asked to load unless its
        // notLoadDuetoEcpm is set; B is shown and ends the search; C is asked to load whatever its
        // flag; D stays hidden for a later call.
        if (looking && handler->isLoaded) {
            current = handler;
            if (handler->bannerView) {
                handler->CalledFromShow = true;
                handler->bannerView->Show();
            }
            showing = true;
            looking = false;
        } else if (!handler->isLoaded && (!looking || !handler->notLoadDuetoEcpm)) {
            handler->RequestBanner();
        }
    }
}

void AdsMediatorManagerKw::HideAll(BannerList& handlers, bool& showing) {
    for (auto& weak : handlers)
        if (AdMob_BannerHandler* handler = weak.Get(); handler && handler->bannerView)
            handler->bannerView->Hide();
    showing = false;
}

bool AdsMediatorManagerKw::AnyLoaded(const BannerList& handlers) {
    // Tests what ShowFirstLoaded requires of the banner it shows. Update relies on that: without
    // this check it would repeat the walk every frame, hiding and requesting again, until
    // something loaded.
    for (const auto& weak : handlers)
        if (const AdMob_BannerHandler* handler = weak.Get();
            handler && handler->HasStarted() && handler->isLoaded)
            return true;
    return false;
}

void AdsMediatorManagerKw::Update() {
    // Say showBanner ran with nothing loaded: wanted is true and showing is false. Once a started
    // handler has isLoaded, this shows it and sets showing, so later frames do nothing.
    if (bannerWanted_ && !isSmartBannerShowing && AnyLoaded(bannerHandlers))
        ShowFirstLoaded(bannerHandlers, currentBannerHandler, isSmartBannerShowing);
    if (rectBannerWanted_ && !isRectBannerShowing && AnyLoaded(RectbannerHandlers))
        ShowFirstLoaded(RectbannerHandlers, currentRectBannerHandler, isRectBannerShowing);
}

void AdsMediatorManagerKw::showBanner() {
    bannerWanted_ = true;
    ShowFirstLoaded(bannerHandlers, currentBannerHandler, isSmartBannerShowing);
}

void AdsMediatorManagerKw::hideBanner() {
    // Cleared as well as hidden: with the wish left on, the next Update would show a loaded banner
    // again.
    bannerWanted_ = false;
    HideAll(bannerHandlers, isSmartBannerShowing);
}

void AdsMediatorManagerKw::ShowRectBanner() {
    rectBannerWanted_ = true;
    ShowFirstLoaded(RectbannerHandlers, currentRectBannerHandler, isRectBannerShowing);
}

void AdsMediatorManagerKw::HideRectBanner() {
    rectBannerWanted_ = false;
    HideAll(RectbannerHandlers, isRectBannerShowing);
}

// --- full-screen ads --------------------------------------------------------------------------

bool AdsMediatorManagerKw::showInterstitial() {
    bool shown = false;
    // The walk goes on after a show so that the rest get loaded too. With handlers ready as no,
    // yes, yes, no, the first and fourth are requested, the second is shown, the third keeps its
    // ad and the result is true.
    for (auto& weak : interHandlers) {
        AdMob_InterstitialHandler* handler = weak.Get();
        if (!handler || !handler->HasStarted())
            continue;
        if (handler->IsInterstitialReady()) {
            if (!shown) {
                handler->ShowInterstitial();
                shown = true;
            }
        } else {
            handler->requestInterstitial();
        }
    }
    return shown;
}

bool AdsMediatorManagerKw::playRewardedVideo() {
    // Unlike the interstitial walk, this stops at the first ad shown. With the first not ready and
    // the second ready, the first is asked to load, the second plays and a third is left alone.
    // Handlers without a matching id are not reached.
    for (std::size_t i = 0; i < rewardAdUnitIds.size(); ++i)
        if (auto* handler = HandlerAt(rewardedHandlers, i);
            handler && handler->ShowRewardedAdmobCheck())
            return true;
    return false;
}

}  // namespace ads
