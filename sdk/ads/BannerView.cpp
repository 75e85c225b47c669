/*
 * Keeps a banner's place on the screen in step with three facts: an ad has loaded, the view is not
 * hidden, and it is not destroyed. Each change goes through Present, which tells the runtime only
 * when the outcome differs from the last one.
 */
#include "sdk/ads/BannerView.h"

namespace sdk::ads {

BannerView::BannerView(AdServices* services, std::string adUnitId, AdSize size, AdPosition position)
    : AdObject(services,
               {AdNetwork::AdMob,
                size == AdSize::MediumRectangle() ? AdFormat::MediumRectangle : AdFormat::Banner,
                std::move(adUnitId)}),
      size_(size),
      position_(position) {}

BannerView::~BannerView() {
    // Harmless after an explicit Destroy, which returns early the second time.
    Destroy();
}

void BannerView::LoadAd(const AdRequest&) {
    if (!destroyed_)
        StartLoad();
}

void BannerView::Show() {
    hidden_ = false;
    Present();
}

void BannerView::Hide() {
    hidden_ = true;
    Present();
}

void BannerView::Destroy() {
    if (destroyed_)
        return;
    // Set before Present, so that a banner still up is taken down before the view leaves.
    destroyed_ = true;
    Present();
    Leave();
}

void BannerView::Present() {
    const bool wanted = loaded_ && !hidden_ && !destroyed_;
    // Show before a load changes nothing here, as both sides are false; once loaded_ is set, the
    // next call puts the banner up.
    if (wanted == onScreen_)
        return;
    onScreen_ = wanted;
    auto runtime = Runtime();
    if (!runtime)
        return;
    if (wanted)
        runtime->ShowBanner({id_, slot_, size_, position_});
    else
        runtime->HideBanner(id_, slot_);
}

float BannerView::GetHeightInPixels() const {
    auto runtime = Runtime();
    // Zero once the runtime is gone.
    return runtime ? static_cast<float>(runtime->BannerPixels(size_).height) : 0.f;
}

float BannerView::GetWidthInPixels() const {
    auto runtime = Runtime();
    return runtime ? static_cast<float>(runtime->BannerPixels(size_).width) : 0.f;
}

void BannerView::Receive(const AdSignal& signal) {
    // The view goes on or off the screen before its handlers hear why.
    if (signal.kind == AdSignal::Kind::Loaded || signal.kind == AdSignal::Kind::FailedToLoad) {
        if (!Take(signal))
            return;
        Present();
    }
    Dispatch(signal, {.loaded = &OnAdLoaded,
                      .failedToLoad = &OnAdFailedToLoad,
                      .opening = &OnAdOpening,
                      .closed = &OnAdClosed});
}

}  // namespace sdk::ads
