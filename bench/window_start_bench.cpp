// From the start of the program to its main menu, in a window: the time from the start to the
// last change of the picture before it holds still for half a second (the menu then takes
// input as soon as it is drawn). Where X-Moto is installed its start to its own main menu is
// timed the same way in the same display, in turns with ours, for a ratio. The game's banner
// ads are told not to fill, so the figure is the menu's and not the ad network's. Needs a
// display: scripts/bench runs this on a display of its own when Xvfb is there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/ChildRun.h"
#include "bench/Figures.h"
#include "bench/Peer.h"
#include "bench/ScreenWatch.h"

namespace {

constexpr int kRuns = 5;
constexpr double kStillSeconds = 0.5;
constexpr double kLimitSeconds = 20.0;

std::filesystem::path Scratch() {
    return std::filesystem::temp_directory_path() / "tt_window_start_bench";
}

// The program's start to its settled picture, in milliseconds; empty (and `problem` set)
// when it did not settle.
std::optional<double> TimeStart(const std::vector<std::string>& args,
                                const std::vector<std::string>& environment, std::string& problem) {
    const bench::StartWatch watch =
        bench::WatchStart(args, environment, kStillSeconds, kLimitSeconds);
    if (!watch.settledAfter) {
        problem = watch.problem;
        return std::nullopt;
    }
    return *watch.settledAfter * 1e3;
}

void BM_MenuReady(benchmark::State& state, std::optional<bench::Peer> peer) {
    const auto game = Scratch() / "game";
    std::filesystem::create_directories(game);
    const auto ads = game / "ads.json";
    std::ofstream(ads) << R"({"admob": {"fill": false}, "second": {"fill": false}})";
    if (peer)
        peer->Prepare();
    std::vector<double> ours, theirs;
    std::string peerProblem;
    for (auto _ : state) {
        std::filesystem::remove(game / "profile.db");
        std::string problem;
        const std::optional<double> ms =
            TimeStart({bench::GameProgram().string(), "--profile", (game / "profile.db").string(),
                       "--ads", ads.string()},
                      {"XDG_DATA_HOME=" + game.string()}, problem);
        if (!ms) {
            state.SkipWithError(problem.c_str());
            return;
        }
        ours.push_back(*ms);
        if (!peer || !peerProblem.empty())
            continue;
        if (const std::optional<double> peerMs =
                TimeStart(peer->MenuArgs(), peer->Environment(), peerProblem))
            theirs.push_back(*peerMs);
    }
    std::filesystem::remove_all(Scratch());
    const double oursMs = bench::Median(ours);
    state.counters["ms"] = oursMs;
    if (!peerProblem.empty())
        std::fprintf(stderr, "start benchmark: no X-Moto figures: %s\n", peerProblem.c_str());
    if (peer && peerProblem.empty()) {
        const double peerMs = bench::Median(theirs);
        state.counters["peer_ms"] = peerMs;
        state.counters["ratio"] = oursMs / peerMs;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::HaveDisplay("start benchmark"))
        return 0;
    const std::optional<bench::Peer> peer =
        bench::Peer::Find(Scratch() / "peer", "start benchmark");
    benchmark::RegisterBenchmark("BM_MenuReady",
                                 [peer](benchmark::State& s) { BM_MenuReady(s, peer); })
        ->Iterations(kRuns)
        ->Unit(benchmark::kSecond);
    const std::string name = "BM_MenuReady/iterations:" + std::to_string(kRuns);
    std::vector<bench::Figure> figures = {{"start.menu_ready_ms", name, "ms", "ms", ""}};
    if (peer) {
        figures.push_back({"start.menu_ready_peer_ms", name, "peer_ms", "ms", "", 1.0, true});
        figures.push_back({"start.menu_ready_ratio", name, "ratio", "x", "<=1.0", 1.0, true});
    }
    return bench::RunFigures(argc, argv, figures);
}
