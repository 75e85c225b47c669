/*
 * Checks a replay by playing it through a private engine built for that one file. VerifyReplay
 * reads the file, sets up the engine and its systems, then runs frames until the player reports a
 * decision or the recording is used up. The standing it finds goes into a Verdict beside the
 * claim. ReportVerdict turns that Verdict into text and an exit status; a non-empty refusal means
 * that no comparison was made.
 */
#include "app/ReplayVerification.h"

#include <iostream>

#include "app/Components.h"
#include "app/Paths.h"
#include "app/ReplayPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/DataError.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/RunSummary.h"
#include "replay/ReplayFile.h"

namespace app {
namespace {

// As long as the engine lets a frame be, so each frame takes its most physics steps.
constexpr double kFrameSeconds = 0.1;

// The time is worked out from the step count, so 1500 steps of 0.02 s are formatted as 30 seconds.
// The flow only chooses the word after the last number.
std::string Describe(replay::Outcome outcome, int runSteps, int coins, replay::Flow flow,
                     double stepSeconds) {
    std::string text = replay::OutcomeName(outcome);
    text += " at " + game::RunSummary::FormatTime(runSteps * stepSeconds) + " (" +
            std::to_string(runSteps) + " steps), ";
    text += std::to_string(coins) + (flow == replay::Flow::Bike ? " points" : " coins");
    return text;
}

}  // namespace

// Each refusal returns early with matches still false, so callers must look at refusal before they
// read the result.
Verdict VerifyReplay(const std::filesystem::path& file, std::unique_ptr<engine::System> watcher) {
    // What the level says as it plays is of no use here; its errors are passed on.
    engine::LogCapture log;
    // Declared after the log and before the engine, so on every return it is destroyed after the
    // engine and before the log: errors captured during engine teardown are printed too, and the
    // lines still exist when read.
    struct PassErrors {
        engine::LogCapture& log;
        ~PassErrors() {
            for (const engine::LogLine& line : log.Lines())
                if (line.level == engine::LogLevel::Error)
                    std::cerr << line.text << "\n";
        }
    } passErrors{log};
    Verdict verdict;
    replay::Replay run;
    try {
        run = replay::ReadReplayFile(file);
    } catch (const replay::ReplayError& e) {
        verdict.refusal = e.what();
        return verdict;
    }
    // Copied before the later checks, so a run refused further down still carries its claim.
    verdict.claimed = run;
    engine::ProjectSettings project;
    try {
        project = engine::ProjectSettings::Load(DataDir() / "project.json");
    } catch (const engine::DataError& e) {
        verdict.refusal = e.what();
        return verdict;
    }
    engine::EngineOptions options;
    options.dataDir = DataDir();
    options.assetDir = AssetDir();
    options.headless = true;
    options.profilePath = engine::ProfileStore::kInMemory;
    // Time advances by a fixed amount per frame instead of by the machine's clock: with 0.02 s
    // steps, a 0.1 s frame covers about five of them.
    options.clock = std::make_unique<engine::VirtualClock>(kFrameSeconds);
    engine::Engine engine(std::move(project), std::move(options));
    RegisterComponents(engine.GetRegistry());
    auto owned = std::make_unique<ReplayPlayer>(DataDir(), nullptr);
    // Taken before ownership moves to the engine. The move leaves the object where it is, so the
    // reference holds as long as the engine does.
    ReplayPlayer& player = *owned;
    engine.AddSystem(std::move(owned));
    engine.AddSystem(std::make_unique<engine::Physics2D>(engine.Project()));
    // Never drawn and never heard: there for the pictures and sounds the level names.
    engine::RendererOptions render = engine::RendererOptions::FromProject(engine.Project(), true);
    render.drawOnlyForScreenshots = true;
    engine.AddSystem(std::make_unique<engine::Renderer>(engine, render));
    engine.AddSystem(std::make_unique<engine::Audio>(engine));
    if (watcher)
        engine.AddSystem(std::move(watcher));
    if (const std::string refusal = ReplayPlayer::Refusal(engine.Project(), DataDir(), run);
        !refusal.empty()) {
        verdict.refusal = file.string() + ": " + refusal;
        return verdict;
    }
    // Play gets its own copy, because run is compared with the result below. Start::Now makes a
    // failed scene load known here, before any frame runs.
    if (!player.Play(engine, run, ReplayPlayer::Start::Now)) {
        verdict.refusal = file.string() + ": " + replay::LevelName(run.level) + " does not load";
        return verdict;
    }
    const int end = player.Length();
    // With 500 recorded steps, a frame still runs at step 500 and the loop ends once the count is
    // past it. An empty recording therefore gets at least one frame, and the Active test ends the
    // loop if the replay is left early.
    while (!player.Decided() && player.Step() <= end && player.Active())
        engine.Frame();
    // A frame may take the replay a few steps past its recording: a run left open is judged
    // where its recording ended.
    const RunStanding standing =
        player.Decided().value_or(player.AtLastStep().value_or(StandingInPlay(engine)));
    verdict.outcome = standing.outcome;
    verdict.runSteps = standing.runSteps;
    verdict.coins = standing.coins;
    // Whole numbers are compared, never seconds, so there is no rounding to allow for: 1501 steps
    // against a claimed 1500 do not match.
    verdict.matches = verdict.outcome == run.outcome && verdict.runSteps == run.runSteps &&
                      verdict.coins == run.coins;
    verdict.stepSeconds = engine.GetTime().fixedDeltaTime;
    player.Leave(engine, "");
    return verdict;
}

int ReportVerdict(const std::filesystem::path& file, const Verdict& verdict, std::ostream& out,
                  std::ostream& errors) {
    // Tested first because a refused verdict also has matches false and would otherwise be printed
    // as a mismatch.
    if (!verdict.refusal.empty()) {
        errors << "torquetrail: " << verdict.refusal << "\n";
        return 2;
    }
    const replay::Replay& claimed = verdict.claimed;
    const double kStep = verdict.stepSeconds;
    out << file.string() << ": " << replay::LevelName(claimed.level) << " with "
        << (claimed.level.flow == replay::Flow::Bike ? "bicycle " : "vehicle ")
        << claimed.level.vehicle << "\n"
        << "  reproduced: "
        << Describe(verdict.outcome, verdict.runSteps, verdict.coins, claimed.level.flow, kStep)
        << "\n"
        << "  claimed:    "
        << Describe(claimed.outcome, claimed.runSteps, claimed.coins, claimed.level.flow, kStep)
        << "\n"
        << (verdict.matches ? "  verified\n" : "  DOES NOT MATCH\n");
    return verdict.matches ? 0 : 1;
}

}  // namespace app
