#pragma once
// The profile of a headless run that names none: a fresh one in a folder of its own under the
// temporary directory, gone when the run ends. Scripts, bots and tests then start from a new
// player every time and leave the player's real progress as it was. The folders of runs that
// were killed are removed when the next one starts.
#include <filesystem>

#include "engine/core/ScratchFolder.h"

namespace app {

class ThrowawayProfile {
  public:
    // Throws std::runtime_error when no temporary folder can be made.
    ThrowawayProfile() = default;

    std::filesystem::path File() const { return folder_.Path() / "profile.db"; }

  private:
    // Named apart from the unlocked folders older versions made, which a running one may still use.
    engine::ScratchFolder folder_{"torquetrail-run"};
};

}  // namespace app
