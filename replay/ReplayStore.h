#pragma once
// The replays kept beside a profile, in its folder's "replays": the best run of each level and
// vehicle ("best-<level>.ttreplay"), replaced only by a faster finish recorded on the same data,
// and the last kLastRuns runs ("last-<time>-<level>.ttreplay"), older ones pruned. Files are
// written as every output of the game is (whole, then put in place; never through a link, never
// onto a profile), and a folder that is a link is not written into at all.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace replay {

class ReplayStore {
  public:
    static constexpr std::size_t kLastRuns = 10;

    explicit ReplayStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // The folder of the replays kept with the profile at `profile`.
    static std::filesystem::path FolderFor(const std::filesystem::path& profile);

    struct Saved {
        std::filesystem::path last;  // where the run was kept; empty when it could not be
        bool best = false;           // it is now its level's best
        std::string error;           // why a file could not be written
    };
    Saved Save(const Replay& run) const;

    std::filesystem::path BestFile(const LevelId& level) const;
    // The best run kept for the level with this vehicle, if there is one that can be read.
    std::optional<Replay> Best(const LevelId& level) const;
    // The last runs, newest first.
    std::vector<std::filesystem::path> LastRuns() const;
    const std::filesystem::path& Folder() const { return folder_; }

  private:
    // False, with `error` set, when the file could not be written.
    bool Write(const std::filesystem::path& file, const Replay& run, std::string& error) const;
    void PruneLastRuns() const;

    std::filesystem::path folder_;
};

}  // namespace replay
