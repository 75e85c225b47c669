// Profile store: a cached read, and the latency of single writes to a file store while the
// background thread folds the log (a long burst of writes keeps it folding throughout).
// The file lives under $TMPDIR (default /tmp); point it at the disk the game will use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Figures.h"
#include "engine/core/ProfileStore.h"

namespace {

namespace fs = std::filesystem;

// A file store in a fresh temporary directory, removed with it.
class TemporaryStore {
  public:
    TemporaryStore() {
        std::string pattern = (fs::temp_directory_path() / "profile-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir_ = pattern;
        store_ = engine::ProfileStore::Open(dir_ / "profile.db");
    }
    ~TemporaryStore() {
        store_.reset();
        fs::remove_all(dir_);
    }
    engine::ProfileStore* operator->() { return store_.get(); }

  private:
    fs::path dir_;
    std::unique_ptr<engine::ProfileStore> store_;
};

// Keys the game reads and writes during play.
const std::string kKeys[] = {"Coins", "Mode",    "LevelNo",  "CurrentVehicle",
                             "Sound", "Sceneno", "Vehicle2", "Mode1LevelsUnlocked"};
constexpr std::size_t kKeyCount = std::size(kKeys);

void BM_CachedRead(benchmark::State& state) {
    TemporaryStore store;
    // About the number of keys a played-through profile holds.
    for (int i = 0; i < 40; ++i)
        store->SetInt("Level_" + std::to_string(i), i);
    for (const std::string& key : kKeys)
        store->SetInt(key, 1);
    std::size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->GetInt(kKeys[next++ % kKeyCount]));
}
BENCHMARK(BM_CachedRead);

void BM_Write(benchmark::State& state) {
    constexpr int kWrites = 20000;
    std::vector<double> latenciesUs;
    latenciesUs.reserve(kWrites);
    for (auto _ : state) {
        TemporaryStore store;
        for (int i = 0; i < kWrites; ++i) {
            const auto start = std::chrono::steady_clock::now();
            store->SetInt(kKeys[i % kKeyCount], i);
            const auto end = std::chrono::steady_clock::now();
            latenciesUs.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(latenciesUs.begin(), latenciesUs.end());
    state.counters["median_us"] = latenciesUs[latenciesUs.size() / 2];
    state.counters["p99_us"] = latenciesUs[latenciesUs.size() * 99 / 100];
    state.counters["max_us"] = latenciesUs.back();
}
BENCHMARK(BM_Write)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunFigures(
        argc, argv,
        {{"profile.read_ns", "BM_CachedRead", "", "ns", "<=50"},
         {"profile.write_us", "BM_Write/iterations:1", "median_us", "us", "<=100"},
         {"profile.write_p99_us", "BM_Write/iterations:1", "p99_us", "us", "<=1000"}});
}
