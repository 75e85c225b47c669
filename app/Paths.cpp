/*
 * Both folders are fixed by macros when the program is built.
 */
#include "app/Paths.h"

namespace app {

std::filesystem::path DataDir() {
    return TT_DATA_DIR;
}

std::filesystem::path AssetDir() {
    return TT_ASSET_DIR;
}

}  // namespace app
