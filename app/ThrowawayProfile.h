#pragma once
// The profile of a headless run that names none: a fresh one in a folder of its own under the
// temporary directory, gone when the run ends. Scripts, bots and tests then start from a new
// player every time and leave the player's real progress as it was.
#include <filesystem>

namespace app {

class ThrowawayProfile {
  public:
    // Throws std::runtime_error when no temporary folder can be made.
    ThrowawayProfile();
    ~ThrowawayProfile();
    ThrowawayProfile(const ThrowawayProfile&) = delete;
    ThrowawayProfile& operator=(const ThrowawayProfile&) = delete;

    std::filesystem::path File() const { return folder_ / "profile.db"; }

  private:
    std::filesystem::path folder_;
};

}  // namespace app
