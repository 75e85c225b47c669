#pragma once
// Plays a recorded run again: its level scene is loaded on a copy of the player's profile and
// the recorded controls are put on the vehicle at the start of every physics step, where the
// run's own reached it, so the run happens again exactly. While it plays the level keeps its
// panels, analytics and ads to itself (replay::ReplayMode), nothing it does reaches the player's
// progress, and nothing is recorded. Leaving the replay's scene ends it and brings the player's
// profile back.
//
// Seeking re-simulates: forward from where it is, backward from the level start (the scene loads
// again); in a window the clock races through the steps without drawing them.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/LevelInPlay.h"
#include "engine/core/System.h"
#include "replay/Replay.h"

namespace engine {
class ProfileStore;
}

namespace app {

class ReplayClock;

class ReplayPlayer final : public engine::System {
  public:
    // `clock`: the window's clock, which the player slows, speeds, holds and races; null in a
    // headless run, whose frames already go as fast as they can.
    ReplayPlayer(std::filesystem::path dataDir, ReplayClock* clock);
    ~ReplayPlayer() override;

    // Why this game cannot play `run` ("this replay was recorded on another version of level
    // 7"); empty when it can.
    std::string Refusal(const engine::Engine& engine, const replay::Replay& run) const;
    // Starts `run` from its level's start; the scene loads at the end of this frame, or at once
    // with `now` (before the first frame), when a scene that does not load gives false. Refused
    // runs are not played: check Refusal first.
    bool Play(engine::Engine& engine, replay::Replay run, bool now = false);
    // Ends the replay, back on the player's own profile; `scene` loads next.
    void Leave(engine::Engine& engine, const std::string& scene);

    bool Active() const { return run_.has_value(); }
    const replay::Replay& Run() const { return *run_; }
    // Physics steps played since the level start.
    int Step() const { return step_; }
    int Length() const { return run_ ? static_cast<int>(run_->steps.size()) : 0; }
    // How the run stood at the first step that found it decided; empty while it is open.
    const std::optional<RunStanding>& Decided() const { return decided_; }
    // The step a seek is on its way to; empty when none is.
    std::optional<int> SeekTarget() const { return target_; }
    void Seek(engine::Engine& engine, int step);

    // 0.25 to 4 times as fast as the run was played; a window only.
    void SetSpeed(double speed);
    double Speed() const { return speed_; }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    void SceneLoaded(engine::Engine& engine) override;
    void BeforeFixedStep(engine::Engine& engine) override;
    void EndFrame(engine::Engine& engine) override;

  private:
    int SceneIndex(const engine::Engine& engine) const;
    void ApplyRate();
    void RestoreProfile(engine::Engine& engine);

    std::filesystem::path dataDir_;
    ReplayClock* clock_;
    std::optional<replay::Replay> run_;
    std::unique_ptr<engine::ProfileStore> playerProfile_;
    bool inScene_ = false;
    int step_ = 0;
    std::optional<int> target_;
    std::optional<RunStanding> decided_;
    double speed_ = 1.0;
    bool paused_ = false;
};

}  // namespace app
