/*
 * Drives the review flow through a headless engine: a manager requests a grant, a frame delivers
 * it, and the grant is then passed to a launch that needs a frame of its own. The backend behind
 * the service is swapped per test, between a scripted one, one that answers from another thread
 * and the local one. The tests rely on operations staying unfinished until Frame runs, and on the
 * grant being good for a single launch. Without a service the request fails immediately.
 */
#include "sdk/Review.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonFile.h"
#include "engine/core/ProjectSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Engine.h"
#include "sdk/ReviewBackends.h"

namespace {

// The virtual clock makes the passing of time independent of the machine, and the empty scene list
// leaves the engine with nothing to run but the systems a test adds.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::EngineOptions options;
    options.headless = true;
    options.profilePath = ":memory:";
    options.clock = std::make_unique<engine::VirtualClock>(0.02);
    return std::make_unique<engine::Engine>(
        engine::ProjectSettings::FromJson({{"scenes", engine::Json::array()}},
                                          "review test project"),
        std::move(options));
}

// Finishes every operation on a thread of its own, as a store's client library does.
class ThreadedBackend final : public sdk::ReviewBackend {
  public:
    void RequestFlow(Done done) override { Finish(std::move(done)); }
    void LaunchFlow(const sdk::ReviewInfo&, Done done) override { Finish(std::move(done)); }

  private:
    // Joining before the return means the callback has already run, on the other thread, when the
    // request call comes back. A test that still sees the operation unfinished therefore proves
    // that it waits for the frame, with no race on timing.
    static void Finish(Done done) {
        std::thread([done] { done(sdk::ReviewError::None); }).join();
    }
};

class ReviewTest : public testing::Test {
  protected:
    // The reference is taken before the pointer is moved. Moving a unique_ptr does not move the
    // object, so it stays valid as long as the engine keeps the service that owns the backend.
    sdk::ScriptedReviewBackend& UseScripted() {
        auto backend = std::make_unique<sdk::ScriptedReviewBackend>();
        auto& scripted = *backend;
        engine_->AddSystem(std::make_unique<sdk::ReviewService>(std::move(backend)));
        return scripted;
    }
    sdk::ReviewManager Manager() { return sdk::ReviewManager(*engine_); }

    // GoogleTest builds a new fixture for each test, so no service or grant carries over from one
    // test to the next.
    std::unique_ptr<engine::Engine> engine_ = MakeEngine();
};

TEST_F(ReviewTest, RequestThenLaunchCompleteAtTheNextFrame) {
    auto& backend = UseScripted();
    auto manager = Manager();
    const auto request = manager.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    engine_->Frame();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), sdk::ReviewError::None);

    const auto launch = manager.LaunchReviewFlow(request->GetResult());
    EXPECT_FALSE(launch->IsDone());
    engine_->Frame();
    ASSERT_TRUE(launch->IsDone());
    EXPECT_EQ(launch->Error(), sdk::ReviewError::None);
    EXPECT_EQ(backend.Requests(), 1);
    EXPECT_EQ(backend.Launches(), 1);
}

TEST_F(ReviewTest, ScriptedErrorCodesReachTheCaller) {
    auto& backend = UseScripted();
    for (const auto code : {sdk::ReviewError::Unavailable, sdk::ReviewError::Internal}) {
        backend.requestResult = code;
        const auto request = Manager().RequestReviewFlow();
        engine_->Frame();
        EXPECT_EQ(request->Error(), code);
        // A failed request grants nothing to launch.
        const auto launch = Manager().LaunchReviewFlow(request->GetResult());
        engine_->Frame();
        EXPECT_EQ(launch->Error(), sdk::ReviewError::InvalidRequest);
    }
    backend.requestResult = sdk::ReviewError::None;
    backend.launchResult = sdk::ReviewError::Internal;
    const auto request = Manager().RequestReviewFlow();
    engine_->Frame();
    const auto launch = Manager().LaunchReviewFlow(request->GetResult());
    engine_->Frame();
    EXPECT_EQ(launch->Error(), sdk::ReviewError::Internal);
    // Three launches were asked for, but the two with the result of a failed request were refused
    // before they reached the backend.
    EXPECT_EQ(backend.Launches(), 1);
}

TEST_F(ReviewTest, AGrantLaunchesOnce) {
    auto& backend = UseScripted();
    const auto request = Manager().RequestReviewFlow();
    engine_->Frame();
    // All three launches go out before the frame, so the second is refused while the first is
    // still under way. Each call also uses a new manager, which shows that the used grant is
    // remembered outside the manager.
    const auto first = Manager().LaunchReviewFlow(request->GetResult());
    const auto second = Manager().LaunchReviewFlow(request->GetResult());
    // One past the only grant issued here, so it matches nothing that was handed out.
    const auto forged = Manager().LaunchReviewFlow(sdk::ReviewInfo{request->GetResult().grant + 1});
    engine_->Frame();
    EXPECT_EQ(first->Error(), sdk::ReviewError::None);
    EXPECT_EQ(second->Error(), sdk::ReviewError::InvalidRequest);
    EXPECT_EQ(forged->Error(), sdk::ReviewError::InvalidRequest);
    EXPECT_EQ(backend.Launches(), 1);
}

TEST_F(ReviewTest, CompletionsFromAnotherThreadWaitForTheFrame) {
    engine_->AddSystem(std::make_unique<sdk::ReviewService>(std::make_unique<ThreadedBackend>()));
    const auto request = Manager().RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    engine_->Frame();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), sdk::ReviewError::None);
}

TEST_F(ReviewTest, NoServiceFailsAtOnceAndTheLocalBackendWithoutDialogSucceeds) {
    // No frame runs before the checks: with no service there is nothing to wait for, so the
    // operation comes back already finished.
    const auto unavailable = Manager().RequestReviewFlow();
    EXPECT_TRUE(unavailable->IsDone());
    EXPECT_EQ(unavailable->Error(), sdk::ReviewError::Unavailable);

    engine_->AddSystem(
        std::make_unique<sdk::ReviewService>(std::make_unique<sdk::LocalReviewBackend>(nullptr)));
    const auto request = Manager().RequestReviewFlow();
    engine_->Frame();
    const auto launch = Manager().LaunchReviewFlow(request->GetResult());
    engine_->Frame();
    EXPECT_EQ(launch->Error(), sdk::ReviewError::None);
}

}  // namespace
