/*
 * Turns a recorded run into poses, one set per physics step, and moves a tinted copy of its
 * vehicle through them. SceneLoading picks the run; when tracks_ has no poses for it, the loading
 * scene is handed to the replay player, BeforeFixedStep samples that playing and then leaves it,
 * so that the level loads again. SceneLoaded builds the ghost's objects once the poses are there,
 * and Render places them by steps_. tracks_ outlives scene loads, while the followed parts, the
 * ghost's parts and the step count start anew in each SceneLoaded.
 */
#include "app/GhostRace.h"

#include <algorithm>
#include <numeric>

#include "app/LevelInPlay.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ProgressKeys.h"
#include "replay/GameVersion.h"
#include "replay/GhostView.h"
#include "replay/ReplayMode.h"
#include "replay/ReplayStore.h"

namespace app {
namespace {

// The ghost is drawn over the level's ground and set pieces and under the player's vehicle:
// its parts keep their order among themselves within these.
constexpr int kLowestGhostOrder = 4;
// Orders 4 to 7 in all, however many parts the vehicle has.
constexpr int kGhostOrders = 4;
// A bluish tint, as ghosts are drawn.
constexpr engine::Color kGhostTint{0.75f, 0.9f, 1.f, GhostRace::kGhostAlpha};

// Climbs from the part to the root, putting each name in front: a Wheel under Body gives
// "Body/Wheel". The root itself gives an empty path.
std::string PathBelow(const engine::Object& root, const engine::Object& part) {
    std::string path;
    for (const engine::Object* o = &part; o && o != &root; o = o->Parent())
        path = path.empty() ? o->Name() : o->Name() + "/" + path;
    return path;
}

// Depth first, a parent before its children. An inactive object ends the search below it, but one
// without a visible sprite is only left out itself and its children are still searched.
void Collect(engine::Object& object, std::vector<engine::Object*>& out) {
    if (!object.ActiveInHierarchy())
        return;
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        sprite && sprite->Enabled() && sprite->sprite)
        out.push_back(&object);
    for (engine::Object* child : object.Children())
        Collect(*child, out);
}

// Bike runs are not looked up for vehicle 0.
std::vector<int> VehiclesOf(replay::Flow flow) {
    return flow == replay::Flow::Bike ? std::vector<int>{1, 2, 3} : std::vector<int>{0, 1, 2, 3};
}

}  // namespace

GhostRace::GhostRace(std::filesystem::path dataDir, const ReplayRecorder& recorder,
                     ReplayPlayer& player, std::optional<replay::Replay> forced)
    : fingerprints_(std::move(dataDir)),
      recorder_(recorder),
      player_(player),
      forced_(std::move(forced)) {}

// Level, vehicle, seed, time and length together: a later run of the same level and vehicle gets
// its own entry in tracks_ instead of replacing the older one's poses.
GhostRace::RunKey GhostRace::KeyOf(const replay::Replay& run) {
    return {static_cast<int>(run.level.flow),
            run.level.mode,
            run.level.level,
            run.level.vehicle,
            run.seed,
            run.recordedAt,
            run.runSteps};
}

// Also null while a ghost is chosen but its run is still being sampled, since tracks_ gets the
// entry only at the end.
const replay::PoseTrack* GhostRace::GhostTrack() const {
    if (!ghost_)
        return nullptr;
    const auto it = tracks_.find(*ghost_);
    return it != tracks_.end() ? &it->second.poses : nullptr;
}

std::optional<replay::Replay> GhostRace::GhostFor(engine::Engine& engine,
                                                  const replay::LevelId& level) {
    const auto sameLevel = [&level](const replay::LevelId& other) {
        return other.flow == level.flow && other.mode == level.mode && other.level == level.level;
    };
    // The forced run is matched by level alone, whatever the vehicle, and skips the profile switch
    // and the checks made on stored runs below.
    if (forced_ && sameLevel(forced_->level))
        return forced_;
    // A profile without the key counts as on.
    if (engine.Profile().GetInt(game::kGhostKey, 1) == 0 || !recorder_.Store())
        return std::nullopt;
    std::optional<replay::Replay> best;
    for (const int vehicle : VehiclesOf(level.flow)) {
        replay::LevelId id = level;
        id.vehicle = vehicle;
        std::optional<replay::Replay> run = recorder_.Store()->Best(id);
        // The poses come from playing the run again, so it has to be a finished one, made by this
        // game version on a level whose fingerprint is still the same.
        if (!run || run->outcome != replay::Outcome::Finish ||
            run->gameVersion != replay::GameVersion() || run->fingerprint != fingerprints_.Of(id))
            continue;
        // This vehicle's own best first, else the fastest on the level.
        if (vehicle == level.vehicle)
            return run;
        // With 900 steps for vehicle 1 and 850 for vehicle 3, the 850 wins; but a player on
        // vehicle 2 with an own best of 1000 gets that one. On equal steps the lower vehicle
        // number stays.
        if (!best || run->runSteps < best->runSteps)
            best = std::move(run);
    }
    return best;
}

void GhostRace::SceneLoading(engine::Engine& engine, int buildIndex) {
    if (replay::ReplayMode::playing)
        return;  // a replay being watched, or the ghost's own run played unseen
    // Cleared only past the check above: a load made while a replay plays must not drop the choice
    // that the unseen run is being sampled for.
    ghost_.reset();
    unseen_.reset();
    const std::optional<replay::LevelId> level = LevelLoading(engine, buildIndex);
    if (!level)
        return;
    std::optional<replay::Replay> run = GhostFor(engine, *level);
    if (!run)
        return;
    ghost_ = KeyOf(*run);
    // Poses already kept, from an unseen playing or from the player's own driving, leave this load
    // to the player.
    if (tracks_.count(*ghost_))
        return;
    // This load plays the ghost's run instead, unseen, to the end of its recording.
    unseen_ = std::move(run);
    player_.Play(engine, *unseen_, ReplayPlayer::Start::InLoadingScene);
    player_.Seek(engine, player_.Length());
}

void GhostRace::SceneLoaded(engine::Engine& engine) {
    // Has to come before playerTrack_ is emptied below, as it copies the finished run's poses from
    // there.
    KeepNewBest();
    steps_ = 0;
    followed_.clear();
    followedRoot_ = nullptr;
    ghostParts_.clear();
    replay::GhostView::Current() = {};
    // A replay the player is watching sets the playing flag too; unseen_ is what marks the ghost's
    // own run.
    followingUnseen_ = replay::ReplayMode::playing && unseen_ && player_.Active();
    if (followingUnseen_) {
        unseenTrack_ = {};
        return;
    }
    playerTrack_ = {};
    if (!replay::ReplayMode::playing && GhostTrack() && LevelInPlay(engine))
        BuildGhost(engine);
}

void GhostRace::KeepNewBest() {
    const std::optional<replay::Replay>& last = recorder_.LastRun();
    if (!last || !recorder_.LastRunIsBest() || playerTrack_.poses.Empty())
        return;
    const RunKey key = KeyOf(*last);
    // LastRun can still be the same run at a later scene load, when playerTrack_ may hold another
    // attempt. Without this check those poses would be filed under the older run's key.
    if (keptBest_ == key)
        return;
    keptBest_ = key;
    Track& kept = tracks_[key] = playerTrack_;
    // Samples are taken before each step, so a run of 600 steps has 601: the start and one after
    // every step. What was sampled after the run's end is cut off.
    kept.poses.Truncate(last->steps.size() + 1);
}

// Leaves followed_ empty when there is no vehicle yet, which makes BeforeFixedStep try again at
// the next step. The set of parts is fixed here; parts that become active later are not followed.
void GhostRace::Follow(engine::Engine& engine, Track& into) {
    engine::Object* root = VehicleInPlay(engine);
    if (!root)
        return;
    std::vector<engine::Object*> parts;
    Collect(*root, parts);
    // The vehicle itself leads, drawn or not: it is what progress is measured by.
    if (parts.empty() || parts.front() != root)
        parts.insert(parts.begin(), root);
    std::vector<std::string> paths;
    into.looks.clear();
    for (engine::Object* part : parts) {
        paths.push_back(PathBelow(*root, *part));
        PartLook look;
        // Only the root, put in front above, can lack a renderer. Its look then has no sprite, and
        // BuildGhost gives that part nothing to draw.
        if (const auto* sprite = part->GetComponent<engine::SpriteRenderer>()) {
            look.sprite = sprite->sprite;
            look.color = sprite->color;
            look.flipX = sprite->flipX;
            look.flipY = sprite->flipY;
            look.sortingLayer = sprite->sortingLayer;
            look.orderInLayer = sprite->orderInLayer;
        }
        look.scale = part->LossyScale();
        into.looks.push_back(std::move(look));
        followed_.emplace_back(part);
    }
    // Paths, looks and followed_ share one index per part. Sample, BuildGhost and Render pair them
    // by it, so their order must stay the same.
    into.poses = replay::PoseTrack(std::move(paths));
    followedRoot_ = root;
}

void GhostRace::Sample(Track& into) {
    std::vector<replay::PartPose>& poses = sampled_;
    poses.clear();
    for (const auto& handle : followed_) {
        const engine::Object* part = handle.Get();
        // A destroyed part still takes its place with a default pose, or the poses after it would
        // move to the wrong parts.
        if (!part) {
            poses.push_back({});
            continue;
        }
        const engine::Vec2 at = part->Position();
        poses.push_back({at.x, at.y, part->Rotation(), part->ActiveInHierarchy()});
    }
    const engine::Object* root = followedRoot_.Get();
    into.poses.Add(poses, root ? root->Position().x : into.poses.ProgressAt(into.poses.Steps()));
}

void GhostRace::BeforeFixedStep(engine::Engine& engine) {
    // A replay being watched is followed into neither track, and so does not advance steps_
    // either.
    Track* into = followingUnseen_                                        ? &unseenTrack_
                  : (!replay::ReplayMode::playing && LevelInPlay(engine)) ? &playerTrack_
                                                                          : nullptr;
    if (!into)
        return;
    if (followed_.empty())
        Follow(engine, *into);
    if (followed_.empty())
        return;
    Sample(*into);
    ++steps_;
    // Every step of the ghost's recording followed: the level again, for the player.
    if (followingUnseen_ && static_cast<std::size_t>(steps_) > unseen_->steps.size()) {
        // The poses are stored and the unseen state cleared before Leave, so the load that follows
        // finds the track and does not play the run again.
        tracks_[*ghost_] = std::move(unseenTrack_);
        followingUnseen_ = false;
        unseen_.reset();
        player_.Leave(engine, engine.ActiveSceneName());
    }
}

void GhostRace::BuildGhost(engine::Engine& engine) {
    const Track& track = tracks_.at(*ghost_);
    engine::Object& root = engine.CreateObject("Ghost");
    // The parts in the order they are drawn, so that parts sharing a ghost order keep it.
    std::vector<std::size_t> byOrder(track.looks.size());
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::stable_sort(byOrder.begin(), byOrder.end(), [&track](std::size_t a, std::size_t b) {
        return track.looks[a].orderInLayer < track.looks[b].orderInLayer;
    });
    // Indexed like the recorded parts and not by drawing rank, because Render matches
    // ghostParts_[i] with poses[i].
    ghostParts_.assign(track.looks.size(), {});
    for (std::size_t rank = 0; rank < byOrder.size(); ++rank) {
        const std::size_t i = byOrder[rank];
        const PartLook& look = track.looks[i];
        // The parts hang flat under the ghost's root, not nested as in the vehicle, so the overall
        // scale taken by Follow can serve as the local one.
        engine::Object& part = engine.CreateObject(track.poses.Parts()[i], &root);
        part.SetLocalScale(look.scale);
        if (look.sprite) {
            auto& sprite = part.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = look.sprite;
            sprite.color = look.color * kGhostTint;
            sprite.flipX = look.flipX;
            sprite.flipY = look.flipY;
            sprite.sortingLayer = look.sortingLayer;
            // Spreads the ranks evenly over the ghost's orders. With 10 parts, ranks 0 to 2 get
            // order 4, rank 3 gets 4 + 12 / 10 = 5, and rank 9 gets 4 + 36 / 10 = 7.
            sprite.orderInLayer =
                kLowestGhostOrder + static_cast<int>(rank * kGhostOrders / byOrder.size());
        }
        ghostParts_[i] = &part;
    }
}

void GhostRace::Render(engine::Engine& engine) {
    const replay::PoseTrack* ghost = GhostTrack();
    if (ghostParts_.empty() || !ghost)
        return;
    const auto step = static_cast<std::size_t>(steps_);
    // Without poses for this step the parts stay where they were last put.
    if (const replay::PartPose* poses = ghost->PosesAt(step))
        for (std::size_t i = 0; i < ghostParts_.size(); ++i)
            if (engine::Object* part = ghostParts_[i].Get()) {
                part->SetActive(poses[i].shown);
                part->SetPositionAndRotation({poses[i].x, poses[i].y}, poses[i].rotation);
            }
    replay::GhostView& view = replay::GhostView::Current();
    view.racing = true;
    // Index 0 is the vehicle itself, which Follow puts first.
    if (const replay::PartPose* poses = ghost->PosesAt(step))
        view.x = poses[0].x;
    // The gap stands still once the player's run is decided.
    if (steps_ > 0 && StandingInPlay(engine).outcome == replay::Outcome::None)
        view.gapSeconds = replay::GapInSteps(playerTrack_.poses, *ghost, step - 1) *
                          engine.GetTime().fixedDeltaTime;
}

}  // namespace app
