#pragma once

namespace game {

// Values shared by both scenes for the whole run.
struct GlobalConstant {
    // What the rewarded video being shown pays for: 2 doubles the level reward, 1 pays the
    // vehicle selection's coin offer. It keeps its value until the next request sets it.
    inline static int watchvideo = 0;
};

}  // namespace game
