/*
 * Turns trigger and collision events into the single flag isOnGround. Enter and stay events set it
 * and exit events clear it, all through TouchTag. The stay handlers matter as much as the enter
 * ones, because they restore the flag after one of two touched objects is left.
 */
#include "game/CheckGround.h"

#include <array>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

bool CheckGround::IsDrivable(std::string_view tag) {
    static constexpr std::array<std::string_view, 4> kDrivable = {"ground", "loop", "box", "chain"};
    for (std::string_view t : kDrivable)
        if (tag == t)
            return true;
    return false;
}

void CheckGround::TouchTag(std::string_view tag, bool touching) {
    // Other tags leave the flag as it was, even on exit.
    if (IsDrivable(tag))
        isOnGround = touching;
}

void CheckGround::OnTriggerEnter2D(engine::Collider2D& other) {
    TouchTag(other.GetObject().Tag(), true);
}
void CheckGround::OnTriggerStay2D(engine::Collider2D& other) {
    TouchTag(other.GetObject().Tag(), true);
}
void CheckGround::OnTriggerExit2D(engine::Collider2D& other) {
    TouchTag(other.GetObject().Tag(), false);
}
void CheckGround::OnCollisionEnter2D(const engine::Collision2D& collision) {
    TouchTag(collision.Tag(), true);
}
void CheckGround::OnCollisionStay2D(const engine::Collision2D& collision) {
    TouchTag(collision.Tag(), true);
}
void CheckGround::OnCollisionExit2D(const engine::Collision2D& collision) {
    TouchTag(collision.Tag(), false);
}

}  // namespace game
