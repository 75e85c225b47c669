/*
 * Works out a collision's points and relative velocity on first request, through the tracker that
 * is delivering it.
 */
#include "engine/physics/Collision2D.h"

#include "engine/physics/ContactTracker.h"

namespace engine {

void Collision2D::Fill() const {
    if (!filled_ && source_)
        source_->Fill();
}

const std::vector<ContactPoint2D>& Collision2D::Contacts() const {
    Fill();
    return contacts_;
}

Vec2 Collision2D::RelativeVelocity() const {
    Fill();
    return relativeVelocity_;
}

}  // namespace engine
