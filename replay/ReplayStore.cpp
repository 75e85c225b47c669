/*
 * Keeps recorded runs as files in one folder. Save writes the run under a name made of its time
 * and level, prunes older ones, and then, for a finish, reads back the level's best run to decide
 * whether the new one takes its place. The store holds only the folder path, so each call works
 * from what is on disk at that moment.
 */
#include "replay/ReplayStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/core/SafeOutput.h"
#include "replay/ReplayFile.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExtension = ".ttreplay";

// "career-m1-l06-v2", "bike-l12-b3": the level and vehicle in a file name.
std::string Tag(const LevelId& level) {
    char out[48];
    if (level.flow == Flow::Bike)
        std::snprintf(out, sizeof out, "bike-l%02d-b%d", level.level, level.vehicle);
    else
        std::snprintf(out, sizeof out, "career-m%d-l%02d-v%d", level.mode, level.level,
                      level.vehicle);
    return out;
}

// UTC in zero-padded fields, so sorting the text sorts by time: 0 gives "19700101-000000".
std::string Stamp(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char out[32];
    std::strftime(out, sizeof out, "%Y%m%d-%H%M%S", &utc);
    return out;
}

// Steps decide only between finishes with the same fingerprint and game version; otherwise the new
// run wins whatever its time. A tie keeps the older file: 500 steps against 500 is not faster.
bool Faster(const Replay& run, const Replay& kept) {
    return kept.outcome != Outcome::Finish || kept.fingerprint != run.fingerprint ||
           kept.gameVersion != run.gameVersion || run.runSteps < kept.runSteps;
}

}  // namespace

fs::path ReplayStore::FolderFor(const fs::path& profile) {
    return profile.parent_path() / "replays";
}

fs::path ReplayStore::BestFile(const LevelId& level) const {
    return folder_ / ("best-" + Tag(level) + kExtension);
}

std::optional<Replay> ReplayStore::Best(const LevelId& level) const {
    const fs::path file = BestFile(level);
    std::error_code ignored;
    if (!fs::exists(file, ignored))
        return std::nullopt;
    try {
        return ReadReplayFile(file);
    } catch (const ReplayError&) {
        // A damaged file counts as no best run, so the next finish on this level replaces it.
        return std::nullopt;
    }
}

ReplayStore::Saved ReplayStore::Save(const Replay& run) const {
    Saved saved;
    std::error_code failure;
    // The game's own folder beside the profile: a link there leads somewhere else.
    if (fs::is_symlink(folder_, failure)) {
        saved.error = folder_.string() + " is a link, which replays are not written through";
        return saved;
    }
    fs::create_directories(folder_, failure);
    if (failure) {
        saved.error = "cannot make " + folder_.string() + ": " + failure.message();
        return saved;
    }
    const std::string base = "last-" + Stamp(run.recordedAt) + "-" + Tag(run.level);
    fs::path last = folder_ / (base + kExtension);
    // symlink_status does not follow links, so a dangling one also counts as a taken name. A
    // second run of the same level in the same second gets "-2", a third "-3".
    for (int n = 2; fs::exists(fs::symlink_status(last, failure)); ++n)
        last = folder_ / (base + "-" + std::to_string(n) + kExtension);
    if (Write(last, run, saved.error))
        saved.last = last;
    // Comes after the write so that the new file counts among the kLastRuns kept.
    PruneLastRuns();
    if (run.outcome != Outcome::Finish)
        return saved;
    const std::optional<Replay> kept = Best(run.level);
    if (!kept || Faster(run, *kept))
        saved.best = Write(BestFile(run.level), run, saved.error);
    return saved;
}

bool ReplayStore::Write(const fs::path& file, const Replay& run, std::string& error) const {
    const std::vector<std::uint8_t> bytes = Encode(run);
    return engine::WriteOutputFile(
        file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
}

std::vector<fs::path> ReplayStore::LastRuns() const {
    std::vector<fs::path> runs;
    std::error_code failure;
    // A folder that cannot be opened gives an end iterator, hence an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, failure)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("last-") && name.ends_with(kExtension) &&
            entry.is_regular_file(failure))
            runs.push_back(entry.path());
    }
    // The names begin with the time of the run.
    std::sort(runs.begin(), runs.end(), std::greater<>());
    return runs;
}

void ReplayStore::PruneLastRuns() const {
    const std::vector<fs::path> runs = LastRuns();
    std::error_code ignored;
    // With 12 files, indexes 10 and 11 of the descending list are removed.
    for (std::size_t i = kLastRuns; i < runs.size(); ++i)
        fs::remove(runs[i], ignored);
}

}  // namespace replay
