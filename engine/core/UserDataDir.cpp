/*
 * Works out the per-user data and state folders from the environment, falling back to the home
 * directory; it only builds paths and creates no folder.
 */
#include "engine/core/UserDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    // Reached when HOME is unset or empty: the user database then supplies the directory.
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    // With an empty path the fallback becomes relative to the current directory, as in
    // ".local/share/torquetrail".
    return {};
}

// $`variable`/torquetrail when the variable holds an absolute path, else ~/`fallback`/torquetrail.
std::filesystem::path XdgDir(const char* variable, const char* fallback) {
    if (const char* set = std::getenv(variable); set && std::filesystem::path(set).is_absolute())
        return std::filesystem::path(set) / "torquetrail";
    return HomeDirectory() / fallback / "torquetrail";
}

}  // namespace

std::filesystem::path UserDataDir() {
    return XdgDir("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path UserStateDir() {
    return XdgDir("XDG_STATE_HOME", ".local/state");
}

}  // namespace engine
