#pragma once
// The program's options, read from its command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderOutput.h"

namespace app {

// A frame to capture: at this many game seconds, into this file of the working directory.
struct ScreenshotRequest {
    double at = 0.0;
    std::string file;
};

// A profile key written before the first scene starts.
struct ProfileSetting {
    std::string key;
    int value = 0;
};

struct Options {
    bool help = false;
    bool headless = false;
    std::optional<std::string> scene;  // build index or name
    std::optional<std::int64_t> frames;
    std::string profile;
    std::optional<std::uint64_t> seed;
    std::string inputTimeline;  // a JSON file of presses, releases and clicks
    bool autopilot = false;
    std::string report;   // where to write the run report at exit
    std::string adsFile;  // how the local ad server answers (JSON); empty: every ad fills
    std::vector<ScreenshotRequest> screenshots;
    std::vector<ProfileSetting> settings;
    bool frameStats = false;  // frame time percentiles and CPU per frame in the report
    bool uncapped = false;    // no frame limiter and no vsync
    bool verbose = false;     // the log on standard output too
    std::string audioOut;     // a WAV file recording the headless run's mix
    std::string playLevel;    // a level file to play in the level scene
    std::string editLevel;    // a level file to open in the editor (made on the first save)
    std::string replayFile;   // a replay to watch
    std::string ghostFile;    // a replay to race as the ghost
    std::string verifyFile;   // a replay to verify headless
    // Who draws: by default the GPU where GL runs on one, our own raster otherwise.
    engine::PainterChoice painter = engine::PainterChoice::Automatic;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
