/*
 * Builds the headless engine that the core tests run on and keeps the journal its recording
 * components write to. MakeEngine feeds fixed project settings and options to the engine,
 * registers the two test component types, then empties the journal. The journal is one list for
 * the whole process, so a second engine made in the same test wipes the lines of the first and
 * shares the list from then on.
 */
#include "CoreFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Registry.h"

namespace coretest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::Describe(engine::TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label);
    t.Field("counter", &Recorder::counter);
    t.Field("partner", &Recorder::partner);
    t.Operation("Bump", &Recorder::Bump);
    t.Operation("Add", &Recorder::Add);
}

void Recorder::Note(const char* what) {
    // A recorder without a label goes by its object's name: on an object "O" it writes
    // "O:OnDestroy".
    Journal().push_back((label.empty() ? GetObject().Name() : label) + ":" + what);
}

engine::ProjectSettings TestProject() {
    // Tests pick scenes by their place in this list and count fixed steps from this time block. A
    // frame of 0.05 s stays below both the 0.1 s cap and the eight steps allowed.
    const engine::Json j = {
        {"scenes",
         {{{"name", "First"}, {"file", "scenes/first.json"}},
          {{"name", "Second"}, {"file", "scenes/second.json"}},
          {{"name", "Broken"}, {"file", "scenes/broken.json"}}}},
        {"tags", {"Untagged", "ground", "coin25"}},
        {"time", {{"fixedStep", 0.02}, {"maxStepsPerFrame", 8}, {"maxDeltaTime", 0.1}}},
        {"settings", {{"packageId", "com.example.test"}, {"links", {"https://example.com/a"}}}}};
    return engine::ProjectSettings::FromJson(j, "test project");
}

std::unique_ptr<engine::Engine> MakeEngine(double frameSeconds) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = TT_TEST_DATA_DIR;
    options.assetDir = TT_TEST_DATA_DIR;
    options.profilePath = ":memory:";
    options.seed = 7;
    // Time moves by a set amount per frame rather than with the wall clock, so step counts come
    // out the same on a slow machine.
    options.clock = std::make_unique<engine::VirtualClock>(frameSeconds);
    auto e = std::make_unique<engine::Engine>(TestProject(), std::move(options));
    // Registered before the engine is handed out, so callers can load scenes that use these types
    // straight away.
    e->GetRegistry().Add<Recorder>("Recorder");
    e->GetRegistry().Add<Ticker>("Ticker");
    Journal().clear();
    return e;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the very start, so "C:" picks "C:Awake" but not
    // "CoinShine:Start".
    for (const auto& line : Journal())
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    return out;
}

}  // namespace coretest
