/*
 * Runs the review flow as a coroutine that looks at its progress once per frame, so the game goes
 * on during each wait.
 */
#include "services/rmanger.h"

#include "engine/core/Engine.h"
#include "sdk/ads/AdServices.h"

namespace services {

void rmanger::Describe(engine::TypeBuilder<rmanger>& t) {
    t.Field("count", &rmanger::count);
}

void rmanger::Start() {
    StartRoutine(RequestReviews());
}

engine::Routine rmanger::RequestReviews() {
    // The store's dialog waits for an ad on screen to close rather than open over it.
    const auto* ads = GetEngine().GetSystem<sdk::ads::AdServices>();
    // Without an ad system there is nothing to wait for and the request is made directly.
    while (ads && ads->FullScreenOpen())
        co_await engine::NextFrame();
    _reviewManager.emplace(GetEngine());
    const auto request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone())
        co_await engine::NextFrame();
    if (request->Error() != sdk::ReviewError::None)
        co_return;
    _playReviewInfo = request->GetResult();
    const auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone())
        co_await engine::NextFrame();
    // The info serves a single launch and is dropped however that launch ended, since its error is
    // not read.
    _playReviewInfo.reset();
}

}  // namespace services
