/*
 * Runs the review request as a routine begun in Start, waiting frame by frame for the request and
 * then for the launch.
 */
#include "services/rmanger.h"

namespace services {

void rmanger::Describe(engine::TypeBuilder<rmanger>& t) {
    t.Field("count", &rmanger::count);
}

void rmanger::Start() {
    StartRoutine(RequestReviews());
}

engine::Routine rmanger::RequestReviews() {
    _reviewManager.emplace(GetEngine());
    const auto request = _reviewManager->RequestReviewFlow();
    while (!request->IsDone())
        co_await engine::NextFrame();
    if (request->Error() != sdk::ReviewError::None)
        co_return;
    // Reached only when the request finished without an error, so the result is not read from a
    // failed one.
    _playReviewInfo = request->GetResult();
    const auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
    while (!launch->IsDone())
        co_await engine::NextFrame();
    _playReviewInfo.reset();
}

}  // namespace services
