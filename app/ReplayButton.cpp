/*
 * Hands the last run kept by the recorder to the replay player, unless that run cannot be played
 * here.
 */
#include "app/ReplayButton.h"

#include "app/Paths.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "shared/SoundManager.h"

namespace app {

void ReplayButton::Watch() {
    engine::Engine& engine = GetEngine();
    const auto* recorder = engine.GetSystem<ReplayRecorder>();
    auto* player = engine.GetSystem<ReplayPlayer>();
    if (!recorder || !player || !recorder->LastRun())
        return;
    shared::SoundManager::PlayButtonClick();
    const replay::Replay& run = *recorder->LastRun();
    // Play makes no such check itself and swaps the profile before it loads the level, so a
    // refusal has to come first; it is logged and nothing else changes.
    if (const std::string refusal = ReplayPlayer::Refusal(engine.Project(), DataDir(), run);
        !refusal.empty()) {
        engine::Log::ErrorLine("The replay cannot be watched: ", refusal);
        return;
    }
    player->Play(engine, run);
}

}  // namespace app
