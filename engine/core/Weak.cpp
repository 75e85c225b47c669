/*
 * Creates the shared life token on first request, and on destruction empties it so that remaining
 * handles read null.
 */
#include "engine/core/Weak.h"

namespace engine {

Trackable::~Trackable() {
    if (token_) {
        token_->target = nullptr;
        if (--token_->refs == 0)
            delete token_;
    }
}

detail::LifeToken* Trackable::Token() const {
    // The count starts at 1 for the target's own reference.
    if (!token_)
        token_ = new detail::LifeToken{const_cast<Trackable*>(this), 1};
    return token_;
}

}  // namespace engine
