#include "game/anim.h"

#include "engine/core/Engine.h"

namespace game {

void anim::OnEnable() {
    // Only the first enable is the collection; a later re-enable must not move it again.
    if (played_)
        return;
    played_ = true;
    engine::Object& self = GetObject();
    self.SetLocalPosition(self.LocalPosition() + engine::Vec2{-3.5f, 2.5f});
    StartRoutine(RemoveSoon());
}

engine::Routine anim::RemoveSoon() {
    co_await engine::Wait(0.25);
    GetEngine().Destroy(GetObject());
}

}  // namespace game
