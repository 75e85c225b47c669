#pragma once
// What serves the review stand-in: the local backend, which grants every request and shows a
// rating dialog in the window, and the scripted backend for tests.
#include <functional>

#include "sdk/Review.h"

namespace sdk {

class ReviewBackend {
  public:
    // Called once per operation, at once or later, from any thread.
    using Done = std::function<void(ReviewError)>;

    virtual ~ReviewBackend() = default;
    virtual void RequestFlow(Done done) = 0;
    virtual void LaunchFlow(const ReviewInfo& info, Done done) = 0;
};

// The rating dialog the local backend shows; the app supplies one that draws in the window.
class ReviewDialog {
  public:
    virtual ~ReviewDialog() = default;
    // Shows the dialog; `closed` runs once the player has dismissed it (or rated).
    virtual void Show(std::function<void()> closed) = 0;
};

class LocalReviewBackend final : public ReviewBackend {
  public:
    // `dialog` null: launches succeed at once, as when the store chooses to show nothing.
    // The dialog must outlive the backend.
    explicit LocalReviewBackend(ReviewDialog* dialog) : dialog_(dialog) {}

    void RequestFlow(Done done) override;
    // Succeeds once the dialog closes: like the store, it never tells whether the player rated.
    void LaunchFlow(const ReviewInfo& info, Done done) override;

  private:
    ReviewDialog* dialog_;
};

class ScriptedReviewBackend final : public ReviewBackend {
  public:
    ReviewError requestResult = ReviewError::None;
    ReviewError launchResult = ReviewError::None;
    // Set: launches stay open until FinishLaunches.
    bool holdLaunches = false;

    int Requests() const { return requests_; }
    int Launches() const { return launches_; }
    void FinishLaunches();

    void RequestFlow(Done done) override;
    void LaunchFlow(const ReviewInfo& info, Done done) override;

  private:
    int requests_ = 0;
    int launches_ = 0;
    std::vector<Done> held_;
};

}  // namespace sdk
