// The profile lock in a browser: the page asked for it across tabs before main() ran.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include "engine/core/ProfileLock.h"

namespace engine {

ProfileLock::Attempt ProfileLock::Acquire(const std::filesystem::path& profile) {
    Attempt attempt;
    // Under node, with no tabs, the page's answer is always yes.
    const bool mayWrite = EM_ASM_INT({ return Module.profileWriter ? 1 : 0; }) != 0;
    if (mayWrite)
        attempt.lock.reset(new ProfileLock(profile, -1));
    else
        attempt.heldElsewhere = true;
    return attempt;
}

bool ProfileLock::HoldDatabase(const std::filesystem::path&) {
    return true;
}

ProfileLock::~ProfileLock() = default;

}  // namespace engine

#endif
