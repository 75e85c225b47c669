/*
 * Turns the argument list into a ParseResult that holds the options read and, on a fault, an error
 * text. The options are declared to CLI11 with callbacks that write straight into the result's
 * options while CLI11 parses. A value reader returns its complaint as text, which becomes an
 * OptionError carrying the option's name; that error and CLI11's own end up as the result's error.
 * Rules between options run after all values are in, and arguments nobody claimed are looked at
 * last.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "engine/core/StdCompat.h"
#include "engine/render/Screenshot.h"

namespace app {
namespace {

// Takes the text only if the number fills it to the end: "12" passes, while "12x", an empty text,
// a leading space or plus sign, and a number too big for T all fail. `out` may have been written
// even on failure, as with "12x", so callers use it only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Whether `name` ends in `extension` (".png"), in any case.
bool HasExtension(const std::string& name, std::string_view extension) {
    // The name must be longer than the extension, so ".png" alone is refused. This also keeps the
    // backward comparison inside the name.
    return name.size() > extension.size() &&
           std::equal(extension.rbegin(), extension.rend(), name.rbegin(), [](char a, char b) {
               // Only the name's letter is lowered, so callers must pass the extension in lower
               // case. The cast is needed because tolower is undefined for negative char values.
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// The usage text: each option's help beside its name, wrapped to 80 columns.
class UsageFormatter : public CLI::Formatter {
  public:
    // Sets both the column CLI11 starts the help at and the width left for wrapping, 80 - 30 = 50,
    // so the two stay in step.
    static constexpr std::size_t kNameColumn = 30;
    static constexpr std::size_t kLineWidth = 80;

    UsageFormatter() { column_width(kNameColumn); }

    // Refills the help word by word, so the spacing and line breaks of the description itself are
    // not kept.
    std::string make_option_desc(const CLI::Option* option) const override {
        std::istringstream words(option->get_description());
        std::string text, word;
        std::size_t line = 0;
        while (words >> word) {
            // The 1 is the space before the word: with 45 columns used, a 4-letter word makes 50
            // and fits, a 5-letter one makes 51 and starts a new line. A word longer than the
            // whole width gets a line to itself, uncut.
            if (line > 0 && line + 1 + word.size() > kLineWidth - kNameColumn) {
                text += '\n';
                line = 0;
            } else if (line > 0) {
                text += ' ';
                ++line;
            }
            text += word;
            line += word.size();
        }
        return text;
    }
};

// A fault of the command line in our words, naming the option.
class OptionError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A switch, `--name` alone.
void AddFlag(CLI::App& app, const std::string& names, bool& field, const std::string& help) {
    CLI::Option* flag = app.add_flag(names, field, help);
    // Captures the option pointer by value, since the check runs during the parse, long after this
    // function has returned. The option itself belongs to `app`.
    flag->check([flag](const std::string& value) -> std::string {
        // How CLI11 reads a switch given alone; it would take "--name=false" too.
        if (value != "true")
            throw OptionError(flag->get_name() + " takes no value, got '" + value + "'");
        return "";
    });
}

// What `read` says is wrong with an option's value ("needs ..."), reported after the option's
// name; empty when the value was taken.
using ValueReader = std::function<std::string(const std::string& value)>;

// An option with one value, as `--name VALUE` or `--name=VALUE`. Each occurrence is read as it
// comes, so a repeated option adds another value or replaces the earlier one, as `read` does,
// and the first bad value is the one reported.
void AddValue(CLI::App& app, const std::string& name, const std::string& valueName,
              const std::string& help, ValueReader read) {
    app.add_option_function<std::string>(
           name,
           [name, read](const std::string& value) {
               // The reader's text continues the name: `--frames=-3` is reported as "--frames
               // needs a whole number of frames, got '-3'".
               if (const std::string fault = read(value); !fault.empty())
                   throw OptionError(name + " " + fault);
           },
           help)
        ->type_name(valueName)
        ->trigger_on_parse();
}

// A reader that takes any text as it is, a later occurrence replacing the earlier. It keeps a
// reference, so the field must outlive the parse.
ValueReader Into(std::string& field) {
    return [&field](const std::string& value) {
        field = value;
        return std::string();
    };
}

// Splits at the first colon: "1.5:end.png" asks for end.png at 1.5 seconds. The shot joins the
// list only after every check, so a refused value adds nothing.
std::string ReadScreenshot(const std::string& value, std::vector<ScreenshotRequest>& shots) {
    const auto colon = value.find(':');
    ScreenshotRequest shot;
    if (colon == std::string::npos || !engine::ParseDecimal(value.substr(0, colon), shot.at))
        return "needs SECONDS:FILE, got '" + value + "'";
    shot.file = value.substr(colon + 1);
    // A name in the working directory, so a request cannot write anywhere else.
    if (!engine::IsPlainFileName(shot.file))
        return "needs a file name without folders, got '" + shot.file + "'";
    // Screenshots are PNG pictures, and their names say so.
    if (!HasExtension(shot.file, ".png"))
        return "needs a file name ending in .png, got '" + shot.file + "'";
    shots.push_back(std::move(shot));
    return "";
}

// Splits at the first equals sign, so "a=b=3" fails because "b=3" is no number. An empty key, as
// in "=3", is refused too.
std::string ReadSetting(const std::string& value, std::vector<ProfileSetting>& settings) {
    const auto equals = value.find('=');
    ProfileSetting setting;
    if (equals == std::string::npos || equals == 0 ||
        !ParseNumber(value.substr(equals + 1), setting.value))
        return "needs KEY=INT with a 32-bit integer, got '" + value + "'";
    setting.key = value.substr(0, equals);
    settings.push_back(std::move(setting));
    return "";
}

// Every option, in the order the usage text lists them, reading into `o`.
void DeclareOptions(CLI::App& app, Options& o) {
    // Removes CLI11's built-in help option, whose names would clash with the switch declared next.
    // Help then is an ordinary field for the caller to act on.
    app.set_help_flag();
    AddFlag(app, "-h,--help", o.help, "show this text");
    AddFlag(app, "--headless", o.headless,
            "run without a window or audio device, on a virtual clock, on a throwaway "
            "profile unless --profile names one");
    AddValue(app, "--scene", "INDEX|NAME", "start in this scene of the build table (default: 0)",
             [&o](const std::string& value) {
                 o.scene = value;
                 return std::string();
             });
    AddValue(app, "--frames", "N", "stop after N frames", [&o](const std::string& value) {
        std::int64_t n = 0;
        // A signed parse accepts "-1", hence the separate test; 0 is allowed.
        if (!ParseNumber(value, n) || n < 0)
            return "needs a whole number of frames, got '" + value + "'";
        o.frames = n;
        return std::string();
    });
    AddValue(app, "--profile", "FILE", "keep the player profile in FILE", Into(o.profile));
    AddValue(app, "--seed", "N", "seed the random numbers for a repeatable run",
             [&o](const std::string& value) {
                 std::uint64_t n = 0;
                 // The unsigned type makes the parse itself refuse a minus sign.
                 if (!ParseNumber(value, n))
                     return "needs a whole number, got '" + value + "'";
                 o.seed = n;
                 return std::string();
             });
    AddValue(app, "--input", "FILE", "play a JSON timeline of presses, releases and clicks",
             Into(o.inputTimeline));
    AddFlag(app, "--autopilot", o.autopilot,
            "let the built-in driver play the level; without --frames the run ends a few "
            "seconds after the outcome is shown");
    AddValue(app, "--report", "FILE", "write a JSON report of the run at exit", Into(o.report));
    AddValue(app, "--screenshot-at", "SECONDS:FILE",
             "save the frame at SECONDS of game time as FILE (a .png name in the working "
             "directory); may be repeated",
             [&o](const std::string& value) { return ReadScreenshot(value, o.screenshots); });
    AddValue(app, "--set", "KEY=INT",
             "write a profile key before the first scene starts; may be repeated",
             [&o](const std::string& value) { return ReadSetting(value, o.settings); });
    AddValue(app, "--ads", "FILE",
             "let the local ad server answer as the JSON file says (fill, latency and errors "
             "per ad unit, video length, remote settings); default: every ad fills after half "
             "a second",
             Into(o.adsFile));
    AddFlag(app, "--frame-stats", o.frameStats,
            "add the median, 95th and 99th percentile frame times and the CPU time per "
            "frame to the --report");
    AddFlag(app, "--uncapped", o.uncapped,
            "run frames as fast as they go, without the 60 fps limit");
    AddValue(app, "--renderer", "gpu|software",
             "draw with the GPU (SDL's accelerated renderer) or with the game's own software "
             "raster; by default the GPU where GL runs on one and the software raster where GL "
             "is software or missing",
             [&o](const std::string& value) {
                 // The match is exact, so "GPU" is refused. Without this option the painter keeps
                 // the default set in Options.
                 if (value == "gpu")
                     o.painter = engine::PainterChoice::Gpu;
                 else if (value == "software")
                     o.painter = engine::PainterChoice::Software;
                 else
                     return "needs gpu or software, got '" + value + "'";
                 return std::string();
             });
    AddValue(app, "--play", "FILE",
             "play the level file FILE (a level made in the editor) in the level scene",
             Into(o.playLevel));
    AddValue(app, "--edit", "FILE",
             "open the level file FILE in the editor; a file that is not there yet is made on the "
             "first save",
             Into(o.editLevel));
    AddValue(app, "--audio-out", "FILE",
             "record the headless run's sound (music, engine, coins, crash, clicks) into FILE, "
             "a .wav",
             [&o](const std::string& value) {
                 // Only the ending is checked, so unlike a screenshot's name this one may include
                 // folders.
                 if (!HasExtension(value, ".wav"))
                     return "needs a file name ending in .wav, got '" + value + "'";
                 o.audioOut = value;
                 return std::string();
             });
    AddValue(app, "--replay", "FILE",
             "watch a replay (a .ttreplay file) from its level's start; nothing of it reaches "
             "the profile",
             Into(o.replayFile));
    AddValue(app, "--ghost", "FILE", "race the run of a replay file as the ghost, in its level",
             Into(o.ghostFile));
    AddValue(app, "--verify-replay", "FILE",
             "play a replay headless as fast as it goes and print the outcome, time and coins "
             "it reproduces; exit 0 only when they are what the file claims (1 when not, 2 "
             "when it is refused)",
             Into(o.verifyFile));
    AddFlag(app, "--verbose", o.verbose,
            "print the log on standard output too (errors always go to standard error)");
    app.footer(
        "The log file of a window run: $XDG_STATE_HOME/torquetrail/torquetrail.log, by\n"
        "default ~/.local/state/torquetrail/torquetrail.log, added to by each run; a\n"
        "headless run keeps its log on the terminal. Ctrl+C ends a run cleanly.\n"
        "\n"
        "Example: scripts/play --scene mainmenu   starts the bike flow at its menu");

    // What one option asks of another, checked once every option is read.
    app.callback([&o] {
        // Tests the final fields rather than the order given, so --frame-stats may come before or
        // after --report.
        if (o.frameStats && o.report.empty())
            throw OptionError("--frame-stats needs --report FILE to write them to");
        // A window run plays through the speakers; only the silent mix of a headless run is
        // recorded.
        if (!o.audioOut.empty() && !o.headless)
            throw OptionError("--audio-out records a headless run: add --headless");
        // Any --scene counts here, even one that names the default scene.
        if (!o.replayFile.empty() && (o.scene || o.autopilot || !o.inputTimeline.empty()))
            throw OptionError(
                "--replay plays its own level with its own controls: leave out --scene, "
                "--autopilot and --input");
    });
}

// Serves a single parse: the callbacks write into result_, and Parse moves it out at the end.
class CommandLine {
  public:
    CommandLine() : app_("", "torquetrail") {
        app_.formatter(std::make_shared<UsageFormatter>());
        // Reported below in words of our own.
        app_.allow_extras();
        DeclareOptions(app_, result_.options);
    }

    ParseResult Parse(const std::vector<std::string>& args) {
        try {
            // CLI11 takes the arguments last first.
            std::vector<std::string> reversed(args.rbegin(), args.rend());
            app_.parse(reversed);
            // Reached only if the parse threw nothing, so a bad value is reported ahead of an
            // unknown option. Just the first leftover is named, and a stray word without dashes
            // counts as one.
            if (const std::vector<std::string> extras = app_.remaining(); !extras.empty())
                result_.error = "unknown option '" + extras.front() + "'";
        } catch (const OptionError& e) {
            result_.error = e.what();
        } catch (const CLI::ArgumentMismatch&) {
            // An option takes whatever follows it as its value, so only the last one can lack it.
            const std::string& last = args.back();
            // Without an equals sign, find gives npos and the whole argument is kept: a final
            // `--seed` gives "--seed needs a value".
            result_.error = last.substr(0, last.find('=')) + " needs a value";
        } catch (const CLI::ParseError& e) {
            // ArgumentMismatch is itself a ParseError, so this general handler has to come after
            // it.
            result_.error = e.what();
        }
        // After a fault, values read before it are still in the options, so the error must be
        // checked before they are used.
        return std::move(result_);
    }

    std::string Usage() const { return app_.help(); }

  private:
    // Declared before app_, so it outlives the callbacks that hold references into its options.
    ParseResult result_;
    CLI::App app_;
};

}  // namespace

// Built from a fresh parser that has read no arguments, so the text is the same whatever the
// command line was.
std::string UsageText() {
    return CommandLine().Usage();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    return CommandLine().Parse(args);
}

}  // namespace app
