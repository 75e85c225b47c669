// The game in a real window against X-Moto in the same display: the autopilot on level 1 of
// mode 0 at the game's 60 frames a second, drawn as the game chooses at start (our own raster
// under Xvfb, whose GL is Mesa's software one), read from the child's rusage: its peak memory
// and its CPU time per second of the run. Where X-Moto is installed (Debian's `xmoto`, an
// independent 2D driving game) it plays one of its own levels in the same display for as long,
// at its own frame cap, in turn with ours, for ratios measured side by side; a run of X-Moto
// that ends by itself (it could not open the display, say) gives no ratio, and says why.
// Needs a display: scripts/bench runs this on a display of its own when Xvfb is there.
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
#include "bench/Peer.h"

namespace {

constexpr int kFrames = 600;  // ten seconds at the game's 60 frames a second
constexpr int kRuns = 3;

struct Measured {
    std::vector<double> oursMb, peerMb;
    std::vector<double> oursCpu, peerCpu;  // CPU seconds per second of the run
};

std::filesystem::path Scratch() {
    return std::filesystem::temp_directory_path() / "tt_window_bench";
}

// One windowed level run of the game; its wall time in `seconds`.
std::optional<bench::ChildRun> RunOurs(benchmark::State& state, const std::string& renderer,
                                       double& seconds) {
    const auto dir = Scratch() / "game";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {bench::GameProgram().string(),
                                     "--scene",
                                     "Level",
                                     "--autopilot",
                                     "--frames",
                                     std::to_string(kFrames),
                                     "--profile",
                                     (dir / "profile.db").string(),
                                     "--set",
                                     "LevelNo=1"};
    if (!renderer.empty())
        args.insert(args.end(), {"--renderer", renderer});
    const auto start = std::chrono::steady_clock::now();
    const bench::ChildRun run = bench::RunChild(args, {"XDG_DATA_HOME=" + dir.string()});
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!run.finished || run.peakHidden) {
        state.SkipWithError(run.peakHidden ? "the game's peak is hidden by this process's own"
                                           : run.problem.c_str());
        return std::nullopt;
    }
    return run;
}

void BM_Window(benchmark::State& state, const std::string& renderer,
               std::optional<bench::Peer> peer) {
    Measured measured;
    std::string peerProblem;
    if (peer)
        peer->Prepare();
    for (auto _ : state) {
        double seconds = 0.0;
        const std::optional<bench::ChildRun> ours = RunOurs(state, renderer, seconds);
        if (!ours)
            return;
        measured.oursMb.push_back(ours->peakMb);
        measured.oursCpu.push_back(ours->cpuSeconds / seconds);
        if (!peer || !peerProblem.empty())
            continue;
        const bench::ChildRun theirs = peer->PlayLevel(seconds);
        if (!theirs.finished || theirs.peakHidden) {
            peerProblem = theirs.peakHidden ? "X-Moto's peak is hidden by this process's own"
                                            : theirs.problem;
            continue;
        }
        measured.peerMb.push_back(theirs.peakMb);
        measured.peerCpu.push_back(theirs.cpuSeconds / seconds);
    }
    std::filesystem::remove_all(Scratch());
    const double oursMb = bench::Median(measured.oursMb);
    const double oursCpu = bench::Median(measured.oursCpu);
    state.counters["peak_mb"] = oursMb;
    state.counters["cpu_per_s"] = oursCpu;
    if (!peerProblem.empty())
        std::fprintf(stderr, "window benchmark: no X-Moto figures: %s\n", peerProblem.c_str());
    if (peer && peerProblem.empty()) {
        const double peerMb = bench::Median(measured.peerMb);
        const double peerCpu = bench::Median(measured.peerCpu);
        state.counters["peer_mb"] = peerMb;
        state.counters["ratio"] = oursMb / peerMb;
        state.counters["peer_cpu_per_s"] = peerCpu;
        state.counters["cpu_ratio"] = oursCpu / peerCpu;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::HaveDisplay("window benchmark"))
        return 0;
    const std::optional<bench::Peer> peer =
        bench::Peer::Find(Scratch() / "peer", "window benchmark");
    // As the game chooses its painter, and with the GPU path forced, which keeps the figures
    // of a software GL beside ours.
    for (const std::string renderer : {"", "gpu"})
        benchmark::RegisterBenchmark(
            renderer.empty() ? "BM_Window" : "BM_Window/gpu",
            [peer, renderer](benchmark::State& s) { BM_Window(s, renderer, peer); })
            ->Iterations(kRuns)
            ->Unit(benchmark::kSecond);
    const std::string chosen = "BM_Window/iterations:" + std::to_string(kRuns);
    const std::string gpu = "BM_Window/gpu/iterations:" + std::to_string(kRuns);
    std::vector<bench::Figure> figures = {
        {"play.window_rss_mb", chosen, "peak_mb", "MB", "<=115"},
        {"play.window_cpu_per_s", chosen, "cpu_per_s", "s/s", ""},
        {"play.window_rss_mb_gpu", gpu, "peak_mb", "MB", ""},
        {"play.window_cpu_per_s_gpu", gpu, "cpu_per_s", "s/s", ""},
    };
    if (peer) {
        const auto optional = [](bench::Figure f) {
            f.optional = true;
            return f;
        };
        figures.push_back(optional({"play.window_rss_peer_mb", chosen, "peer_mb", "MB", ""}));
        figures.push_back(optional({"play.window_rss_ratio", chosen, "ratio", "x", "<=0.5"}));
        figures.push_back(
            optional({"play.window_cpu_peer_per_s", chosen, "peer_cpu_per_s", "s/s", ""}));
        figures.push_back(optional({"play.window_cpu_ratio", chosen, "cpu_ratio", "x", "<=0.25"}));
        figures.push_back(optional({"play.window_rss_ratio_gpu", gpu, "ratio", "x", ""}));
        figures.push_back(optional({"play.window_cpu_ratio_gpu", gpu, "cpu_ratio", "x", ""}));
    }
    return bench::RunFigures(argc, argv, figures);
}
