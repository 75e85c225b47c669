#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/StdCompat.h"
#include "engine/render/Screenshot.h"

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Whether `name` ends in `extension` (".png"), in any case.
bool HasExtension(const std::string& name, std::string_view extension) {
    return name.size() > extension.size() &&
           std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

std::string UsageText() {
    return "Usage: torquetrail [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window or audio device, on a virtual clock,\n"
           "                     on a throwaway profile unless --profile names one\n"
           "  --scene INDEX|NAME start in this scene of the build table (default: 0)\n"
           "  --frames N         stop after N frames\n"
           "  --profile FILE     keep the player profile in FILE\n"
           "  --seed N           seed the random numbers for a repeatable run\n"
           "  --input FILE       play a JSON timeline of presses, releases and clicks\n"
           "  --autopilot        let the built-in driver play the level; without --frames\n"
           "                     the run ends a few seconds after the outcome is shown\n"
           "  --report FILE      write a JSON report of the run at exit\n"
           "  --screenshot-at SECONDS:FILE\n"
           "                     save the frame at SECONDS of game time as FILE (a .png name\n"
           "                     in the working directory); may be repeated\n"
           "  --set KEY=INT      write a profile key before the first scene starts; may be\n"
           "                     repeated\n"
           "  --ads FILE         let the local ad server answer as the JSON file says (fill,\n"
           "                     latency and errors per ad unit, video length, remote\n"
           "                     settings); default: every ad fills after half a second\n"
           "  --frame-stats      add the median, 95th and 99th percentile frame times and the\n"
           "                     CPU time per frame to the --report\n"
           "  --uncapped         run frames as fast as they go, without the 60 fps limit\n"
           "  --audio-out FILE   record the headless run's sound (music, engine, coins, crash,\n"
           "                     clicks) into FILE, a .wav\n"
           "  --replay FILE      watch a replay (a .ttreplay file) from its level's start;\n"
           "                     nothing of it reaches the profile\n"
           "  --ghost FILE       race the run of a replay file as the ghost, in its level\n"
           "  --verify-replay FILE\n"
           "                     play a replay headless as fast as it goes and print the\n"
           "                     outcome, time and coins it reproduces; exit 0 only when they\n"
           "                     are what the file claims (1 when not, 2 when it is refused)\n"
           "  --verbose          print the log on standard output too (it always goes to\n"
           "                     the log file; errors also to standard error)\n"
           "\n"
           "The log file: $XDG_STATE_HOME/torquetrail/torquetrail.log, by default\n"
           "~/.local/state/torquetrail/torquetrail.log. Ctrl+C ends a run cleanly.\n"
           "\n"
           "Example: scripts/play --scene mainmenu   starts the bike flow at its menu\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--scene") {
            if (!value(v))
                break;
            o.scene = v;
        } else if (arg == "--frames") {
            if (!value(v))
                break;
            std::int64_t n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                result.error = "--frames needs a whole number of frames, got '" + v + "'";
                break;
            }
            o.frames = n;
        } else if (arg == "--profile") {
            if (!value(v))
                break;
            o.profile = v;
        } else if (arg == "--seed") {
            if (!value(v))
                break;
            std::uint64_t n = 0;
            if (!ParseNumber(v, n)) {
                result.error = "--seed needs a whole number, got '" + v + "'";
                break;
            }
            o.seed = n;
        } else if (arg == "--input") {
            if (!value(o.inputTimeline))
                break;
        } else if (arg == "--autopilot") {
            o.autopilot = true;
        } else if (arg == "--report") {
            if (!value(o.report))
                break;
        } else if (arg == "--ads") {
            if (!value(o.adsFile))
                break;
        } else if (arg == "--screenshot-at") {
            if (!value(v))
                break;
            const auto colon = v.find(':');
            ScreenshotRequest shot;
            if (colon == std::string::npos || !engine::ParseDecimal(v.substr(0, colon), shot.at)) {
                result.error = "--screenshot-at needs SECONDS:FILE, got '" + v + "'";
                break;
            }
            shot.file = v.substr(colon + 1);
            // A name in the working directory, so a request cannot write anywhere else.
            if (!engine::IsPlainFileName(shot.file)) {
                result.error =
                    "--screenshot-at needs a file name without folders, got '" + shot.file + "'";
                break;
            }
            // Screenshots are PNG pictures, and their names say so.
            if (!HasExtension(shot.file, ".png")) {
                result.error =
                    "--screenshot-at needs a file name ending in .png, got '" + shot.file + "'";
                break;
            }
            o.screenshots.push_back(std::move(shot));
        } else if (arg == "--set") {
            if (!value(v))
                break;
            const auto equals = v.find('=');
            ProfileSetting setting;
            if (equals == std::string::npos || equals == 0 ||
                !ParseNumber(v.substr(equals + 1), setting.value)) {
                result.error = "--set needs KEY=INT with a 32-bit integer, got '" + v + "'";
                break;
            }
            setting.key = v.substr(0, equals);
            o.settings.push_back(std::move(setting));
        } else if (arg == "--replay") {
            if (!value(o.replayFile))
                break;
        } else if (arg == "--ghost") {
            if (!value(o.ghostFile))
                break;
        } else if (arg == "--verify-replay") {
            if (!value(o.verifyFile))
                break;
        } else if (arg == "--frame-stats") {
            o.frameStats = true;
        } else if (arg == "--uncapped") {
            o.uncapped = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--audio-out") {
            if (!value(o.audioOut))
                break;
            if (!HasExtension(o.audioOut, ".wav")) {
                result.error =
                    "--audio-out needs a file name ending in .wav, got '" + o.audioOut + "'";
                break;
            }
        } else {
            result.error = "unknown option '" + arg + "'";
            break;
        }
    }
    if (result.error.empty() && !o.replayFile.empty() &&
        (o.scene || o.autopilot || !o.inputTimeline.empty()))
        result.error =
            "--replay plays its own level with its own controls: leave out --scene, "
            "--autopilot and --input";
    if (result.error.empty() && o.frameStats && o.report.empty())
        result.error = "--frame-stats needs --report FILE to write them to";
    // A window run plays through the speakers; only the silent mix of a headless run is recorded.
    if (result.error.empty() && !o.audioOut.empty() && !o.headless)
        result.error = "--audio-out records a headless run: add --headless";
    return result;
}

}  // namespace app
