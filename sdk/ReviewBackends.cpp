/*
 * Answers review requests and launches by calling `done`, either at once or when a dialog closes
 * or held launches are released.
 */
#include "sdk/ReviewBackends.h"

namespace sdk {

void LocalReviewBackend::RequestFlow(Done done) {
    done(ReviewError::None);
}

void LocalReviewBackend::LaunchFlow(const ReviewInfo&, Done done) {
    if (!dialog_) {
        done(ReviewError::None);
        return;
    }
    dialog_->Show([done] { done(ReviewError::None); });
}

void ScriptedReviewBackend::RequestFlow(Done done) {
    ++requests_;
    done(requestResult);
}

void ScriptedReviewBackend::LaunchFlow(const ReviewInfo&, Done done) {
    ++launches_;
    if (holdLaunches)
        held_.push_back(std::move(done));
    else
        done(launchResult);
}

void ScriptedReviewBackend::FinishLaunches() {
    // Moved out first: a callback that launches again while holdLaunches is set adds to the
    // emptied list and waits for the next call.
    auto held = std::move(held_);
    held_.clear();
    for (auto& done : held)
        done(launchResult);
}

}  // namespace sdk
