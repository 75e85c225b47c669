/*
 * Builds per-user folder paths from the environment without creating or checking them; both public
 * functions go through XdgDir, which falls back to HomeDirectory.
 */
#include "engine/core/UserDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
    // An empty HOME counts as unset, so the password database is asked next.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    return {};
}

// $`variable`/`folder` when the variable holds an absolute path, else ~/`fallback`/`folder`.
std::filesystem::path XdgDir(const char* variable, const char* fallback, std::string_view folder) {
    // An empty or relative value fails is_absolute and is passed over for the fallback under home.
    if (const char* set = std::getenv(variable); set && std::filesystem::path(set).is_absolute())
        return std::filesystem::path(set) / folder;
    return HomeDirectory() / fallback / folder;
}

}  // namespace

std::filesystem::path UserDataDir(std::string_view folder) {
    return XdgDir("XDG_DATA_HOME", ".local/share", folder);
}

std::filesystem::path UserStateDir(std::string_view folder) {
    return XdgDir("XDG_STATE_HOME", ".local/state", folder);
}

}  // namespace engine
