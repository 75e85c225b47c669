/*
 * Routes review requests and launches to a backend and completes them from the frame loop. The
 * caller gets a shared operation at once; the backend's answer goes through Post into the mailbox,
 * and BeginFrame runs it. A successful request opens a grant that one launch uses up.
 */
#include "sdk/Review.h"

#include "engine/core/Engine.h"
#include "sdk/ReviewBackends.h"

namespace sdk {

std::string_view ToString(ReviewError error) {
    switch (error) {
        case ReviewError::None:
            return "none";
        case ReviewError::Unavailable:
            return "unavailable";
        case ReviewError::InvalidRequest:
            return "invalid request";
        case ReviewError::Internal:
            return "internal";
    }
    return "unknown";
}

ReviewService::ReviewService(std::unique_ptr<ReviewBackend> backend)
    : backend_(std::move(backend)) {}

// Defined here because destroying the unique_ptr needs the full ReviewBackend type, which the
// header only declares.
ReviewService::~ReviewService() = default;

std::function<void(ReviewError)> ReviewService::Post(std::function<void(ReviewError)> deliver) {
    // Weak: a backend or dialog may still finish after the service is gone.
    return [mailbox = std::weak_ptr<Mailbox>(mailbox_), deliver](ReviewError error) {
        if (auto box = mailbox.lock()) {
            std::lock_guard lock(box->mutex);
            box->ready.push_back([deliver, error] { deliver(error); });
        }
    };
}

std::shared_ptr<ReviewRequest> ReviewService::RequestReviewFlow() {
    auto request = std::make_shared<ReviewRequest>();
    backend_->RequestFlow(Post([this, request](ReviewError error) {
        ReviewInfo info;
        if (error == ReviewError::None) {
            // Runs from BeginFrame, not on the backend's thread. Numbers start at 1, so a default
            // ReviewInfo with grant 0 is rejected at launch.
            info.grant = nextGrant_++;
            openGrants_.insert(info.grant);
        }
        request->Complete(error, info);
    }));
    return request;
}

std::shared_ptr<ReviewLaunch> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    auto launch = std::make_shared<ReviewLaunch>();
    auto deliver = [launch](ReviewError error) { launch->Complete(error, {}); };
    // The first launch of grant 1 erases one entry; a second erases none and is rejected. The
    // rejection is posted too, so it completes in a BeginFrame, not during this call.
    if (openGrants_.erase(info.grant) == 0)
        Post(deliver)(ReviewError::InvalidRequest);
    else
        backend_->LaunchFlow(info, Post(deliver));
    return launch;
}

void ReviewService::BeginFrame(engine::Engine&) {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mailbox_->mutex);
        ready.swap(mailbox_->ready);
    }
    // The lock is released by now, so a completion that posts again cannot deadlock or alter the
    // list being walked; its entry waits for the next frame.
    for (auto& deliver : ready)
        deliver();
}

ReviewManager::ReviewManager(engine::Engine& engine)
    : service_(engine.GetSystem<ReviewService>()) {}

std::shared_ptr<ReviewRequest> ReviewManager::RequestReviewFlow() {
    if (service_)
        return service_->RequestReviewFlow();
    // With no service there is no mailbox to wait for, so the operation is already done when
    // returned.
    auto request = std::make_shared<ReviewRequest>();
    request->Complete(ReviewError::Unavailable, {});
    return request;
}

std::shared_ptr<ReviewLaunch> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    if (service_)
        return service_->LaunchReviewFlow(info);
    auto launch = std::make_shared<ReviewLaunch>();
    launch->Complete(ReviewError::Unavailable, {});
    return launch;
}

}  // namespace sdk
