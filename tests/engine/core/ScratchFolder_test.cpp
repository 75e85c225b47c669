#include "engine/core/ScratchFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "CoreFixture.h"

namespace {

namespace fs = std::filesystem;

// A folder left by a killed run goes when the next one is made; one still in use stays.
TEST(ScratchFolder, FoldersOfEndedProcessesAreClearedAwayAndLiveOnesKept) {
    std::string temp = (fs::temp_directory_path() / "scratch-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(temp.data()), nullptr);
    const coretest::ScopedEnvironment tmpdir("TMPDIR", temp.c_str());
    // What a killed run leaves: its folder, unlocked, and the files in it.
    const fs::path left = fs::path(temp) / "tt-run-AbC123";
    fs::create_directories(left / "inside");
    std::ofstream(left / "inside" / "profile.db") << "old";
    const fs::path other = fs::path(temp) / "tt-run-not-one-of-ours";
    fs::create_directories(other);
    fs::path livePath;
    {
        const engine::ScratchFolder live("tt-run");
        livePath = live.Path();
        EXPECT_EQ(livePath.parent_path(), fs::path(temp));
        EXPECT_EQ(fs::status(livePath).permissions(), fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(left));
        EXPECT_TRUE(fs::exists(other));
        std::ofstream(livePath / "profile.db") << "in use";
        const engine::ScratchFolder next("tt-run");
        EXPECT_TRUE(fs::exists(livePath / "profile.db")) << "a live folder stays";
        EXPECT_NE(next.Path(), livePath);
    }
    EXPECT_FALSE(fs::exists(livePath));
    fs::remove_all(temp);
}

}  // namespace
