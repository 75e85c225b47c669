/*
 * Turns contact callbacks into writes of one flag; objects with other tags change nothing.
 */
#include "template/CheckForGround.h"

namespace bikeflow {

void CheckForGround::Sense(const engine::Object& other, bool touching) {
    const std::string& tag = other.Tag();
    if (tag == "ground" || tag == "loop" || tag == "box" || tag == "chain")
        isOnGround = touching;
}

}  // namespace bikeflow
