#include "engine/core/Application.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

Application::Application(std::string packageId, std::vector<std::string> allowedAddresses,
                         bool headless)
    : packageId_(std::move(packageId)), allowed_(std::move(allowedAddresses)), headless_(headless) {
    if (!packageId_.empty())
        allowed_.push_back("market://details?id=" + packageId_);
    if (!headless_)
        opener_ = SpawnDesktopOpener;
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
    return reachable_ ? *reachable_ : MachineHasNetwork();
}

void Application::SetQualityLevel(int level) {
    level = std::clamp(level, 0, std::max(0, qualityCount_ - 1));
    qualityLevel_ = level;
    for (auto& listener : qualityListeners_)
        listener(level);
}

void Application::OnQualityChanged(std::function<void(int)> listener) {
    qualityListeners_.push_back(std::move(listener));
}

bool SpawnDesktopOpener(const std::string& address) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Log::ErrorLine("Cannot start xdg-open for ", address, " (error ", rc, ")");
        return false;
    }
    // Reap the opener off the frame thread so it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

bool MachineHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const bool loopback = a->ifa_flags & IFF_LOOPBACK;
        found = up && !loopback && a->ifa_addr != nullptr;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace engine
