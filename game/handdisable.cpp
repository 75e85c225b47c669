#include "game/handdisable.h"

#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "game/ProgressKeys.h"

namespace game {

void handdisable::Start() {
    if (GetEngine().Profile().GetInt(LevelsUnlockedKey(0)) > kLevelsBeforeHintsGo) {
        Hide();
        return;
    }
    // A delayed call rather than a routine: it still comes if the hint's panel is hidden (the
    // pause) in the meantime.
    Invoke("Hide", static_cast<float>(time));
}

void handdisable::Hide() {
    GetObject().SetActive(false);
}

}  // namespace game
