// The ad stand-ins on the scripted ad server: events come from the services' thread and reach
// their ad objects on the main thread at the next frame, in order; rewarded videos reward only
// when they have run to their end; the second network and the remote settings.
#include "sdk/ads/AdServices.h"
#include "engine/core/Clock.h"
#include "engine/core/ProjectSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RemoteSettings.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/ScriptedAdServer.h"
#include "sdk/ads/SecondNetwork.h"

namespace {

using sdk::ads::AdNetwork;

// Seconds of virtual time per frame, so 0.1 s is five frames. Latencies and video lengths in these
// tests are measured against this step, not against the wall clock.
constexpr double kFrame = 0.02;

// Keeps what it is asked to show; the test closes full-screen ads itself.
class RecordingPresenter final : public sdk::ads::AdPresenter {
  public:
    void ShowBanner(const sdk::ads::BannerOnScreen& banner) override {
        banners.push_back(banner.id);
    }
    // Erases by value, so removing an id that is not on the screen does nothing.
    void RemoveBanner(std::uint64_t id) override { std::erase(banners, id); }
    void OpenFullScreen(const sdk::ads::FullScreenAd& ad, std::function<void()> closed) override {
        up.push_back(ad);
        closers.push_back(std::move(closed));
    }
    // Two pixels per unit, so a pixel size can be told apart from the size the ad was asked for: a
    // height of 50 reads as 100.
    sdk::ads::AdPixels BannerPixels(const sdk::ads::AdSize& size) const override {
        return {size.width * 2, size.height * 2};
    }
    // Closes the ad that has been open longest; at least one must be open. The callback is moved
    // out and both entries are erased before it runs, so a callback that opens another ad finds
    // the two lists consistent.
    void CloseTop() {
        auto close = std::move(closers.front());
        closers.erase(closers.begin());
        up.erase(up.begin());
        close();
    }

    std::vector<std::uint64_t> banners;
    // Entry k here belongs to entry k of closers; the two lists grow and shrink together.
    std::vector<sdk::ads::FullScreenAd> up;
    std::vector<std::function<void()>> closers;
};

// Notes the thread each load is answered on.
class ThreadNotingServer final : public sdk::ads::AdServer {
  public:
    sdk::ads::LoadOutcome Load(const sdk::ads::AdSlot&) override {
        threads.push_back(std::this_thread::get_id());
        return {true, 0.0, ""};
    }
    double VideoSeconds(const sdk::ads::AdSlot&) override { return 0.0; }
    sdk::ads::RemoteValues Remote() override { return {}; }

    std::vector<std::thread::id> threads;  // written on the service thread, read after a frame
};

class AdServicesTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::EngineOptions options;
        options.headless = true;
        options.profilePath = ":memory:";
        options.clock = std::make_unique<engine::VirtualClock>(kFrame);
        engine_ = std::make_unique<engine::Engine>(
            engine::ProjectSettings::FromJson({{"scenes", engine::Json::array()}}, "ads test"),
            std::move(options));
    }

    // The engine takes ownership, and services_ is a plain pointer for the tests to use while the
    // engine lives. Call it before anything that reads services_, which is null until then.
    sdk::ads::AdServices& Install(std::unique_ptr<sdk::ads::AdServer> server) {
        auto services = std::make_unique<sdk::ads::AdServices>(std::move(server), &presenter_);
        services_ = services.get();
        engine_->AddSystem(std::move(services));
        return *services_;
    }
    sdk::ads::ScriptedAdServer& InstallScripted() {
        auto server = std::make_unique<sdk::ads::ScriptedAdServer>();
        // Taken before the move, so a test can go on changing the script after the services own
        // the server.
        auto& scripted = *server;
        Install(std::move(server));
        return scripted;
    }
    void RunFor(double seconds) {
        // The small margin absorbs rounding in the repeated sum. For 0.1 s the loop runs at about
        // 0, 0.02, 0.04, 0.06 and 0.08 and stops there, even if the fifth sum falls a hair short
        // of 0.1.
        for (double t = 0; t < seconds - 1e-9; t += kFrame)
            engine_->Frame();
    }
    // Reads the services' own record, which also holds events whose ad object no longer exists. An
    // event with a detail comes out as "event:detail", one without as the bare event.
    std::vector<std::string> EventsOf(const std::string& unit) const {
        std::vector<std::string> out;
        for (const auto& e : services_->Events())
            if (e.slot.unit == unit)
                out.push_back(e.event + (e.detail.empty() ? "" : ":" + e.detail));
        return out;
    }

    // Declared before the engine so that it is destroyed after it: members go in reverse order,
    // and the services hold a pointer to this presenter until the engine drops them.
    RecordingPresenter presenter_;
    std::unique_ptr<engine::Engine> engine_;
    sdk::ads::AdServices* services_ = nullptr;
};

TEST_F(AdServicesTest, EventsRaisedOnTheServiceThreadArriveAtTheNextFrameOnTheMainThreadInOrder) {
    auto server = std::make_unique<ThreadNotingServer>();
    ThreadNotingServer& noting = *server;
    auto& services = Install(std::move(server));
    engine_->Frame();

    std::vector<std::string> heard;
    std::vector<std::thread::id> heardOn;
    // The ads must outlive the frame that delivers their events, or the events would be dropped.
    // Holding them by pointer also keeps each object in place while the vector grows.
    std::vector<std::unique_ptr<sdk::ads::InterstitialAd>> ads;
    for (const char* unit : {"first", "second", "third"}) {
        ads.push_back(std::make_unique<sdk::ads::InterstitialAd>(&services, unit));
        // The unit is captured by value because the loop variable is gone by the time the handler
        // runs; the lists outlive the handlers' use and are captured by reference.
        ads.back()->OnAdLoaded.Add([&, unit] {
            heard.push_back(unit);
            heardOn.push_back(std::this_thread::get_id());
        });
        ads.back()->LoadAd({});
    }
    EXPECT_TRUE(heard.empty()) << "nothing arrives before the frame";
    engine_->Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_EQ(noting.threads.size(), 3u);
    for (const auto& id : noting.threads)
        EXPECT_NE(id, std::this_thread::get_id()) << "the loads run on the services' thread";
    for (const auto& id : heardOn)
        EXPECT_EQ(id, std::this_thread::get_id()) << "the handlers run on the main thread";
    EXPECT_TRUE(ads[1]->IsLoaded());
}

TEST_F(AdServicesTest, AnEventForAnAdObjectThatIsGoneIsDropped) {
    auto& server = InstallScripted();
    // Five frames of latency leave a gap in which the ad object can be destroyed while its load is
    // still out.
    server.Script([](sdk::ads::AdServerConfig& c) { c.all.latency = 0.1; });
    auto& services = *services_;
    int heard = 0;
    auto ad = std::make_unique<sdk::ads::RewardedAd>(&services, "gone");
    ad->OnAdLoaded.Add([&] { ++heard; });
    ad->LoadAd({});
    ad.reset();  // its owner left the scene while the load was out
    RunFor(0.2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(EventsOf("gone"), (std::vector<std::string>{"loaded"})) << "the record keeps it";

    // The same for an ad that is up on the screen when its owner goes.
    auto shown = std::make_unique<sdk::ads::RewardedAd>(&services, "shown");
    shown->OnAdClosed.Add([&] { ++heard; });
    shown->LoadAd({});
    // Ten frames cover the 0.1 s latency; the 0.1 s after Show then lets the ad reach the
    // presenter before its owner is destroyed.
    RunFor(0.2);
    shown->Show();
    RunFor(0.1);
    shown.reset();
    // The close callback outlives the ad object. The services must still take the close and clear
    // their full-screen state, although no handler is left to hear it.
    presenter_.CloseTop();
    RunFor(0.1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(services.FullScreenOpen());
}

TEST_F(AdServicesTest, ARewardedVideoRewardsOnlyWhenItHasRunToItsEnd) {
    InstallScripted();  // one-second videos
    // The closing times lie on either side of the one-second video: 0.5 s is 25 frames and earns
    // nothing, 1.5 s is 75 frames and earns the reward.
    const struct {
        double closeAfter;
        bool rewarded;
    } cases[] = {{0.5, false}, {1.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.closeAfter);
        sdk::ads::RewardedAd ad(services_, "rewarded");
        // One list for the three handlers, so the order is checked too: the reward has to come
        // after the opening and before the close.
        std::vector<std::string> heard;
        ad.OnAdOpening.Add([&] { heard.push_back("opening"); });
        ad.OnUserEarnedReward.Add(
            [&](const sdk::ads::Reward& r) { heard.push_back("reward " + r.type); });
        ad.OnAdClosed.Add([&] { heard.push_back("closed"); });
        ad.LoadAd({});
        engine_->Frame();
        ASSERT_TRUE(ad.IsLoaded());
        ad.Show();
        EXPECT_FALSE(ad.IsLoaded()) << "a shown ad is used up";
        // Show only asks for the ad; the presenter has it after this frame. In the same way the
        // close below needs a frame before its events are heard.
        engine_->Frame();
        ASSERT_EQ(presenter_.up.size(), 1u);
        EXPECT_EQ(presenter_.up[0].videoSeconds, 1.0);
        EXPECT_TRUE(presenter_.up[0].rewarded);
        RunFor(c.closeAfter);
        presenter_.CloseTop();
        engine_->Frame();
        const std::vector<std::string> expected =
            c.rewarded ? std::vector<std::string>{"opening", "reward coins", "closed"}
                       : std::vector<std::string>{"opening", "closed"};
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(AdServicesTest, LoadsAnswerAsTheServerSaysAndOnlyTheLatestCounts) {
    auto& server = InstallScripted();
    // Outcomes are set per unit name, so the three views below get different answers from one
    // server.
    server.Script([](sdk::ads::AdServerConfig& c) {
        c.admob.slots["broken"].error = "Network error";
        c.admob.slots["empty"].fill = false;
        c.admob.slots["slow"].latency = 0.5;
    });
    sdk::ads::BannerView broken(services_, "broken", sdk::ads::AdSize::Banner(),
                                sdk::ads::AdPosition::Bottom);
    sdk::ads::BannerView empty(services_, "empty", sdk::ads::AdSize::Banner(),
                               sdk::ads::AdPosition::Bottom);
    std::vector<std::string> failures;
    for (auto* view : {&broken, &empty}) {
        view->OnAdFailedToLoad.Add([&](const std::string& m) { failures.push_back(m); });
        view->LoadAd({});
    }
    // A view shows its ad when it arrives, unless hidden; a second load replaces the first.
    sdk::ads::BannerView slow(services_, "slow", sdk::ads::AdSize::Banner(),
                              sdk::ads::AdPosition::Top);
    int loaded = 0;
    slow.OnAdLoaded.Add([&] { ++loaded; });
    // The first load is due at 0.5 s. The second starts at 0.2 s and is due at 0.7 s. At 0.6 s the
    // first answer has come and been ignored, and at 0.8 s the second one counts.
    slow.LoadAd({});
    RunFor(0.2);
    slow.LoadAd({});
    RunFor(0.4);
    EXPECT_EQ(loaded, 0) << "the first answer is for a load no one waits for";
    RunFor(0.2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(failures, (std::vector<std::string>{"Network error", "No fill."}));
    EXPECT_FALSE(broken.IsLoaded());
    EXPECT_TRUE(slow.IsOnScreen());
    // The one banner belongs to the slow view; the two failed views never reached the screen.
    EXPECT_EQ(presenter_.banners.size(), 1u);
    EXPECT_EQ(slow.GetHeightInPixels(), 100.f) << "as the screen draws it";
    slow.Hide();
    EXPECT_TRUE(presenter_.banners.empty());
    slow.Show();
    slow.Destroy();
    slow.Show();
    EXPECT_TRUE(presenter_.banners.empty()) << "a destroyed view stays off the screen";
    // Both answers are on the record, the ignored one included. The last "hidden" comes from
    // Destroy, and the Show after it leaves no entry.
    EXPECT_EQ(EventsOf("slow"),
              (std::vector<std::string>{"loaded", "loaded", "shown", "hidden", "shown", "hidden"}));
}

TEST_F(AdServicesTest, TheSecondNetworkShowsReadyPlacementsAndReportsHowTheyEnded) {
    auto& server = InstallScripted();
    auto& second = services_->Second();
    EXPECT_FALSE(second.IsReady()) << "not started";
    second.Initialize("1234", false);
    // Initialize only starts the loads; a placement becomes ready when a frame has delivered the
    // answer.
    EXPECT_FALSE(second.IsReady(sdk::ads::SecondNetwork::kRewardedPlacement));
    engine_->Frame();
    ASSERT_TRUE(second.IsReady(sdk::ads::SecondNetwork::kRewardedPlacement));

    // With one-second videos, closing after 1.5 s counts as finished and after 0.3 s as skipped.
    // The second case also depends on the reload that follows the first close.
    const struct {
        double closeAfter;
        sdk::ads::ShowResult result;
    } cases[] = {{1.5, sdk::ads::ShowResult::Finished}, {0.3, sdk::ads::ShowResult::Skipped}};
    for (const auto& c : cases) {
        std::optional<sdk::ads::ShowResult> result;
        second.Show(sdk::ads::SecondNetwork::kRewardedPlacement,
                    [&](sdk::ads::ShowResult r) { result = r; });
        engine_->Frame();
        EXPECT_FALSE(second.IsReady(sdk::ads::SecondNetwork::kRewardedPlacement));
        RunFor(c.closeAfter);
        presenter_.CloseTop();
        engine_->Frame();
        // An empty optional equals no result, so a callback that never ran fails here as well.
        EXPECT_EQ(result, c.result);
        engine_->Frame();
        EXPECT_TRUE(second.IsReady(sdk::ads::SecondNetwork::kRewardedPlacement))
            << "the next video loaded after the close";
    }

    // Fill is switched off after the placement has loaded, so the next show still works and only
    // the reload after its close comes back empty.
    server.SetFill(AdNetwork::Second, sdk::ads::SecondNetwork::kDefaultPlacement, false);
    second.Show(sdk::ads::SecondNetwork::kDefaultPlacement);  // ready since start-up
    engine_->Frame();
    presenter_.CloseTop();
    engine_->Frame();
    EXPECT_FALSE(second.IsReady()) << "the reload found no fill";
    std::optional<sdk::ads::ShowResult> result;
    // Showing a placement that is not ready still calls back, with Failed, and opens nothing on
    // the presenter. A caller waiting for the result is not left hanging.
    second.Show(sdk::ads::SecondNetwork::kDefaultPlacement,
                [&](sdk::ads::ShowResult r) { result = r; });
    engine_->Frame();
    EXPECT_EQ(result, sdk::ads::ShowResult::Failed);
    EXPECT_TRUE(presenter_.up.empty());
}

TEST_F(AdServicesTest, RemoteSettingsReadTheirDefaultUntilTheFetchArrives) {
    auto& server = InstallScripted();
    server.Script([](sdk::ads::AdServerConfig& c) {
        c.remote.fetchDelay = 1.0;
        // One value differs from the default the test passes and one has the wrong type. With a
        // default of true, "Ads" turning false can only come from the fetch.
        c.remote.values = {{"Ads", false}, {"Other", 3}};
    });
    auto& remote = services_->Remote();
    int updates = 0;
    remote.OnUpdated.Add([&] { ++updates; });
    // 0.9 s is still short of the one-second fetch; the further 0.2 s takes the clock to 1.1 s,
    // past it.
    RunFor(0.9);
    EXPECT_TRUE(remote.GetBool("Ads", true));
    RunFor(0.2);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(remote.GetBool("Ads", true));
    EXPECT_TRUE(remote.GetBool("Other", true)) << "not a boolean: the default";
    EXPECT_TRUE(remote.GetBool("Missing", true));
}

}  // namespace
