/*
 * Sorts the requests by time once, then at each frame start captures those now due, moving an
 * index that never goes back.
 */
#include "app/ScreenshotSchedule.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "replay/ReplayMode.h"

namespace app {

ScreenshotSchedule::ScreenshotSchedule(std::vector<ScreenshotRequest> requests,
                                       engine::Renderer& renderer)
    : requests_(std::move(requests)), renderer_(renderer) {
    // BeginFrame stops at the first request not yet due, so it relies on this order. Requests for
    // the same moment keep the order they were given in.
    std::stable_sort(requests_.begin(), requests_.end(),
                     [](const auto& a, const auto& b) { return a.at < b.at; });
}

void ScreenshotSchedule::BeginFrame(engine::Engine& engine) {
    const double now = engine.GetTime().time - replay::ReplayMode::unseenGameSeconds;
    // One frame may take several: at 1.1 s, requests for 1.0 and 1.05 are both captured. A failed
    // one is logged and not retried.
    for (; next_ < requests_.size() && requests_[next_].at <= now; ++next_) {
        std::string why;
        if (!renderer_.CaptureScreenshot(requests_[next_].file, &why))
            engine::Log::ErrorLine("screenshot ", requests_[next_].file, ": ", why);
    }
}

}  // namespace app
