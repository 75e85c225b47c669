/*
 * Checks that the data and state folders follow their XDG variables when these hold an absolute
 * path, and otherwise fall back to separate folders under HOME, with the program's name added in
 * either case.
 */
#include "engine/core/UserDataDir.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreFixture.h"

namespace {

namespace fs = std::filesystem;

using coretest::ScopedEnvironment;

TEST(UserDataDir, FollowsXdgWhenItIsAbsoluteAndKeepsTheProgramsFolder) {
    const ScopedEnvironment home("HOME", "/home/player");
    const struct {
        const char* set;
        fs::path data;
        fs::path state;
    } cases[] = {
        {"/data/player", "/data/player/somegame", "/data/player/somegame"},
        {nullptr, "/home/player/.local/share/somegame", "/home/player/.local/state/somegame"},
        {"", "/home/player/.local/share/somegame", "/home/player/.local/state/somegame"},
        {"relative/data", "/home/player/.local/share/somegame",
         "/home/player/.local/state/somegame"},
    };
    for (const auto& c : cases) {
        // A null entry stands for an unset variable and cannot be made into a string, so the trace
        // needs a substitute text.
        SCOPED_TRACE(c.set ? c.set : "(unset)");
        // Both variables get the same value, so one row covers both functions.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.set);
        const ScopedEnvironment stateHome("XDG_STATE_HOME", c.set);
        EXPECT_EQ(engine::UserDataDir("somegame"), c.data);
        EXPECT_EQ(engine::UserStateDir("somegame"), c.state);
    }
}

}  // namespace
