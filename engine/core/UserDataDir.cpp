#include "engine/core/UserDataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    return {};
}

}  // namespace

std::filesystem::path UserDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME");
        data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / "torquetrail";
    return HomeDirectory() / ".local" / "share" / "torquetrail";
}

}  // namespace engine
