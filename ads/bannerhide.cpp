#include "ads/bannerhide.h"

#include "ads/AdsMediatorManagerKw.h"

namespace ads {

// Without a mediator there is no banner to show or hide.
void bannerhide::OnEnable() {
    if (auto* mediator = AdsMediatorManagerKw::instance.Get())
        mediator->ShowRectBanner();
}

void bannerhide::OnDisable() {
    if (auto* mediator = AdsMediatorManagerKw::instance.Get())
        mediator->HideRectBanner();
}

}  // namespace ads
