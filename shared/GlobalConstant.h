#pragma once

namespace shared {

// Values shared by both scenes for the whole run.
struct GlobalConstant {
    // The routes of `watchvideo`.
    static constexpr int kGarageCoinsRoute = 1;
    static constexpr int kDoubleRewardRoute = 2;
    static constexpr int kRewardStoreRoute = 3;

    // What the rewarded video being shown pays for: 2 doubles the level reward, 1 pays the
    // vehicle selection's coin offer, 3 a pack of the reward store. It keeps its value until
    // the next request sets it.
    inline static int watchvideo = 0;

    // Set by the level scene's Next button: the menu opens straight at the level selection, and
    // clears it.
    inline static bool nextbtn = false;
};

}  // namespace shared
