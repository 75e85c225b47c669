#pragma once
// Asks the store's review service for its rating dialog once, when first enabled: requests a
// review flow and, when the store grants one, launches it. Failures end the flow silently. A
// full-screen ad on screen is let close first.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "sdk/Review.h"

namespace services {

class rmanger : public engine::Component {
  public:
    std::optional<sdk::ReviewManager> _reviewManager;
    std::optional<sdk::ReviewInfo> _playReviewInfo;
    int count = 0;

    static void Describe(engine::TypeBuilder<rmanger>& t);

  protected:
    void Start() override;

  private:
    engine::Routine RequestReviews();
};

}  // namespace services
