/*
 * Keeps the program's run-time settings and guards what it opens outside itself. The constructor
 * completes the list of permitted addresses, which OpenURL then matches as whole strings;
 * reachability and touch ask the platform unless an override is set.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Application::Application(std::string packageId, std::vector<std::string> allowedAddresses,
                         bool headless)
    : packageId_(std::move(packageId)), allowed_(std::move(allowedAddresses)), headless_(headless) {
    if (!packageId_.empty())
        allowed_.push_back("market://details?id=" + packageId_);
    // Headless, the opener stays empty, and OpenURL then only records and logs the address.
    if (!headless_)
        opener_ = OpenOutside;
}

bool Application::OpenURL(const std::string& address) {
    if (std::find(allowed_.begin(), allowed_.end(), address) == allowed_.end()) {
        Log::ErrorLine("Refusing to open an address that is not in the settings: ", address);
        return false;
    }
    opened_.push_back(address);
    if (!opener_) {
        Log::Line("Open address: ", address);
        return true;
    }
    return opener_(address);
}

bool Application::IsReachable() const {
    return reachable_ ? *reachable_ : NetworkReachable();
}

bool Application::TouchIsPrimary() const {
    return touch_ ? *touch_ : TouchIsPrimaryInput();
}

void Application::SetQualityLevel(int level) {
    // The inner max keeps the upper bound from falling below 0 when the count is 0; with three
    // levels, 7 becomes 2.
    level = std::clamp(level, 0, std::max(0, qualityCount_ - 1));
    qualityLevel_ = level;
    for (auto& listener : qualityListeners_)
        listener(level);
}

void Application::OnQualityChanged(std::function<void(int)> listener) {
    qualityListeners_.push_back(std::move(listener));
}

}  // namespace engine
