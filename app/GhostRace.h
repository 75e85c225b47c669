#pragma once
// The ghost: while a level is played, a kept run of it (the best with this vehicle, else the
// level's best with any vehicle; or the run given with --ghost) drives beside the player as a
// translucent copy of its vehicle and rider, where that run's vehicle was after as many physics
// steps as the player's run has taken. It is only drawn: it touches nothing and changes nothing.
// The HUD is told the gap to it (replay::GhostView).
//
// Its poses come from playing the kept run once, unseen, in the place of the level as it loads;
// the level then loads again for the player. The player's own run is followed the same way, so
// a new best is the next ghost without that. The profile key "Ghost" at 0 turns it off.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/System.h"
#include "engine/core/Weak.h"
#include "replay/LevelFingerprint.h"
#include "replay/PoseTrack.h"
#include "replay/Replay.h"

namespace engine {
class Sprite;
}

namespace app {

class ReplayPlayer;
class ReplayRecorder;

class GhostRace final : public engine::System {
  public:
    // How the ghost stands out from the player's vehicle.
    static constexpr float kGhostAlpha = 0.45f;

    // `forced`: the run given with --ghost, raced in its level instead of the kept best.
    GhostRace(std::filesystem::path dataDir, const ReplayRecorder& recorder, ReplayPlayer& player,
              std::optional<replay::Replay> forced);

    // The poses of the ghost being raced; null while there is none.
    const replay::PoseTrack* GhostTrack() const;
    // The player's run so far, followed the same way.
    const replay::PoseTrack& PlayerTrack() const { return playerTrack_.poses; }

    void SceneLoading(engine::Engine& engine, int buildIndex) override;
    void SceneLoaded(engine::Engine& engine) override;
    void BeforeFixedStep(engine::Engine& engine) override;
    void Render(engine::Engine& engine) override;

  private:
    // How one drawn part of a vehicle looks, taken from the run that was followed.
    struct PartLook {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Color color;
        bool flipX = false;
        bool flipY = false;
        std::string sortingLayer;
        int orderInLayer = 0;
        engine::Vec2 scale{1.f, 1.f};
    };
    struct Track {
        replay::PoseTrack poses;
        std::vector<PartLook> looks;
    };
    // A run by who and when it was driven.
    using RunKey = std::tuple<int, int, int, int, std::uint64_t, std::int64_t, int>;
    static RunKey KeyOf(const replay::Replay& run);

    // The run to race in `level`, if there is one.
    std::optional<replay::Replay> GhostFor(engine::Engine& engine, const replay::LevelId& level);
    // Starts following the vehicle in play into `into`.
    void Follow(engine::Engine& engine, Track& into);
    void Sample(Track& into);
    void BuildGhost(engine::Engine& engine);
    void KeepNewBest();

    replay::LevelFingerprints fingerprints_;
    const ReplayRecorder& recorder_;
    ReplayPlayer& player_;
    std::optional<replay::Replay> forced_;
    std::map<RunKey, Track> tracks_;

    // The ghost of the level in play, and the run of it being played unseen for its poses.
    std::optional<RunKey> ghost_;
    std::optional<replay::Replay> unseen_;
    Track unseenTrack_;
    bool followingUnseen_ = false;

    Track playerTrack_;
    std::vector<engine::Weak<engine::Object>> followed_;  // the parts of the vehicle followed
    std::vector<replay::PartPose> sampled_;               // one step's poses, kept to reuse
    engine::Weak<engine::Object> followedRoot_;
    std::vector<engine::Weak<engine::Object>> ghostParts_;
    int steps_ = 0;  // physics steps since the level scene loaded
    std::optional<RunKey> keptBest_;
};

}  // namespace app
