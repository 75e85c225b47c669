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

    // Opens an address outside the game (OpenOutside). Only addresses configured in the
    // project settings, or derived from the package identifier, are opened; anything else is
    // refused and logged. Headless runs record it instead.
    bool OpenURL(const std::string& address);
    const std::vector<std::string>& OpenedAddresses() const { return opened_; }
    // Replaces the platform's opener (tests).
    void SetOpener(std::function<bool(const std::string&)> opener) { opener_ = std::move(opener); }

    // The store that installed the program; empty on the desktop.
    std::string InstallerName() const { return {}; }
    const std::string& PackageId() const { return packageId_; }

    // The machine is on a network (NetworkReachable). Tests may force the answer.
    bool IsReachable() const;
    void SetReachabilityOverride(std::optional<bool> reachable) { reachable_ = reachable; }

    // The player plays with fingers on a touch screen rather than keys (TouchIsPrimaryInput).
    // Tests may force the answer.
    bool TouchIsPrimary() const;
    void SetTouchOverride(std::optional<bool> touch) { touch_ = touch; }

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
    // Set, the host calls each frame at the display's rate (a browser's frame callback): there
    // is no frame limiter, and vsync stays on.
    bool FramesPacedByDisplay() const { return pacedByDisplay_; }
    void SetFramesPacedByDisplay(bool paced) { pacedByDisplay_ = paced; }
    // The rate the frame limiter holds to now: 0 when there is none.
    int LimitedFrameRate() const {
        return uncapped_ || pacedByDisplay_ || targetFrameRate_ < 0 ? 0 : targetFrameRate_;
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
    std::optional<bool> touch_;
    int qualityLevel_ = 1;
    int qualityCount_ = 3;
    std::vector<std::function<void(int)>> qualityListeners_;
    int targetFrameRate_ = -1;
    bool uncapped_ = false;
    bool pacedByDisplay_ = false;
};

// What the platform itself offers (DesktopPlatform.cpp, BrowserPlatform.cpp):
// Opens an address outside the game: on the desktop with its opener, xdg-open, started without
// a shell and with the address as its only argument; in a browser as a new tab. True when it
// went.
bool OpenOutside(const std::string& address);
// On the desktop, an interface other than loopback is up and has an address; in a browser,
// the browser says it is online.
bool NetworkReachable();
// The main pointer is a finger: never on the desktop, whose touch screens come with keys; in a
// browser, when the page's main pointer is coarse (a phone, a tablet).
bool TouchIsPrimaryInput();
// There is a screen for a window: a desktop session (X11 or Wayland), or the page.
bool DisplayAvailable();

}  // namespace engine
