#pragma once
// Records every level run of either flow as it is played: the controls that reach the vehicle
// in each physics step, from the level start until the outcome panel comes up (or the level is
// left), with what the run claims. The finished recording goes to the replay store, when there
// is one: among the last runs, and as its level's best when it is the fastest finish.
// Replays being watched are not recorded.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "replay/LevelFingerprint.h"
#include "replay/Replay.h"
#include "replay/ReplayStore.h"

namespace app {

class ReplayRecorder final : public engine::System {
  public:
    // `store` empty: runs are recorded but kept nowhere.
    ReplayRecorder(std::filesystem::path dataDir, std::optional<replay::ReplayStore> store);

    // The latest run that was recorded to its end (its outcome shown, or the level left).
    const std::optional<replay::Replay>& LastRun() const { return last_; }
    // Where that run was kept; empty when it was kept nowhere.
    const std::filesystem::path& LastRunFile() const { return lastFile_; }
    bool LastRunIsBest() const { return lastIsBest_; }
    const std::optional<replay::ReplayStore>& Store() const { return store_; }

    // Keeps the run in progress as it stands (the program is ending).
    void Finish();

    void SceneLoaded(engine::Engine& engine) override;
    void BeforeFixedStep(engine::Engine& engine) override;
    void EndFrame(engine::Engine& engine) override;

  private:
    void Keep();

    replay::LevelFingerprints fingerprints_;
    std::optional<replay::ReplayStore> store_;
    std::optional<replay::Replay> recording_;
    std::optional<replay::Replay> last_;
    std::filesystem::path lastFile_;
    bool lastIsBest_ = false;
};

}  // namespace app
