#pragma once
// Stand-in for the app store's in-app review service. A game asks a ReviewManager for a review
// flow; when the store grants one, the game launches it with the grant, and the store decides
// whether a rating dialog is actually shown. Both calls are asynchronous: they return an
// operation that completes later, always at the start of a frame on the main thread (the
// service's BeginFrame), whatever thread the backend finished on.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/System.h"

namespace engine {
class Engine;
}

namespace sdk {

class ReviewBackend;

enum class ReviewError {
    None,            // success
    Unavailable,     // no review service on this device
    InvalidRequest,  // a launch with a grant this service did not give, or gave and saw used
    Internal,        // the service failed
};

std::string_view ToString(ReviewError error);

// The store's grant of one review flow; good for a single launch.
struct ReviewInfo {
    std::uint64_t grant = 0;
};

// No result value: what a launch completes with.
struct ReviewNoResult {};

template <class Result>
class ReviewOperation {
  public:
    bool IsDone() const { return done_; }
    // ReviewError::None on success; meaningful once done.
    ReviewError Error() const { return error_; }
    // The result of a successful operation; a default value otherwise.
    const Result& GetResult() const { return result_; }

  private:
    friend class ReviewService;
    friend class ReviewManager;

    void Complete(ReviewError error, Result result) {
        done_ = true;
        error_ = error;
        result_ = result;
    }

    bool done_ = false;
    ReviewError error_ = ReviewError::None;
    Result result_{};
};

using ReviewRequest = ReviewOperation<ReviewInfo>;
using ReviewLaunch = ReviewOperation<ReviewNoResult>;

class ReviewService final : public engine::System {
  public:
    explicit ReviewService(std::unique_ptr<ReviewBackend> backend);
    ~ReviewService() override;
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    std::shared_ptr<ReviewRequest> RequestReviewFlow();
    // A grant not given by this service, or already launched, fails with InvalidRequest
    // without reaching the backend.
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info);

    // Delivers the completions that arrived since the last frame.
    void BeginFrame(engine::Engine& engine) override;

  private:
    // Backends may finish on any thread; their completions wait here for the main thread.
    struct Mailbox {
        std::mutex mutex;
        std::vector<std::function<void()>> ready;
    };
    // A completion callback for the backend that posts `deliver(error)` to the mailbox.
    std::function<void(ReviewError)> Post(std::function<void(ReviewError)> deliver);

    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
    std::unique_ptr<ReviewBackend> backend_;
    std::uint64_t nextGrant_ = 1;
    std::set<std::uint64_t> openGrants_;
};

// The game's handle on the review service.
class ReviewManager {
  public:
    // Uses the engine's ReviewService; without one every request fails with Unavailable.
    explicit ReviewManager(engine::Engine& engine);

    std::shared_ptr<ReviewRequest> RequestReviewFlow();
    std::shared_ptr<ReviewLaunch> LaunchReviewFlow(const ReviewInfo& info);

  private:
    ReviewService* service_;
};

}  // namespace sdk
