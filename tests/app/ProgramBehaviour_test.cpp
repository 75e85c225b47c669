// The program as a person running it sees it: what each command line does, what it prints and
// where, what it leaves behind, how it ends, and what a recording of its sound holds.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "RecordingFixture.h"

namespace {

namespace fs = std::filesystem;
using apptest::ProgramLaunch;
using apptest::ProgramResult;

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// is found twice in "aaa".
int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++n;
    return n;
}

class ProgramBehaviour : public testing::Test {
  protected:
    ProgramBehaviour() {
        // The process id and the test's name keep parallel runs apart. Leftovers under the same
        // name are cleared first, since several tests check that a file does not exist.
        dir_ = fs::temp_directory_path() /
               ("tt-behaviour-" + std::to_string(getpid()) + "-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        // The program's temporary folder has to exist before it starts, and LeftTemporaryFiles
        // needs it as well, because is_empty throws on a missing path.
        fs::create_directories(dir_ / "tmp");
    }
    ~ProgramBehaviour() override { fs::remove_all(dir_); }

    // The player's folders and the temporary one all inside `dir_`.
    ProgramResult Run(std::vector<std::string> args, std::vector<std::string> env = {},
                      ProgramLaunch launch = {}) {
        return RunIn(dir_, std::move(args), std::move(env), std::move(launch));
    }
    // The same in `dir`, which has a "tmp" folder, so that runs may go side by side.
    static ProgramResult RunIn(const fs::path& dir, std::vector<std::string> args,
                               std::vector<std::string> env, ProgramLaunch launch) {
        launch.args = std::move(args);
        launch.dir = dir;
        launch.env = std::move(env);
        launch.env.push_back("XDG_DATA_HOME=" + (dir / "data").string());
        launch.env.push_back("XDG_STATE_HOME=" + (dir / "state").string());
        launch.env.push_back("TMPDIR=" + (dir / "tmp").string());
        return apptest::RunProgram(launch);
    }

    bool LeftTemporaryFiles() const { return !fs::is_empty(dir_ / "tmp"); }
    nlohmann::json Report() const {
        return nlohmann::json::parse(std::ifstream(dir_ / "report.json"));
    }
    std::string ReportPath() const { return (dir_ / "report.json").string(); }

    fs::path dir_;
};

TEST_F(ProgramBehaviour, CommandLinesEndAsTheySayAndPrintOnlyWhatTheyShould) {
    struct Case {
        std::string what;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int exitCode;
        std::string errorSays;  // on standard error
        bool printsOnStdout;
    };
    const Case cases[] = {
        {"unknown scene",
         {"--headless", "--scene", "Nope"},
         {},
         2,
         "no scene 'Nope' in the build table; it has Splash (0), Menu (1), Level (2), mainmenu (3)",
         false},
        {"screenshot not a png",
         {"--headless", "--screenshot-at", "1:shot.jpg"},
         {},
         2,
         "--screenshot-at needs a file name ending in .png, got 'shot.jpg'",
         false},
        {"recording a window run",
         {"--audio-out", "run.wav"},
         {},
         2,
         "--audio-out records a headless run",
         false},
        {"no display",
         {"--scene", "Level"},
         {"DISPLAY=", "WAYLAND_DISPLAY="},
         2,
         "without a window: scripts/play --headless",
         false},
        {"malformed value",
         {"--headless", "--frames=ten"},
         {},
         2,
         "--frames needs a whole number of frames, got 'ten'\n\nUsage: torquetrail",
         false},
        {"quiet headless run",
         {"--headless", "--scene=Level", "--frames=60"},
         {},
         0,
         "headless run on a throwaway profile",
         false},
        {"verbose headless run",
         {"--headless", "--scene", "Level", "--frames", "60", "--verbose"},
         {},
         0,
         "",
         true},
    };
    for (const Case& c : cases) {
        const ProgramResult run = Run(c.args, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.errorSays), std::string::npos) << c.what << ": " << run.errors;
        EXPECT_EQ(!run.out.empty(), c.printsOnStdout) << c.what << ": " << run.out;
        EXPECT_FALSE(fs::exists(dir_ / "shot.jpg")) << c.what;
        if (c.exitCode == 0) {
            EXPECT_LE(Count(run.errors, "throwaway"), 1) << c.what << ": " << run.errors;
        }
        if (c.printsOnStdout) {
            EXPECT_NE(run.out.find("Remote settings fetched"), std::string::npos) << c.what;
        }
        // A script's run keeps its log on the terminal, out of the player's folders.
        EXPECT_FALSE(fs::exists(dir_ / "state")) << c.what;
    }
}

TEST_F(ProgramBehaviour, AHeadlessRunWithoutAProfileLeavesThePlayersProgressAlone) {
    const ProgramResult run = Run({"--headless", "--scene", "Level", "--frames", "60", "--set",
                                   "LevelNo=999", "--set", "Coins=5000", "--report", ReportPath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The report shows that the setting reached the run's profile, so the missing files below
    // don't just mean that nothing was set.
    EXPECT_EQ(Report()["profileChanges"]["Coins"], 5000);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "torquetrail" / "profile.db"));
    EXPECT_FALSE(fs::exists(dir_ / "data" / "torquetrail" / "analytics.jsonl"));
    EXPECT_FALSE(LeftTemporaryFiles()) << "the throwaway profile goes with the run";
}

// A throwaway run killed outright leaves its folder; the next one clears it away.
TEST_F(ProgramBehaviour, TheFolderOfAKilledThrowawayRunGoesWithTheNextRun) {
    ProgramLaunch killed;
    killed.signalAfterSeconds = 1.0;
    killed.signal = SIGKILL;
    killed.timeoutSeconds = 60.0;
    const ProgramResult run = Run({"--headless", "--scene", "Level"}, {}, killed);
    ASSERT_FALSE(run.hung);
    ASSERT_TRUE(LeftTemporaryFiles()) << "a killed run cannot clear up after itself";
    ASSERT_EQ(Run({"--headless", "--scene", "Level", "--frames", "10"}).exitCode, 0);
    EXPECT_FALSE(LeftTemporaryFiles());
}

TEST_F(ProgramBehaviour, TheAutopilotEndsTheRunShortlyAfterTheOutcomePanel) {
    ProgramLaunch launch;
    launch.timeoutSeconds = 120.0;
    const ProgramResult run = Run(
        {"--headless", "--scene", "Level", "--autopilot", "--report", ReportPath()}, {}, launch);
    // A run that was killed for its time has no exit code of its own, so this is checked first.
    ASSERT_FALSE(run.hung);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json report = Report();
    ASSERT_EQ(report["outcome"], "complete");
    // The panel comes after the outcome's two seconds of waits.
    const double panel = report["seconds"].get<double>() + 2.0;
    // The run has to last between 3 and 6 seconds beyond the panel. With an outcome at 30 seconds
    // the panel comes at 32, and the game must end between 35 and 38.
    EXPECT_GT(report["gameSeconds"].get<double>(), panel + 3.0);
    EXPECT_LT(report["gameSeconds"].get<double>(), panel + 6.0);
}

// However many signals `timeout` or a shell sends (`timeout` itself may send two), the run ends
// at the next frame with its report written.
TEST_F(ProgramBehaviour, SigintAndSigtermEndTheRunWithItsReportAndProfileClosed) {
    struct Case {
        std::string what;
        int signal;
        int count;
        std::vector<std::string> wrapper;
        int exitCode;
    };
    const Case cases[] = {
        {"Ctrl+C", SIGINT, 1, {}, 128 + SIGINT},
        {"SIGTERM", SIGTERM, 1, {}, 128 + SIGTERM},
        {"two SIGTERMs", SIGTERM, 2, {}, 128 + SIGTERM},
        {"two Ctrl+Cs", SIGINT, 2, {}, 128 + SIGINT},
        {"timeout 1", 0, 0, {"timeout", "1"}, 124},
    };
    // Every run at once, each in a folder of its own.
    std::vector<std::future<ProgramResult>> runs;
    for (const Case& c : cases) {
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir / "tmp");
        ProgramLaunch launch;
        launch.wrapper = c.wrapper;
        if (c.count > 0) {
            launch.signalAfterSeconds = 1.0;
            launch.signal = c.signal;
            launch.signalCount = c.count;
        }
        launch.timeoutSeconds = 60.0;
        // Without --frames this run would go on for ever.
        runs.push_back(
            std::async(std::launch::async, RunIn, dir,
                       std::vector<std::string>{"--headless", "--scene", "Level", "--verbose",
                                                "--report", (dir / "report.json").string()},
                       std::vector<std::string>{}, launch));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = dir_ / std::to_string(&c - cases);
        const ProgramResult run = runs[&c - cases].get();
        ASSERT_FALSE(run.hung);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        ASSERT_TRUE(fs::exists(dir / "report.json"));
        EXPECT_EQ(nlohmann::json::parse(std::ifstream(dir / "report.json"))["scene"], "Level");
        EXPECT_TRUE(fs::is_empty(dir / "tmp")) << "temporary files left behind";
        EXPECT_NE(run.out.find("Stopped by signal "), std::string::npos);
    }
}

// --- the recording ------------------------------------------------------------------------------

using apptest::Decibels;
using apptest::ReadWav;
using apptest::Recording;

TEST_F(ProgramBehaviour, ARecordedLevelRunHoldsTheEngineRisingWithTheThrottleAndEachCoinsClick) {
    std::ofstream(dir_ / "gas.json")
        << R"({"events": [{"at": 6.0, "key": "Right", "down": true}]})";
    const ProgramResult run =
        Run({"--headless", "--scene", "Level", "--set", "Sound=1", "--input", "gas.json",
             "--frames", "1200", "--audio-out", "run.wav", "--report", ReportPath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const Recording wav = ReadWav(dir_ / "run.wav");
    ASSERT_EQ(wav.rate, 44100);
    EXPECT_NEAR(double(wav.left.size()) / wav.rate, 20.0, 0.05);

    // The engine idles at its 40 Hz firing note through the countdown; held gas and the speed
    // it brings take it higher.
    EXPECT_EQ(wav.Loudest(35, 70, 3.0, 5.0), 40);
    EXPECT_GT(wav.Loudest(35, 70, 10.0, 12.0), 55);

    // The coin's bell (B5 then E6) starts with the pickup: nothing of it just before a pickup
    // that follows no other closely, and all of it right after.
    const std::vector<double> pickups = Report()["coinPickups"];
    ASSERT_FALSE(pickups.empty());
    auto bell = [&wav](double from, double to) {
        return wav.Power(987.77, from, to) + wav.Power(1318.51, from, to);
    };
    int heard = 0;
    for (std::size_t i = 0; i < pickups.size(); ++i) {
        const double at = pickups[i];
        if (i > 0 && at - pickups[i - 1] < 0.6)
            continue;
        EXPECT_GT(bell(at, at + 0.15), 100.0 * bell(at - 0.3, at - 0.05)) << "coin at " << at;
        ++heard;
    }
    EXPECT_GE(heard, 2);
}

// The mix, measured from recordings with the music or the effects turned down in the settings:
// the music bed; the engine idling and at cruise; the countdown's ticks and its start beep, each
// coin, the crash and a button's click, each less the engine under it. The engine sits under the
// music, every effect is heard over it, and none stands far above the others.
TEST_F(ProgramBehaviour, TheMixPutsTheEngineUnderTheMusicAndNoEffectFarAboveTheRest) {
    auto record = [&](const std::string& name, std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--set", "Sound=1", "--audio-out", name + ".wav",
                                 "--report", (dir_ / (name + ".json")).string()});
        const ProgramResult run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.errors;
        return std::pair{ReadWav(dir_ / (name + ".wav")),
                         nlohmann::json::parse(std::ifstream(dir_ / (name + ".json")))};
    };
    // The loudest stretch of `length` seconds from `from` to `to`, as power.
    auto loudest = [](const Recording& wav, double from, double to, double length) {
        double best = 0.0;
        for (double t = from; t + length <= to; t += 0.005)
            best = std::max(best, wav.MeanPower(t, t + length));
        return best;
    };

    const auto [music, musicRun] = record("music", {"--scene", "Level", "--set", "EffectsVolume=0",
                                                    "--autopilot", "--frames", "1200"});
    const double bed = Decibels(music.MeanPower(5.0, 20.0));

    // Gas from the countdown's end, then leaning forward until the rider hits the ground.
    std::ofstream(dir_ / "wreck.json") << R"({"events": [{"at": 4.5, "key": "Right", "down": true},
        {"at": 7.0, "key": "Down", "down": true}]})";
    const auto [fx, fxRun] = record("effects", {"--scene", "Level", "--set", "MusicVolume=0",
                                                "--input", "wreck.json", "--frames", "1200"});
    ASSERT_EQ(fxRun["cause"], "wreck");
    const double idle = fx.MeanPower(0.4, 1.2);
    // Cruising: half seconds that hold no coin's bell.
    const std::vector<double> pickups = fxRun["coinPickups"];
    double cruise = 0.0;
    int stretches = 0;
    for (double t = 5.5; t < 12.0; t += 0.5) {
        if (std::any_of(pickups.begin(), pickups.end(),
                        [t](double at) { return at > t - 0.6 && at < t + 0.6; }))
            continue;
        cruise += fx.MeanPower(t, t + 0.5);
        ++stretches;
    }
    ASSERT_GT(stretches, 3);
    cruise /= stretches;
    const double wreckAt = fxRun["seconds"];

    std::ofstream(dir_ / "clicks.json")
        << R"({"events": [{"at": 1.0, "click": "Canvas/PrivacyPolicy/Window/Accept"},
        {"at": 2.0, "click": "Canvas/MainPanel/Settings"}]})";
    const auto [clicks, clicksRun] = record(
        "clicks",
        {"--scene", "Menu", "--set", "MusicVolume=0", "--input", "clicks.json", "--frames", "200"});

    const std::map<std::string, double> effects = {
        {"countdown tick", Decibels(loudest(fx, 1.0, 2.0, 0.1) - idle)},
        {"start beep", Decibels(loudest(fx, 3.5, 4.8, 0.4) - idle)},
        {"coin", Decibels(fx.MeanPower(pickups.front(), pickups.front() + 0.15) - cruise)},
        {"crash", Decibels(loudest(fx, wreckAt - 1.5, wreckAt + 0.5, 0.5) - cruise)},
        {"click", Decibels(loudest(clicks, 1.9, 2.3, 0.07))},
    };
    std::ostringstream levels;
    levels << "music " << bed << " dB, engine idling " << Decibels(idle) << " dB, at cruise "
           << Decibels(cruise) << " dB";
    for (const auto& [effect, level] : effects)
        levels << ", " << effect << " " << level << " dB";
    RecordProperty("mix", levels.str());
    std::cout << "mix: " << levels.str() << "\n";

    EXPECT_LE(Decibels(cruise), bed - 3.0) << "the engine sits under the music";
    EXPECT_LE(Decibels(idle), bed - 3.0);
    std::vector<double> sorted;
    for (const auto& [effect, level] : effects)
        sorted.push_back(level);
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (const auto& [effect, level] : effects) {
        EXPECT_GE(level, bed - 3.0) << effect << " is heard over the music";
        EXPECT_LE(level, median + 3.0) << effect << " stands far above the other effects";
        EXPECT_LE(level, bed + 5.0) << effect << " drowns the music";
    }
}

}  // namespace
