// The fuzzers' inputs kept in the repository (the faults they found, and seeds) and their seeds
// from the game's data go through their targets once more in every build, so a fault that was
// fixed stays fixed and the real data stays clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// Every file of `places`, each a file or a folder.
void Replay(std::initializer_list<fs::path> places,
            void (*target)(const std::uint8_t*, std::size_t)) {
    std::vector<fs::path> files;
    for (const fs::path& place : places) {
        if (fs::is_regular_file(place))
            files.push_back(place);
        else
            for (const auto& entry : fs::recursive_directory_iterator(place))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
    }
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        target(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    EXPECT_FALSE(files.empty());
}

const fs::path kCorpus = TT_FUZZ_CORPUS_DIR;
const fs::path kData = TT_GAME_DATA_DIR;

TEST(FuzzCorpus, SceneInputs) {
    Replay({kCorpus / "scene", kData / "scenes", kData / "prefabs", kData / "levels"},
           fuzz::LoadScene);
}

TEST(FuzzCorpus, TimelineInputs) {
    Replay({kCorpus / "timeline"}, fuzz::PlayTimeline);
}

TEST(FuzzCorpus, ReplayInputs) {
    Replay({kCorpus / "replay"}, fuzz::ReadReplay);
}

TEST(FuzzCorpus, ProjectInputs) {
    Replay({kCorpus / "project", kData / "project.json"}, fuzz::ReadProject);
}

TEST(FuzzCorpus, LevelInputs) {
    Replay({kCorpus / "level", kData / "startinglevels"}, fuzz::ReadLevel);
}

}  // namespace
