/*
 * Turns presses, drags and keys into calls on the replay player, and each frame shows the player's
 * state on the bar. Position, speed and pause belong to the player; the bar itself remembers only
 * the drag and the time of its last seek. The player is fetched through Player, which gives null
 * when no replay is active, so it must be tested before use. A drag starts in OnPointerDown, is
 * followed in Update and ends in OnPointerUp, with StepAt turning the pointer's x into a step.
 */
#include "app/ReplayBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "app/LevelInPlay.h"
#include "app/ReplayPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/ProfileStore.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ProgressKeys.h"
#include "game/RunSummary.h"
#include "shared/GlobalConstant.h"

namespace app {
namespace {

// A drag seeks at most this often: going back re-simulates from the level start.
constexpr double kDragSeekSeconds = 0.12;

// The seconds appear in the text of a finish only; an open run gives an empty text.
std::string EndText(replay::Outcome outcome, double seconds) {
    switch (outcome) {
        case replay::Outcome::Finish:
            return "Finish! " + game::RunSummary::FormatTime(seconds);
        case replay::Outcome::Wreck:
            return "Wrecked";
        case replay::Outcome::OutOfFuel:
            return "Out of fuel";
        case replay::Outcome::Fall:
            return "Fell off";
        case replay::Outcome::None:
            break;
    }
    return {};
}

}  // namespace

void ReplayBar::Describe(engine::TypeBuilder<ReplayBar>& t) {
    t.Field("playPause", &ReplayBar::playPause);
    t.Field("playSprite", &ReplayBar::playSprite);
    t.Field("pauseSprite", &ReplayBar::pauseSprite);
    t.Field("speed", &ReplayBar::speed);
    t.Field("track", &ReplayBar::track);
    t.Field("fill", &ReplayBar::fill);
    t.Field("handle", &ReplayBar::handle);
    t.Field("time", &ReplayBar::time);
    t.Field("outcome", &ReplayBar::outcome);
    t.Field("retry", &ReplayBar::retry);
    t.Operation("TogglePause", &ReplayBar::TogglePause);
    t.Operation("NextSpeed", &ReplayBar::NextSpeed);
    t.Operation("Leave", &ReplayBar::Leave);
    t.Operation("Retry", &ReplayBar::Retry);
}

std::string ReplayBar::SpeedText(double speed) {
    char out[16];
    // %g leaves out trailing zeros, so 1.0 shows no decimals. A text longer than 15 characters
    // would be cut, not written past the buffer.
    std::snprintf(out, sizeof out, "%gx", speed);
    return out;
}

// Looked up anew for each use, because a replay can end between two calls.
ReplayPlayer* ReplayBar::Player() const {
    ReplayPlayer* player = GetEngine().GetSystem<ReplayPlayer>();
    return player && player->Active() ? player : nullptr;
}

void ReplayBar::Start() {
    // Decided once, when the bar starts; Retry asks MayRetry again before it acts.
    if (retry)
        retry->SetActive(MayRetry());
}

void ReplayBar::TogglePause() {
    if (ReplayPlayer* player = Player())
        player->SetPaused(!player->Paused());
}

void ReplayBar::NextSpeed() {
    ReplayPlayer* player = Player();
    if (!player)
        return;
    // The exact comparison works because the table's values lie within the player's speed limits
    // and so come back unchanged. From 1 the next is 2; from 4, or from a speed not in the table,
    // it is 0.25.
    const double* now = std::find(std::begin(kSpeeds), std::end(kSpeeds), player->Speed());
    const double* next =
        now == std::end(kSpeeds) || now + 1 == std::end(kSpeeds) ? kSpeeds : now + 1;
    player->SetSpeed(*next);
}

void ReplayBar::Leave() {
    ReplayPlayer* player = Player();
    if (!player)
        return;
    // Read before the player leaves, because leaving clears the run.
    const bool bike = player->Run().level.flow == replay::Flow::Bike;
    // The menu opens on the level selection, where the replay was most likely chosen from.
    if (!bike)
        shared::GlobalConstant::nextbtn = true;
    player->Leave(GetEngine(), bike ? "mainmenu" : "Menu");
}

// The player may drive the level of the replay when it is open to them; their own vehicle.
bool ReplayBar::MayRetry() const {
    const ReplayPlayer* player = Player();
    if (!player)
        return false;
    const replay::LevelId& level = player->Run().level;
    // The player's own profile is asked, since the engine's current one during a replay is a copy
    // made for it.
    const engine::ProfileStore* own = player->PlayerProfile();
    if (!own)
        return false;
    const engine::ProfileStore& profile = *own;
    // Bike level 1 is open from the start; a later one needs the key of the level before it, so
    // level 4 needs "level3".
    if (level.flow == replay::Flow::Bike)
        return level.level == 1 || profile.HasKey("level" + std::to_string(level.level - 1));
    // Mode 2 has no levels to unlock. In the other modes a stored 4 opens levels 0 to 4.
    return level.mode == 2 || level.level <= profile.GetInt(game::LevelsUnlockedKey(level.mode));
}

void ReplayBar::Retry() {
    ReplayPlayer* player = Player();
    if (!player || !MayRetry())
        return;
    // A copy, not a reference: leaving clears the run, and the level is still needed to pick the
    // scene.
    const replay::LevelId level = player->Run().level;
    engine::Engine& engine = GetEngine();
    // The empty name leaves the replay without opening a menu. It must come before the writes
    // below, because it puts the player's own profile back; earlier they would go into the
    // replay's copy and be lost.
    player->Leave(engine, "");
    if (level.flow == replay::Flow::Bike) {
        engine.LoadScene("level" + std::to_string(level.level));
        return;
    }
    engine.Profile().SetInt("Mode", level.mode);
    engine.Profile().SetInt("LevelNo", level.level);
    engine.LoadScene("Level");
}

std::optional<int> ReplayBar::StepAt(float x) const {
    const ReplayPlayer* player = Player();
    const auto* ui = GetEngine().GetSystem<engine::UiSystem>();
    if (!player || !ui || !track)
        return std::nullopt;
    const std::optional<SDL_FRect> rect = ui->ScreenRect(track->GetObject());
    // A track without width has no position to give, and would mean dividing by zero below.
    if (!rect || rect->w <= 0.f)
        return std::nullopt;
    // On a track that starts at 100 and is 400 wide, x = 200 gives 0.25, which is step 250 of a
    // 1000-step run. Positions beyond either end stick to the first or last step.
    const float fraction = std::clamp((x - rect->x) / rect->w, 0.f, 1.f);
    return static_cast<int>(std::lround(fraction * player->Length()));
}

void ReplayBar::SeekTo(float x) {
    ReplayPlayer* player = Player();
    if (const std::optional<int> step = StepAt(x); player && step)
        player->Seek(GetEngine(), *step);
    // Set even when no seek was possible, so the drag limit spaces out attempts as well.
    lastSeekAt_ = GetTime().realtimeSinceStartup;
}

void ReplayBar::OnPointerDown(const engine::PointerEvent& event) {
    // A new press takes the drag over from a pointer that was already dragging.
    dragging_ = event.pointerId;
    dragX_ = event.position.x;
    SeekTo(dragX_);
}

void ReplayBar::OnPointerUp(const engine::PointerEvent& event) {
    // Another pointer's release does not end the drag. The last seek below ignores the drag limit,
    // so the replay ends up where the finger was lifted.
    if (dragging_ != event.pointerId)
        return;
    dragging_.reset();
    SeekTo(event.position.x);
}

void ReplayBar::Update() {
    ReplayPlayer* player = Player();
    if (!player)
        return;
    engine::Engine& engine = GetEngine();
    if (const auto* input = engine.GetSystem<engine::Input>()) {
        if (input->GetKeyDown(engine::Key::Space))
            TogglePause();
        // At 0.02 s a step, five seconds are 250 steps.
        const int keyStep =
            static_cast<int>(std::lround(kKeySeekSeconds / GetTime().fixedDeltaTime));
        // Counting from a pending target lets quick presses add up: two presses of 250 steps at
        // step 100 aim for 600, not 350. Seek keeps the result within the run.
        if (input->GetKeyDown(engine::Key::Right))
            player->Seek(engine, player->SeekTarget().value_or(player->Step()) + keyStep);
        if (input->GetKeyDown(engine::Key::Left))
            player->Seek(engine, player->SeekTarget().value_or(player->Step()) - keyStep);
        if (input->GetKeyDown(engine::Key::Escape)) {
            // The run is gone after this, so the rest of Update, which reads it, must not follow.
            Leave();
            return;
        }
        if (dragging_)
            for (const engine::Touch& touch : input->Touches())
                if (touch.id == *dragging_)
                    dragX_ = touch.position.x;
    }
    // While dragging, the world follows the finger a few times a second.
    if (dragging_ && GetTime().realtimeSinceStartup - lastSeekAt_ >= kDragSeekSeconds &&
        StepAt(dragX_) != player->SeekTarget().value_or(player->Step()))
        SeekTo(dragX_);
    ShowPosition(*player);
}

// During a seek the handle and the time text can differ: the handle already stands at the target,
// while the time is the run clock of the world simulated so far.
void ReplayBar::ShowPosition(const ReplayPlayer& player) {
    engine::Engine& engine = GetEngine();
    const double step = GetTime().fixedDeltaTime;
    // Where the handle goes: under the finger while dragging, else where the replay is.
    const int shown = dragging_ ? StepAt(dragX_).value_or(player.Step())
                                : player.SeekTarget().value_or(player.Step());
    const float fraction = player.Length() > 0
                               ? std::clamp(static_cast<float>(shown) / player.Length(), 0.f, 1.f)
                               : 0.f;
    if (fill)
        fill->SetFillAmount(fraction);
    // The offset counts from the middle of the track: 0.25 on a track 400 wide gives -100.
    if (handle && track)
        handle->offset.x = (fraction - 0.5f) * track->size.x;
    const replay::Replay& run = player.Run();
    if (time)
        time->text = game::RunSummary::FormatTime(StandingInPlay(engine).runSteps * step) + " / " +
                     game::RunSummary::FormatTime(run.runSteps * step);
    if (speed)
        speed->text = SpeedText(player.Speed());
    // The button shows what a press will do, not the present state.
    if (playPause)
        playPause->sprite = player.Paused() ? playSprite : pauseSprite;
    if (outcome) {
        // The player forgets the outcome when the level starts again, so seeking back from the end
        // hides this text until the run is decided once more.
        const bool ended = player.Decided().has_value();
        outcome->GetObject().SetActive(ended);
        if (ended)
            outcome->text = EndText(player.Decided()->outcome, player.Decided()->runSteps * step);
    }
}

}  // namespace app
