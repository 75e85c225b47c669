/*
 * Hands out the version string the build defines as TT_GAME_VERSION.
 */
#include "replay/GameVersion.h"

namespace replay {

const char* GameVersion() {
    return TT_GAME_VERSION;
}

}  // namespace replay
