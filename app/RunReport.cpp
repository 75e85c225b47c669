/*
 * Gathers the state the engine holds at the moment of the call into one JSON object and writes it
 * to a file. BuildRunReport draws on the run record, the profile and whichever systems are
 * registered, and changes none of the run's figures. WriteRunReport calls it, serialises the
 * result and passes the text on for writing.
 */
#include "app/RunReport.h"

#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/ProfileStore.h"
#include "engine/core/SafeOutput.h"
#include "engine/core/Time.h"
#include "game/RunRecord.h"
#include "replay/ReplayMode.h"
#include "sdk/Analytics.h"
#include "sdk/ads/AdServices.h"
#include "template/RideRecord.h"

namespace app {

// The main fields are there in every report, while ride, replay and frameStats are added at the
// end only when there is something to tell. Whoever reads the file must allow for those three
// being absent.
engine::Json BuildRunReport(engine::Engine& engine) {
    const game::RunRecord& run = game::RunRecord::Of(engine);
    engine::ProfileStore& profile = engine.Profile();
    engine::Json changed = engine::Json::object();
    // Stores the value each key has now, not the amount it changed by.
    for (const std::string& key : profile.WrittenKeys())
        changed[key] = profile.GetInt(key);
    // Stays an empty array when no analytics system is registered, so the field itself is never
    // missing. The ads below work the same way.
    engine::Json events = engine::Json::array();
    if (const auto* analytics = engine.GetSystem<sdk::Analytics>())
        for (const sdk::ProgressionEvent& e : analytics->Events())
            events.push_back({{"status", sdk::ToString(e.status)},
                              {"progression", e.progression},
                              {"gameTime", e.gameTime}});
    engine::Json ads = engine::Json::array();
    if (const auto* services = engine.GetSystem<sdk::ads::AdServices>())
        for (const sdk::ads::AdEventRecord& e : services->Events())
            ads.push_back({{"format", sdk::ads::ToString(e.slot.format)},
                           {"network", sdk::ads::ToString(e.slot.network)},
                           {"unit", e.slot.unit},
                           {"event", e.event},
                           {"detail", e.detail},
                           {"gameTime", e.gameTime}});
    // Most values were stored in the record during the run, but coinsAtEnd is read from the
    // profile now, so it includes whatever changed the coins since. For gameSeconds, an engine
    // time of 95 with 35 unseen seconds gives 60.
    engine::Json report = {
        {"flatLevel", run.flatLevel},
        {"mode", run.mode},
        {"vehicle", run.vehicle},
        {"outcome", run.outcome},
        {"cause", run.cause},
        {"seconds", run.outcomeTime},
        // The run clock, from "Go" to the finish line or the failure.
        {"runSeconds", run.runSeconds},
        {"runSteps", run.runSteps},
        {"newBest", run.newBest},
        {"medal", run.medal},
        {"coinsAtStart", run.coinsAtStart},
        {"coinsAtEnd", profile.GetInt("Coins")},
        {"fuelLeft", run.fuelLeft},
        {"reachedX", run.reachedX},
        {"profileChanges", changed},
        {"analytics", events},
        {"ads", ads},
        {"panelsShown", run.panelsShown},
        {"coinPickups", run.coinPickups},
        {"scene", engine.ActiveSceneName()},
        // The game seen: a ghost's run played unseen while its level loaded is left out.
        {"gameSeconds", engine.GetTime().time - replay::ReplayMode::unseenGameSeconds},
    };
    // A ride of the bike flow's levels.
    if (const bikeflow::RideRecord& ride = bikeflow::RideRecord::Of(engine); !ride.scene.empty())
        report["ride"] = {{"scene", ride.scene},          {"outcome", ride.outcome},
                          {"seconds", ride.seconds},      {"clock", ride.clock},
                          {"score", ride.score},          {"bestScore", ride.bestScore},
                          {"totalScore", ride.totalScore}};
    // The recorder sets this path when it keeps a run, so a run still being recorded is not named
    // here until the recorder's Finish has been called; before that, the path is an earlier run's
    // or empty.
    if (const auto* recorder = engine.GetSystem<ReplayRecorder>();
        recorder && !recorder->LastRunFile().empty())
        report["replay"] = recorder->LastRunFile().string();
    // Added only when the engine has kept the time of every frame, which the median and
    // percentiles are summarised from.
    if (engine.Frames().KeepsEveryFrame()) {
        const engine::FrameTimes::Summary frames = engine.Frames().Summarize();
        report["frameStats"] = {{"frames", frames.frames},
                                {"medianMs", frames.medianMs},
                                {"p95Ms", frames.p95Ms},
                                {"p99Ms", frames.p99Ms},
                                {"cpuMsPerFrame", frames.cpuMsPerFrame},
                                {"firstFrameAt", frames.firstFrameAt}};
    }
    return report;
}

// The dump indents by two spaces and leaves non-ASCII text unescaped. Its replace handler swaps
// invalid UTF-8 for the replacement character, where the default handler would throw and no report
// would be written.
bool WriteRunReport(engine::Engine& engine, const std::filesystem::path& file) {
    // A key given on the command line may be any bytes; the report stays valid JSON.
    const std::string text =
        BuildRunReport(engine).dump(2, ' ', false, engine::Json::error_handler_t::replace) + '\n';
    std::string why;
    if (!engine::WriteOutputFile(file, text, why)) {
        engine::Log::ErrorLine("cannot write the run report: ", why);
        return false;
    }
    return true;
}

}  // namespace app
