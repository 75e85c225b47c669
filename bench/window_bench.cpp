// Peak memory of the game in a real window: the autopilot on level 1 of mode 0, drawn by the
// display's accelerated renderer (Mesa's software GL under Xvfb), read from the child's rusage.
// Where X-Moto is installed (Debian's `xmoto`, an independent 2D driving game) it plays one of
// its own levels in the same display for as long, in turn with ours, for a ratio measured side
// by side. Needs a display: scripts/bench runs this under xvfb-run when Xvfb is there.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildRun.h"
#include "bench/Figures.h"

namespace {

constexpr int kFrames = 600;  // ten seconds at the game's 60 frames a second
constexpr int kRuns = 3;
const char* const kPeerLevel = "_iL01_";

std::optional<std::filesystem::path> FindPeer() {
    for (const char* candidate : {"/usr/games/xmoto", "/usr/bin/xmoto"})
        if (std::filesystem::exists(candidate))
            return std::filesystem::path(candidate);
    return std::nullopt;
}

struct Measured {
    std::vector<double> oursMb;
    std::vector<double> peerMb;
};

std::filesystem::path Scratch() {
    return std::filesystem::temp_directory_path() / "tt_window_bench";
}

// One windowed level run of the game; its wall time in `seconds`.
std::optional<double> RunOurs(benchmark::State& state, double& seconds) {
    const auto dir = Scratch() / "game";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto start = std::chrono::steady_clock::now();
    const bench::ChildRun run = bench::RunChild(
        {bench::GameProgram().string(), "--scene", "Level", "--autopilot", "--frames",
         std::to_string(kFrames), "--profile", (dir / "profile.db").string(), "--set", "LevelNo=1"},
        {"XDG_DATA_HOME=" + dir.string()});
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!run.finished || run.peakHidden) {
        state.SkipWithError(run.peakHidden ? "the game's peak is hidden by this process's own"
                                           : run.problem.c_str());
        return std::nullopt;
    }
    return run.peakMb;
}

// X-Moto playing one of its levels for `seconds`, in a home folder of its own.
std::optional<double> RunPeer(benchmark::State& state, const std::filesystem::path& peer,
                              double seconds) {
    const auto home = Scratch() / "peer";
    const bench::ChildRun run = bench::RunChild(
        {peer.string(), "--level", kPeerLevel, "--nowww", "-win", "-res", "1280x720"},
        {"HOME=" + home.string()}, seconds);
    if (!run.finished || run.peakHidden) {
        state.SkipWithError(run.peakHidden ? "X-Moto's peak is hidden by this process's own"
                                           : run.problem.c_str());
        return std::nullopt;
    }
    return run.peakMb;
}

void BM_WindowRss(benchmark::State& state, std::optional<std::filesystem::path> peer) {
    Measured measured;
    std::filesystem::create_directories(Scratch() / "peer");
    // X-Moto builds its level database on its first start; listing the levels does that.
    if (peer)
        bench::RunChild({peer->string(), "--listlevels", "--nowww"},
                        {"HOME=" + (Scratch() / "peer").string()});
    for (auto _ : state) {
        double seconds = 0.0;
        const std::optional<double> ours = RunOurs(state, seconds);
        if (!ours)
            return;
        measured.oursMb.push_back(*ours);
        if (!peer)
            continue;
        const std::optional<double> theirs = RunPeer(state, *peer, seconds);
        if (!theirs)
            return;
        measured.peerMb.push_back(*theirs);
    }
    std::filesystem::remove_all(Scratch());
    const double ours = bench::Median(measured.oursMb);
    state.counters["peak_mb"] = ours;
    if (peer) {
        const double theirs = bench::Median(measured.peerMb);
        state.counters["peer_mb"] = theirs;
        state.counters["ratio"] = theirs > 0.0 ? ours / theirs : 0.0;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::fprintf(stderr, "window benchmark: no display; run it under xvfb-run\n");
        return 0;
    }
    const std::optional<std::filesystem::path> peer = FindPeer();
    if (!peer)
        std::fprintf(stderr, "window benchmark: X-Moto is not installed; no ratio\n");
    benchmark::RegisterBenchmark("BM_WindowRss",
                                 [peer](benchmark::State& s) { BM_WindowRss(s, peer); })
        ->Iterations(kRuns)
        ->Unit(benchmark::kSecond);
    const std::string name = "BM_WindowRss/iterations:" + std::to_string(kRuns);
    std::vector<bench::Figure> figures = {{"play.window_rss_mb", name, "peak_mb", "MB", "<=115"}};
    if (peer) {
        figures.push_back({"play.window_rss_peer_mb", name, "peer_mb", "MB", ""});
        figures.push_back({"play.window_rss_ratio", name, "ratio", "x", "<=0.8"});
    }
    return bench::RunFigures(argc, argv, figures);
}
