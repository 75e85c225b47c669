// Runs the game program headless, as a player's script or a bot would, and reads its report.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "replay/ReplayFile.h"

namespace fs = std::filesystem;

namespace {

using ProgramRun = apptest::ProgramResult;
// How a run is started beyond its options.
using Launch = apptest::ProgramLaunch;

// Gives each test a folder of its own, which is the program's working directory and holds its
// profile, its report and the input files the test writes. Runs within one test share that folder,
// so a second Start sees the profile the first one left, and some tests depend on that.
class ProgramTest : public testing::Test {
  protected:
    ProgramTest() {
        // The process id keeps apart runs of the same test by other checkouts on this machine.
        dir_ = fs::temp_directory_path() /
               ("tt-program-" + std::to_string(getpid()) + "-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier process may have had the same id, and a profile it left behind would bring
        // its coins and scores into this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~ProgramTest() override { fs::remove_all(dir_); }

    // The program in `dir_`, with its profile, analytics and log kept there too.
    ProgramRun Start(std::vector<std::string> args, Launch launch = {}) {
        // The fixture's options go in front of the test's. Tests that give their own --profile
        // need this, as theirs then comes later on the command line and is the one that counts.
        args.insert(args.begin(), {"--headless", "--profile", (dir_ / "profile.db").string()});
        launch.args = std::move(args);
        launch.dir = dir_;
        // The analytics file that the first test reads lies below this folder. The launch is taken
        // by value, so these additions don't reach the caller's copy.
        launch.env.push_back("XDG_DATA_HOME=" + dir_.string());
        launch.env.push_back("XDG_STATE_HOME=" + dir_.string());
        return apptest::RunProgram(launch);
    }

    // Reads whatever report lies in the folder, even one from an earlier Start of the same test,
    // so callers assert the exit code first. A missing or malformed file makes the parser throw,
    // which fails the test.
    nlohmann::json Report() const {
        return nlohmann::json::parse(std::ifstream(dir_ / "report.json"));
    }
    std::string ReportPath() const { return (dir_ / "report.json").string(); }

    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
    }

    fs::path dir_;
};

TEST_F(ProgramTest, TheAutopilotDrivesAChosenLevelToTheFinish) {
    const ProgramRun run =
        Start({"--scene", "Level", "--autopilot", "--frames", "3600", "--set", "CurrentVehicle=1",
               "--set", "LevelNo=1", "--report", ReportPath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json report = Report();
    EXPECT_EQ(report["outcome"], "complete");
    EXPECT_EQ(report["cause"], "finish");
    EXPECT_EQ(report["flatLevel"], 1);
    EXPECT_EQ(report["vehicle"], 1);
    EXPECT_GT(report["coinsAtEnd"].get<int>(), report["coinsAtStart"].get<int>());
    EXPECT_EQ(report["profileChanges"]["Mode0LevelsUnlocked"], 1);
    ASSERT_EQ(report["analytics"].size(), 2u);
    EXPECT_EQ(report["analytics"][0]["status"], "start");
    EXPECT_EQ(report["analytics"][1]["status"], "complete");
    EXPECT_EQ(report["scene"], "Level");
    // A script's run writes nothing into the player's folders but the profile it names.
    EXPECT_FALSE(fs::exists(dir_ / "torquetrail"));
}

// Frame times are kept for the report only when asked for; then every frame counts, the
// percentiles come in order, and the first frame ended while the program ran.
TEST_F(ProgramTest, FrameStatsGoIntoTheReportWhenAskedFor) {
    for (const bool asked : {false, true}) {
        std::vector<std::string> args = {"--scene",  "Level",      "--frames",  "120",
                                         "--report", ReportPath(), "--uncapped"};
        if (asked)
            args.push_back("--frame-stats");
        // Uses the system clock because firstFrameAt comes from another process and is compared
        // with these times as seconds since the epoch. A steady clock's starting point is not
        // fixed by the standard.
        const auto wallSeconds = [] {
            return std::chrono::duration<double>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
        const double started = wallSeconds();
        const ProgramRun run = Start(args);
        const double ended = wallSeconds();
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        const nlohmann::json report = Report();
        // Covers both directions: no key without the option, a key with it. It also guards the
        // lookup below, since reading a missing key from a const object is undefined.
        ASSERT_EQ(report.contains("frameStats"), asked);
        if (!asked)
            continue;
        const nlohmann::json& frames = report["frameStats"];
        EXPECT_EQ(frames["frames"], 120);
        EXPECT_GT(frames["medianMs"].get<double>(), 0.0);
        // Neighbouring percentiles may be equal when many frames take the same time, hence
        // less-or-equal here but strict bounds for the times.
        EXPECT_LE(frames["medianMs"].get<double>(), frames["p95Ms"].get<double>());
        EXPECT_LE(frames["p95Ms"].get<double>(), frames["p99Ms"].get<double>());
        EXPECT_GT(frames["cpuMsPerFrame"].get<double>(), 0.0);
        EXPECT_GT(frames["firstFrameAt"].get<double>(), started);
        EXPECT_LT(frames["firstFrameAt"].get<double>(), ended);
    }
}

TEST_F(ProgramTest, TheReportTellsHowABikeFlowRideEnded) {
    // The driver rides to the finish.
    ProgramRun run =
        Start({"--scene", "level2", "--autopilot", "--frames", "1500", "--report", ReportPath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    nlohmann::json ride = Report()["ride"];
    EXPECT_EQ(ride["scene"], "level2");
    EXPECT_EQ(ride["outcome"], "finish");
    EXPECT_GT(ride["seconds"].get<double>(), 5.0);
    EXPECT_EQ(ride["clock"].get<std::string>().size(), 7u) << ride["clock"];
    EXPECT_EQ(ride["score"], 1200);
    EXPECT_EQ(ride["bestScore"], 1200);
    EXPECT_EQ(ride["totalScore"], 1200);
    // A rider who only leans back goes over backwards.
    WriteFile("timeline.json", R"({"events": [
        {"at": 0.5, "key": "Right", "down": true},
        {"at": 0.5, "key": "Up", "down": true}]})");
    run = Start({"--scene", "level3", "--input", "timeline.json", "--frames", "900", "--report",
                 ReportPath()});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ride = Report()["ride"];
    EXPECT_EQ(ride["scene"], "level3");
    EXPECT_EQ(ride["outcome"], "fall");
    EXPECT_EQ(ride["score"], 0);
}

TEST_F(ProgramTest, ATimelineTapsThePauseButtonAndGameTimeStops) {
    // The key goes down at 5 s and has no matching release, so it is still held when the click
    // comes at 7 s.
    WriteFile("timeline.json", R"({"events": [
        {"at": 5.0, "key": "Right", "down": true},
        {"at": 7.0, "click": "Canvas/Gameplay/Pause"}]})");
    const ProgramRun run =
        Start({"--scene", "Level", "--input", (dir_ / "timeline.json").string(), "--frames", "900",
               "--report", ReportPath(), "--screenshot-at", "6:driving.png"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json report = Report();
    EXPECT_EQ(report["outcome"], "none");
    EXPECT_EQ(report["panelsShown"], nlohmann::json::array({"PausePanel"}));
    // 15 s of frames ran, but the game stood still from the tap on.
    EXPECT_NEAR(report["gameSeconds"].get<double>(), 7.0, 0.1);
    // The screenshot was given as a bare name, so it lands in the working directory. It is due at
    // 6 s, one second before the pause.
    std::ifstream shot(dir_ / "driving.png", std::ios::binary);
    char signature[8] = {};
    shot.read(signature, 8);
    // A PNG file starts with a non-text byte followed by the letters PNG, so the comparison begins
    // at index 1. If the file is missing the buffer stays zero and the check fails.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(ProgramTest, AnAdsFileSetsTheAdServerAndATimelineClosesItsAds) {
    // AdMob has nothing: the second network's videos stand in, two seconds long.
    WriteFile("ads.json", R"({"admob": {"fill": false}, "videoSeconds": 2})");
    const std::string watched = R"(
        {"at": 32.5, "click": "Ad/Close"},
        {"at": 33.5, "click": "Canvas/CompletePanel/Window/DoubleReward"},
        {"at": 36.5, "click": "Ad/Close"})";
    // A player well into the game, due an interstitial at the finish; the same, then Home the
    // moment the doubled reward's video closes, its count-up just begun.
    WriteFile("stay.json", R"({"events": [)" + watched + "]}");
    WriteFile("leave.json",
              R"({"events": [)" + watched +
                  R"(, {"at": 36.55, "click": "Canvas/CompletePanel/Window/Home"}]})");
    std::map<std::string, nlohmann::json> reports;
    for (const std::string timeline : {"stay", "leave"}) {
        const ProgramRun run = Start(
            {"--scene", "Level", "--autopilot", "--frames", "2400", "--set", "OutcomesSinceAd=5",
             "--set", "PlaySecondsSinceAd=600", "--ads", (dir_ / "ads.json").string(), "--input",
             (dir_ / (timeline + ".json")).string(), "--report", ReportPath()});
        ASSERT_EQ(run.exitCode, 0) << timeline << ": " << run.errors;
        reports[timeline] = Report();
    }
    const nlohmann::json& report = reports["stay"];
    ASSERT_EQ(report["outcome"], "complete");
    std::vector<std::string> shown;
    for (const auto& e : report["ads"]) {
        if (e["network"] == "AdMob")
            EXPECT_EQ(e["event"], "failed") << e.dump();
        else if (e["event"] != "loaded")
            shown.push_back(e["unit"].get<std::string>() + " " + e["event"].get<std::string>() +
                            (e["detail"] == "" ? "" : " " + e["detail"].get<std::string>()));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"video shown", "video closed finished",
                                               "rewardedVideo shown", "rewardedVideo rewarded",
                                               "rewardedVideo closed finished"}));
    // The level's reward counted twice: once at the finish, once for the video.
    const int reward = 100;
    const int pickups =
        report["coinsAtEnd"].get<int>() - report["coinsAtStart"].get<int>() - 2 * reward;
    EXPECT_GE(pickups, 0);
    EXPECT_EQ(pickups % 25, 0) << "what is left is coins picked up on the way";
    // A reward once earned does not wait for its count-up.
    const nlohmann::json& left = reports["leave"];
    EXPECT_EQ(left["scene"], "Menu");
    EXPECT_EQ(left["coinsAtEnd"].get<int>() - left["coinsAtStart"].get<int>(),
              pickups + 2 * reward);
}

TEST_F(ProgramTest, BadInputStopsAtStartWithTheReason) {
    WriteFile("broken.json", R"({"events": [{"at": "soon", "key": "Right"}]})");
    // 1e400 is valid JSON but lies beyond the largest double, about 1.8e308, so it tests the
    // number's range and not the syntax.
    WriteFile("overflow.json", R"({"events":[{"at":1e400,"key":"Right","down":true}]})");
    WriteFile("badads.json", R"({"admob": {"units": {"ca-app-pub-1/2": {"latency": "slow"}}}})");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Errors inside a file are expected with a JSON pointer to the value. A slash within a key is
    // written ~1 there, so the key ca-app-pub-1/2 shows up as ca-app-pub-1~12.
    const Case cases[] = {
        {{"--scene", "Nowhere"}, "no scene 'Nowhere'"},
        {{"--input", (dir_ / "broken.json").string()}, "broken.json: /events/0"},
        {{"--input", (dir_ / "missing.json").string()}, "missing.json"},
        {{"--set", "Coins=lots"}, "--set needs KEY=INT"},
        {{"--input", (dir_ / "overflow.json").string()},
         "overflow.json: /events/0/at: number 1e400 is out of range"},
        {{"--input", dir_.string()}, "it is a folder, not a file"},
        {{"--ads", (dir_ / "badads.json").string()},
         "badads.json: /admob/units/ca-app-pub-1~12/latency: expected seconds"},
    };
    for (const Case& c : cases) {
        // No case gives --frames, so if bad input were accepted, the launch's timeout of 300 s
        // would be what bounds the run.
        const ProgramRun run = Start(c.args);
        // The second argument is the value given to the option, which tells the cases apart in a
        // failure message.
        EXPECT_EQ(run.exitCode, 2) << c.args[1];
        EXPECT_NE(run.errors.find(c.mentions), std::string::npos)
            << c.args[1] << " said: " << run.errors;
    }
}

// What a run writes is checked before it starts, and never overwrites the player's profile (the
// one in use or the default one), goes through a link or waits on a pipe.
TEST_F(ProgramTest, OutputsAreCheckedBeforeTheRunAndNeverNameTheProfile) {
    ASSERT_EQ(Start({"--frames", "1", "--set", "Coins=5"}).exitCode, 0);
    const std::string profile = (dir_ / "profile.db").string();
    const fs::path defaultProfile = dir_ / "torquetrail" / "profile.db";
    fs::create_directories(defaultProfile.parent_path());
    WriteFile("torquetrail/profile.db", "the player's progress");
    fs::create_symlink(profile, dir_ / "shot.png");
    fs::create_symlink(defaultProfile, dir_ / "mix.wav");
    fs::create_symlink(dir_ / "nowhere.json", dir_ / "dangling.json");
    ASSERT_EQ(mkfifo((dir_ / "pipe.json").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--report", (dir_ / "missing" / "report.json").string()},
         "report.json cannot be written: No such file or directory"},
        {{"--report", dir_.string()}, "cannot be written: Is a directory"},
        {{"--report", profile}, "names the player profile"},
        {{"--report", profile + "-wal"}, "names the player profile"},
        {{"--report", profile + ".lock"}, "names the player profile"},
        {{"--report", (dir_ / "." / "profile.db").string()}, "names the player profile"},
        {{"--report", defaultProfile.string()}, "names the player profile"},
        {{"--report", defaultProfile.string() + "-shm"}, "names the player profile"},
        {{"--report", (dir_ / "dangling.json").string()}, "is a symbolic link"},
        {{"--report", (dir_ / "pipe.json").string()}, "is not a regular file"},
        {{"--screenshot-at", "1:profile.db"}, "needs a file name ending in .png"},
        {{"--screenshot-at", "1:shot.png"}, "shot.png is a symbolic link"},
        {{"--profile", (dir_ / "other.png").string(), "--screenshot-at", "1:other.png"},
         "names the player profile"},
        {{"--audio-out", "mix.wav"}, "mix.wav is a symbolic link"},
        {{"--profile", (dir_ / "run.wav").string(), "--audio-out", "run.wav"},
         "names the player profile"},
        {{"--audio-out", (dir_ / "missing" / "mix.wav").string()}, "mix.wav cannot be written"},
        {{"--profile", (dir_ / "pipe.json").string()}, "is a pipe (FIFO), not a profile"},
        // A good report beside a refused output: the run stops before it makes either.
        {{"--report", ReportPath(), "--audio-out", "mix.wav"}, "mix.wav is a symbolic link"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--frames", "600", "--set", "Coins=7"});
        const ProgramRun run = Start(args);
        EXPECT_EQ(run.exitCode, 2) << c.args[1];
        EXPECT_NE(run.errors.find(c.mentions), std::string::npos)
            << c.args[1] << " said: " << run.errors;
    }
    EXPECT_FALSE(fs::exists(ReportPath())) << "a refused run leaves no empty report";
    ASSERT_EQ(Start({"--frames", "1", "--report", ReportPath()}).exitCode, 0);
    EXPECT_EQ(Report()["coinsAtEnd"], 5) << "no refused run wrote the profile";
    std::ifstream kept(defaultProfile);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's progress");
    for (const char* left : {"pipe.json.lock", "nowhere.json", "missing"})
        EXPECT_FALSE(fs::exists(dir_ / left)) << left;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
    }
}

// The log and analytics of a window run are checked as any other output, before the display is
// looked for.
TEST_F(ProgramTest, TheLogIsNeverWrittenOverAProfileOrThroughALinkOrPipe) {
    const fs::path log = dir_ / "torquetrail" / "torquetrail.log";
    fs::create_directories(log.parent_path());
    struct Case {
        std::string what;
        std::function<void()> arrange;
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {"the profile named as the log",
         [&] { WriteFile("torquetrail/torquetrail.log", "x"); },
         {"--profile", log.string()},
         "names the player profile"},
        {"a link to the profile",
         [&] { fs::create_symlink(dir_ / "profile.db", log); },
         {},
         "is a symbolic link"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(log.c_str(), 0600), 0); }, {}, "is not a regular file"},
        {"analytics through a link",
         [&] { fs::create_symlink(dir_ / "profile.db", dir_ / "torquetrail" / "analytics.jsonl"); },
         {},
         "is a symbolic link"},
    };
    for (const Case& c : cases) {
        fs::remove(log);
        fs::remove(dir_ / "torquetrail" / "analytics.jsonl");
        c.arrange();
        Launch launch;
        launch.args = c.args;
        launch.dir = dir_;
        launch.env = {"XDG_DATA_HOME=" + dir_.string(), "XDG_STATE_HOME=" + dir_.string(),
                      "DISPLAY=", "WAYLAND_DISPLAY="};
        launch.timeoutSeconds = 30.0;
        const ProgramRun run = apptest::RunProgram(launch);
        EXPECT_FALSE(run.hung) << c.what;
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_NE(run.errors.find(" " + c.mentions), std::string::npos)
            << c.what << " said: " << run.errors;
        EXPECT_NE(run.errors.find(c.what.starts_with("analytics") ? "the analytics file "
                                                                  : "the log file " + log.string()),
                  std::string::npos)
            << c.what << " said: " << run.errors;
    }
}

// A headless run opens no sound system: no sound server is contacted, nothing is made in the
// user's folders, and a small file-size limit does not stop it.
TEST_F(ProgramTest, HeadlessRunsTouchNoSoundSystem) {
    // Both folders must exist before the run, because is_empty throws for a path that isn't there.
    fs::create_directories(dir_ / "run");
    fs::create_directories(dir_ / "home");
    Launch launch;
    // Start appends the XDG data and state folders to this list, so the program's own files go to
    // dir_ and the home folder can be expected to stay empty.
    launch.env = {"XDG_RUNTIME_DIR=" + (dir_ / "run").string(), "HOME=" + (dir_ / "home").string()};
    launch.fileSizeLimit = 5000 * 1024;
    const ProgramRun run = Start({"--scene", "Level", "--frames", "120"}, launch);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(fs::is_empty(dir_ / "run"));
    EXPECT_TRUE(fs::is_empty(dir_ / "home"));
}

// A profile in a read-only place or on a full disk is read and shown; the run goes on and says
// once why nothing is saved. Needs a user namespace to mount the places in.
TEST_F(ProgramTest, AProfileThatCannotBeWrittenIsStillShown) {
    // Tries the same unshare options the cases use. The command fails both where the tool is
    // missing and where the system forbids user namespaces, and either one skips the test.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no user namespaces here to mount a read-only or full place";
    fs::create_directories(dir_ / "store");
    fs::create_directories(dir_ / "place");
    const std::string store = (dir_ / "store" / "profile.db").string();
    const std::string place = (dir_ / "place").string();
    // Makes the profile in a writable place first. The cases then show this same file read-only or
    // as a copy on a full disk.
    ASSERT_EQ(Start({"--profile", store, "--frames", "1", "--set", "Coins=1234"}).exitCode, 0);
    struct Case {
        std::string name, mount, cause;
    };
    // A bind mount becomes read-only only by a second, remounting step. For the full disk, dd
    // writes zeros until the 256k are used up and then fails, so "|| true" is needed to keep the
    // && chain going to the program.
    const Case cases[] = {
        {"read-only",
         "mount --bind " + (dir_ / "store").string() + " " + place +
             " && mount -o remount,ro,bind " + place,
         "the file system is read-only"},
        {"full",
         "mount -t tmpfs -o size=256k tmpfs " + place + " && cp " + store + " " + place +
             " && (dd if=/dev/zero of=" + place + "/fill bs=4k 2>/dev/null || true)",
         "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch launch;
        // The last "sh" becomes $0 of the script, so "$@" is exactly the program and its
        // arguments. With exec the program replaces the shell and its exit code comes through. The
        // mounts end with the namespace, so the next case finds the place empty again.
        launch.wrapper = {"unshare", "-rm", "sh", "-c", c.mount + " && exec \"$@\"", "sh"};
        const ProgramRun run = Start({"--profile", place + "/profile.db", "--scene", "Menu",
                                      "--frames", "30", "--report", ReportPath()},
                                     launch);
        ASSERT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(Report()["coinsAtEnd"], 1234);
        EXPECT_NE(run.errors.find(place + "/profile.db\" cannot be written (" + c.cause),
                  std::string::npos)
            << run.errors;
        // One line break in all means the message came once and nothing else was written to the
        // error stream.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

// A run's replay, checked by a server: what it reproduces against what it claims; a file
// damaged or doctored is told apart, and a bad one given to watch stops the program at once.
TEST_F(ProgramTest, AReplayIsVerifiedAgainstWhatItClaims) {
    ASSERT_EQ(Start({"--scene", "Level", "--autopilot"}).exitCode, 0);
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
        if (entry.path().filename().string().starts_with("last-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    const replay::Replay run = replay::ReadReplayFile(kept.front());
    auto write = [this](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
        return (dir_ / name).string();
    };
    replay::Replay doctored = run;
    doctored.coins += 25;
    std::vector<std::uint8_t> cut = replay::Encode(run);
    cut.resize(cut.size() / 2);
    const struct {
        std::string file;
        int exitCode;
        const char* says;
    } cases[] = {
        {kept.front().string(), 0, "verified"},
        {write("doctored.ttreplay", replay::Encode(doctored)), 1, "DOES NOT MATCH"},
        {write("cut.ttreplay", cut), 2, "damaged"},
        {(dir_ / "none.ttreplay").string(), 2, "cannot be read"},
    };
    for (const auto& c : cases) {
        const ProgramRun verified = Start({"--verify-replay", c.file});
        EXPECT_EQ(verified.exitCode, c.exitCode) << c.file << verified.out << verified.errors;
        EXPECT_NE((verified.out + verified.errors).find(c.says), std::string::npos)
            << verified.out << verified.errors;
    }
    // Watching a damaged file: the reason, and no profile or log made for it.
    const fs::path fresh = dir_ / "fresh";
    fs::create_directories(fresh);
    Launch launch;
    launch.args = {"--headless", "--profile", (fresh / "profile.db").string(), "--replay",
                   (dir_ / "cut.ttreplay").string()};
    launch.dir = fresh;
    launch.env = {"XDG_DATA_HOME=" + fresh.string(), "XDG_STATE_HOME=" + fresh.string()};
    const ProgramRun watched = apptest::RunProgram(launch);
    EXPECT_EQ(watched.exitCode, 2);
    EXPECT_NE(watched.errors.find("damaged"), std::string::npos) << watched.errors;
    EXPECT_FALSE(fs::exists(fresh / "profile.db"));
    EXPECT_FALSE(fs::exists(fresh / "torquetrail"));
}

// A recording that the disk cannot hold is said, before the run when the disk is full already
// and with an error at its end when it fills up meanwhile, and leaves no short file behind.
// Needs a user namespace to mount a small place in.
TEST_F(ProgramTest, ARecordingTheDiskCannotHoldIsSaidAndFailsTheRun) {
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no user namespaces here to mount a small place";
    fs::create_directories(dir_ / "place");
    const std::string place = (dir_ / "place").string();
    const std::string says = place + "/run.wav cannot be written: No space left on device";
    const struct {
        std::string what, fill;
        int exitCode;
        std::string says;
    } cases[] = {
        {"full from the start",
         " && (dd if=/dev/zero of=" + place + "/fill bs=4k 2>/dev/null || true)", 2, says},
        // Two seconds of the mix take 350 kB.
        {"filling up during the run", "", 1, "the recording is lost: " + says},
    };
    for (const auto& c : cases) {
        Launch launch;
        launch.wrapper = {"unshare",
                          "-rm",
                          "sh",
                          "-c",
                          "mount -t tmpfs -o size=64k tmpfs " + place + c.fill + " && exec \"$@\"",
                          "sh"};
        const ProgramRun run = Start(
            {"--scene", "Level", "--frames", "120", "--audio-out", place + "/run.wav"}, launch);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.errors;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.what << ": " << run.errors;
    }
}

}  // namespace
