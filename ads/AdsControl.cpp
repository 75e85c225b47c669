/*
 * Awake claims _instance when it is empty or already this component, and otherwise destroys the
 * newcomer's object.
 */
#include "ads/AdsControl.h"

#include "engine/core/Engine.h"

namespace ads {

void AdsControl::Awake() {
    auto& engine = GetEngine();
    if (_instance && _instance.Get() != this) {
        engine.Destroy(GetObject());
        return;
    }
    _instance = this;
    engine.DontDestroyOnLoad(GetObject());
}

}  // namespace ads
