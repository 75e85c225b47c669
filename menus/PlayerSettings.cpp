/*
 * Each setter passes the player's choice straight to an engine system, and the quality index is
 * also kept in the profile so that a later run can apply it again.
 */
#include "menus/PlayerSettings.h"

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"

namespace menus {
namespace {
constexpr const char* kQualityKey = "QualityLevel";
constexpr int kMediumQuality = 1;
}  // namespace

int StoredQuality(engine::Engine& engine) {
    return engine.Profile().GetInt(kQualityKey, kMediumQuality);
}

void SetQuality(engine::Engine& engine, int level) {
    engine.Profile().SetInt(kQualityKey, level);
    engine.App().SetQualityLevel(level);
}

void ApplyStoredQuality(engine::Engine& engine) {
    const int level = StoredQuality(engine);
    // A stored -1, or 3 where the project has three levels, fails this test and never reaches the
    // engine.
    if (level >= 0 && level < engine.App().QualityLevelCount())
        engine.App().SetQualityLevel(level);
}

void SetListenerVolume(engine::Engine& engine, float volume) {
    if (auto* audio = engine.GetSystem<engine::Audio>())
        audio->SetMasterVolume(volume);
}

}  // namespace menus
