#pragma once
// Services of the running program: quitting, opening an address, the installer and package
// identity, network reachability, the quality level and the target frame rate.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application {
  public:
    Application(std::string packageId, std::vector<std::string> allowedAddresses, bool headless);

    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // Opens an address with the desktop's opener (xdg-open, started without a shell). Only
    // addresses configured in the project settings, or derived from the package identifier,
    // are opened; anything else is refused and logged. Headless runs record it instead.
    bool OpenURL(const std::string& address);
    const std::vector<std::string>& OpenedAddresses() const { return opened_; }
    // Replaces the desktop opener (tests).
    void SetOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    // The store that installed the program; empty on the desktop.
    std::string InstallerName() const { return {}; }
    const std::string& PackageId() const { return packageId_; }

    // A non-loopback interface is up and has an address. Tests may force the answer.
    bool IsReachable() const;
    void SetReachabilityOverride(std::optional<bool> reachable) { reachable_ = reachable; }

    int QualityLevel() const { return qualityLevel_; }
    void SetQualityLevel(int level);
    int QualityLevelCount() const { return qualityCount_; }
    void SetQualityLevelCount(int count) { qualityCount_ = count; }
    // Called after every change of the quality level (renderer, particles, ...).
    void OnQualityChanged(std::function<void(int)> listener);

    // Frames per second the frame limiter aims for; 0 or less runs unlimited (vsync aside).
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    // Lifted, frames run as fast as they can whatever rate is asked for, without vsync
    // (measuring).
    bool FrameRateUncapped() const { return uncapped_; }
    void SetFrameRateUncapped(bool uncapped) { uncapped_ = uncapped; }
    // The rate the frame limiter holds to now: 0 when there is none.
    int LimitedFrameRate() const {
        return uncapped_ || targetFrameRate_ < 0 ? 0 : targetFrameRate_;
    }

    bool Headless() const { return headless_; }

  private:
    std::string packageId_;
    std::vector<std::string> allowed_;
    bool headless_;
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
    std::function<bool(const std::string&)> opener_;
    std::optional<bool> reachable_;
    int qualityLevel_ = 1;
    int qualityCount_ = 3;
    std::vector<std::function<void(int)>> qualityListeners_;
    int targetFrameRate_ = -1;
    bool uncapped_ = false;
};

// Launches xdg-open with the address as its only argument; true when it started.
bool SpawnDesktopOpener(const std::string& address);
// The machine has an interface other than loopback that is up and has an address.
bool MachineHasNetwork();

}  // namespace engine
