#include "app/CommandLine.h"

#include <charconv>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    return "Usage: torquetrail [options]\n"
           "  --help             show this text\n"
           "  --headless         run without a window or audio device, on a virtual clock\n"
           "  --scene INDEX|NAME start in this scene of the build table (default: 0)\n"
           "  --frames N         stop after N frames\n"
           "  --profile FILE     keep the player profile in FILE\n"
           "  --seed N           seed the random numbers for a repeatable run\n";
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
        } else {
            result.error = "unknown option '" + arg + "'";
            break;
        }
    }
    return result;
}

}  // namespace app
